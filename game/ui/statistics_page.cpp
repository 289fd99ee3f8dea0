#include "game/ui/statistics_page.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {

void StatisticsPage::Open() {
    statisticsText->text = StatisticsLines();
    cropsText->text = CropLines();
    achievementsText->text = AchievementLines();
    page->SetActive(true);
}

void StatisticsPage::Close() { page->SetActive(false); }

std::string StatisticsPage::StatisticsLines() const {
    const FarmStatistics& s = keeper->progress.statistics;
    return "Days played: " + std::to_string(s.daysPlayed) + "\nMoney earned: " + PriceLabel(s.moneyEarned) +
           "\nOrders filled: " + std::to_string(s.ordersFilled) + "\nFish caught: " + std::to_string(s.fish) +
           "\nOre dug: " + std::to_string(s.ore) + "\nDeepest floor: " + std::to_string(s.deepestFloor) +
           "\nCrops harvested: " + std::to_string(keeper->Measure(AchievementMeasure::Crops));
}

std::string StatisticsPage::CropLines() const {
    const auto& crops = keeper->progress.statistics.crops;
    if (crops.empty()) return "No crops harvested yet";
    // One after another, wrapped: a year of crops is many kinds.
    std::string text = "Crops by kind:";
    for (const auto& [name, count] : crops) text += (text.back() == ':' ? " " : ", ") + name + " " + std::to_string(count);
    return text;
}

// Earned ones say so; the others show how far the player has come.
std::string StatisticsPage::AchievementLines() const {
    std::string lines;
    for (const Achievement& a : keeper->achievements) {
        const std::string state = keeper->Earned(a.name) ? "earned"
                                                         : std::to_string(std::min(keeper->Measure(a.measure), a.atLeast)) +
                                                               "/" + std::to_string(a.atLeast);
        lines += (lines.empty() ? "" : "\n") + a.name + " - " + state;
    }
    return lines;
}

}  // namespace furrow
