/*
 * Picks the small or big set of pictures by house level and leaves the choice within it to
 * ShowSeasonPicture. Level and season are read afresh each frame, so a change needs no event.
 */
#include "game/core/house_controller.hpp"

#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/season_changer.hpp"

namespace furrow {

void HouseController::Update() {
    const GameManager& game = *GameManager::Buat();
    engine::SpriteRenderer& renderer = *GetComponent<engine::SpriteRenderer>();
    // Any other level keeps the picture the house has.
    if (game.houseLevel == 1) {
        ShowSeasonPicture(renderer, game.season, springSmall, summerSmall, fallSmall, winterSmall);
    } else if (game.houseLevel == 2) {
        ShowSeasonPicture(renderer, game.season, springBig, summerBig, fallBig, winterBig);
    }
}

}  // namespace furrow
