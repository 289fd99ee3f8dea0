#pragma once

#include <vector>

namespace engine {
class Scene;
}

namespace furrow {

struct Content;
struct TutorialPage;

// Builds the game scene "MainGame": every location, the hub and its data components,
// the music, the light, the weather and the HUD. Only the farm starts shown: a day
// begins there, and each other location's components wake the first time a fade shows
// it. `developerMode` (the --dev flag) turns on the farm's developer keys.
void BuildMainGame(engine::Scene& scene, const Content& content, const std::vector<TutorialPage>& tutorialPages,
                   bool developerMode);

}  // namespace furrow
