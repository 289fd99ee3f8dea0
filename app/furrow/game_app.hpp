#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/ui/tutorial_pages.hpp"

namespace furrow {

struct Content;

// One run of the game: the engine on a platform, the assets and content loaded once,
// the player's settings read and put into effect, and the two scenes registered. A
// broken asset or content file stops it with a message that names the file and the
// fault; a broken settings file never does.
class GameApp {
public:
    GameApp(engine::Platform& platform, std::uint64_t seed, bool developerMode);
    ~GameApp();

    engine::Engine& engine() { return engine_; }
    const Content& content() const { return *content_; }
    // The player's settings; a change before the game scene is built reaches it.
    PlayerSettings& settings() { return settings_; }
    void LoadFirstScene(const std::string& name);

    // A seed for a run that need not be replayed.
    static std::uint64_t FreshSeed();

private:
    void LoadAssets();
    void RegisterScenes();

    engine::Engine engine_;
    std::unique_ptr<Content> content_;
    GamePages pages_;
    PlayerSettings settings_;
    bool developerMode_;
};

}  // namespace furrow
