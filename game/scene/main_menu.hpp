#pragma once

namespace engine {
class Scene;
}

namespace furrow {

// The title screen "MainMenu": the farm at dawn, the name, a Start button and its music.
void BuildMainMenu(engine::Scene& scene);

}  // namespace furrow
