#include "app/furrow/state_report.hpp"

#include <utility>
#include <vector>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/tools.hpp"
#include "game/ui/hud_layers.hpp"

namespace furrow {
namespace {

// The location is whichever content root is shown; interiors first, since the farm
// may stay visible behind nothing else.
std::string CurrentLocation(const GameManager& game) {
    const std::vector<std::pair<const char*, engine::GameObject*>> roots = {
        {"House", game.houseContent}, {"Chop", game.chopContent},     {"Barn", game.barnContent},
        {"Cave", game.caveContent},   {"Beach", game.beachContent},   {"Forest", game.forestContent},
        {"Town", game.townContent},   {"Farm", game.farmContent},
    };
    for (const auto& [name, root] : roots)
        if (root && root->activeInHierarchy()) return name;
    return "";
}

nlohmann::json OpenPanel(const GameManager& game) {
    if (game.uIAnimator && game.uIAnimator->CurrentState(kNextDayLayer) != "Hidden") return "NextDay";
    return nullptr;
}

}  // namespace

nlohmann::json BuildStateReport(engine::Engine& engine) {
    GameManager* game = GameManager::Buat();
    nlohmann::json state;
    state["scene"] = engine.scenes.active() ? engine.scenes.active()->name() : "";
    if (game) {
        state["season"] = game->season;
        state["date"] = game->date;
        state["day"] = game->day;
        state["amPM"] = game->amPM;
        state["timeMinut"] = game->timeMinut;
        state["timeHour"] = game->timeHour;
        state["weather"] = game->weather;
        state["weatherIndicator"] = game->weatherIndicator;
        state["money"] = game->money;
        state["houseLevel"] = game->houseLevel;
        state["totalFarm"] = game->totalFarm;
        state["tutorial"] = game->tutorial;
        state["indoor"] = game->indoor;
        state["waterStock"] = game->waterStock;
        state["toolEquip"] = game->toolEquip ? nlohmann::json(game->toolEquip->name) : nlohmann::json(nullptr);
        state["load"] = game->load;
        state["location"] = CurrentLocation(*game);
        state["panel"] = OpenPanel(*game);
    }
    return state;
}

void Happenings::CollectFrom(engine::Engine& engine) {
    auto append = [](std::vector<std::string>& to, std::vector<std::string> more) {
        to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    if (GameManager* game = GameManager::Buat(); game && game->uIAnimator) append(triggers, game->uIAnimator->DrainTriggerLog());
    append(sounds, engine.mixer.DrainPlayed());
    append(log, engine.log.Drain());
}

void Happenings::WriteTo(nlohmann::json& state) const {
    state["triggers"] = triggers;
    state["sounds"] = sounds;
    state["log"] = log;
}

}  // namespace furrow
