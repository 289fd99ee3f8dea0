/*
 * Builds the record's texts from the keeper's progress and achievements and puts them in the
 * labels. Opening and switching both go through Show, which rewrites every text, including those
 * of the hidden view, before choosing which view is active. Nothing refreshes the texts in
 * between.
 */
#include "game/ui/statistics_page.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/shop/shop_prices.hpp"

namespace furrow {

void StatisticsPage::Open() {
    page->SetActive(true);
    Show(true);
}

void StatisticsPage::Close() { page->SetActive(false); }

// The figures view's active flag tells which view is up, so the two views must always be set as
// opposites.
void StatisticsPage::Switch() { Show(!figuresView->activeSelf()); }

void StatisticsPage::Show(bool figures) {
    statisticsText->text = StatisticsLines();
    cropsText->text = CropLines();
    for (std::size_t i = 0; i < achievementColumns.size(); ++i) achievementColumns[i]->text = AchievementLines(i);
    figuresView->SetActive(figures);
    achievementsView->SetActive(!figures);
    // The caption names the other view, the one the next press leads to.
    switchCaption->text = figures ? "Achievements" : "Figures";
}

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
    // The colon ending the heading marks the first crop, which gets a space; later ones get a
    // comma, as in "Crops by kind: Corn 2, Turnip 5".
    for (const auto& [name, count] : crops)
        text += (text.back() == ':' ? " " : ", ") + name + " " + std::to_string(count);
    return text;
}

// Earned ones say so; the others show how far the player has come.
std::string StatisticsPage::AchievementLines(std::size_t column) const {
    const auto& all = keeper->achievements;
    // Rounds up so an odd count puts the extra one in the first column: five achievements give 0
    // to 2, then 3 to 4. An empty list gives two empty texts.
    const std::size_t half = (all.size() + 1) / 2;
    const std::size_t first = column == 0 ? 0 : half;
    const std::size_t last = column == 0 ? std::min(half, all.size()) : all.size();
    std::string lines;
    for (std::size_t i = first; i < last; ++i) {
        const Achievement& a = all[i];
        // Progress is capped at the goal, so a measure of 12 against 10 reads "10/10" until the
        // keeper counts it as earned.
        const std::string state =
            keeper->Earned(a.name)
                ? "earned"
                : std::to_string(std::min(keeper->Measure(a.measure), a.atLeast)) + "/" + std::to_string(a.atLeast);
        lines += (lines.empty() ? "" : "\n") + a.name + " - " + state;
    }
    return lines;
}

}  // namespace furrow
