#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace furrow {

struct Content;
struct TutorialPage;

// One run of the game: the engine on a platform, the assets and content loaded once,
// and the two scenes registered. A broken asset or content file stops it with a
// message that names the file and the fault.
class GameApp {
public:
    GameApp(engine::Platform& platform, std::uint64_t seed, bool developerMode);
    ~GameApp();

    engine::Engine& engine() { return engine_; }
    const Content& content() const { return *content_; }
    void LoadFirstScene(const std::string& name);

    // Where the assets are: next to the executable when installed, else the source tree.
    static std::string AssetFolder();
    // A seed for a run that need not be replayed.
    static std::uint64_t FreshSeed();

private:
    void LoadAssets();
    void RegisterScenes();

    engine::Engine engine_;
    std::unique_ptr<Content> content_;
    std::vector<TutorialPage> tutorialPages_;
    bool developerMode_;
};

}  // namespace furrow
