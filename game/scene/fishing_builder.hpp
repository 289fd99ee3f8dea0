#pragma once

#include "game/scene/scene_kit.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace furrow {

class GameManager;
class UIController;
struct FishingValues;

// Builds fishing: on the HUD, the reel area that shows while a line is out (it holds the
// reel button and the stop button, and keeps stray taps off the world and the bag tabs)
// and the reeling game's panel; at the pier, the rod with its float and bite mark, wired
// to the fishing spot and the reeling game.
class FishingBuilder {
public:
    explicit FishingBuilder(SceneKit& kit);

    // The reel area and the reeling game; HudBuilder calls it so that the next-day screen
    // and the fade stay on top of them.
    void BuildHud(engine::GameObject& canvas, UIController& hud);
    // The rod at the beach's fishing spot, once the HUD and the locations are built.
    void BuildRod(GameManager& game, const FishingValues& values);

private:
    void BuildReelingGame(engine::GameObject& area);
    void AnimateRod(GameManager& game, engine::GameObject& rod, engine::GameObject& bobber,
                    engine::GameObject& biteMark);

    SceneKit& kit_;
};

}  // namespace furrow
