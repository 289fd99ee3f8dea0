#pragma once

namespace engine {
class Scene;
}

namespace furrow {

struct Content;
struct GamePages;
struct PlayerSettings;

// Builds the game scene "MainGame": every location, the hub and its data components,
// the music, the light, the weather and the HUD. Only the farm starts shown: a day
// begins there, and each other location's components wake the first time a fade shows
// it. The pause screen and the first-visit pages change `settings`, which outlive the
// scene. `developerMode` (the --dev flag) turns on the farm's developer keys.
void BuildMainGame(engine::Scene& scene, const Content& content, const GamePages& pages, PlayerSettings& settings,
                   bool developerMode);

}  // namespace furrow
