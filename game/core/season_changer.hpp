#pragma once

#include <string>

#include "engine/component.hpp"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace furrow {

class GameManager;

// Scenery that follows the season: its own sprite renderer shows the season's picture.
class SeasonChanger : public engine::Component {
public:
    const engine::Sprite* spring = nullptr;
    const engine::Sprite* summer = nullptr;
    const engine::Sprite* fall = nullptr;
    const engine::Sprite* winter = nullptr;

    void Start() override;
    void Update() override;

private:
    // Held from Start: every piece of scenery asks each frame.
    const GameManager* game_ = nullptr;
    engine::SpriteRenderer* renderer_ = nullptr;
};

// Puts the picture of `season` on `renderer`; a season outside the calendar leaves the
// picture it has. Shared by every piece of scenery that changes with the seasons.
void ShowSeasonPicture(engine::SpriteRenderer& renderer, const std::string& season, const engine::Sprite* spring,
                       const engine::Sprite* summer, const engine::Sprite* fall, const engine::Sprite* winter);

}  // namespace furrow
