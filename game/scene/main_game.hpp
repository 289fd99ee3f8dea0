#pragma once

namespace engine {
class Scene;
}

namespace furrow {

struct Content;

// Builds the game scene "MainGame": every location root, the hub and its data
// components, the music, the light, the weather effects and the HUD. Only the farm
// starts shown: a new day begins there, and each other location's components wake the
// first time a fade shows it, as the player first walks in.
void BuildMainGame(engine::Scene& scene, const Content& content);

}  // namespace furrow
