/*
 * Brings the game up in a fixed order: settings, then assets and content, then the scene builders,
 * so a scene can be loaded by name once the constructor returns. The builders run at load time and
 * work from the content, pages and settings held here.
 */
#include "app/furrow/game_app.hpp"

#include <chrono>
#include <stdexcept>

#include "engine/pixel_art.hpp"
#include "game/core/sound_bank.hpp"
#include "game/scene/content.hpp"
#include "game/scene/content_loader.hpp"
#include "game/scene/main_game.hpp"
#include "game/persistence/settings_file.hpp"
#include "game/scene/main_menu.hpp"

namespace furrow {

GameApp::GameApp(engine::Platform& platform, std::uint64_t seed, bool developerMode)
    : engine_(platform, seed), developerMode_(developerMode) {
    engine_.log.echo = developerMode;
    PlayerSettings defaults;
    defaults.reducedMotion = platform.prefersReducedMotion();
    settings_ = SettingsFile::Load(platform.files(), engine_.log, defaults);
    ApplySettings(settings_, engine_);
    LoadAssets();
    RegisterScenes();
}

// Scenes go first, while the content, pages and settings they were built from still exist; members
// are destroyed after this body.
GameApp::~GameApp() { engine_.scenes.UnloadAll(); }

void GameApp::LoadAssets() {
    engine::FileSystem& files = engine_.platform.files();
    engine::LoadPixelArtFolder(files, "sprites/index.txt", engine_.platform.renderer(), engine_.assets);
    SoundBank::Load(files, engine_.assets);
    SoundBank::RenderTunesInBackground(engine_.platform, engine_.assets);
    const auto text = files.ReadAsset("content.json");
    if (!text) throw std::runtime_error("content.json: cannot be read from the assets folder");
    // Content is given the loaded assets, so it follows them, and the first-visit pages below need
    // its list of places.
    content_ = std::make_unique<Content>(LoadContent(*text, "content.json", &engine_.assets));
    pages_.tutorial = LoadTutorialPages(files, &engine_.assets);
    pages_.firstVisits = LoadFirstVisitPages(files, &engine_.assets, content_->FirstVisitPlaces());
}

void GameApp::RegisterScenes() {
    engine_.scenes.Register("MainMenu", [](engine::Scene& scene) { BuildMainMenu(scene); });
    // Captures this, so the GameApp must stay at one address while the scene is registered.
    engine_.scenes.Register("MainGame", [this](engine::Scene& scene) {
        BuildMainGame(scene, *content_, pages_, settings_, developerMode_);
    });
}

void GameApp::LoadFirstScene(const std::string& name) { engine_.scenes.LoadScene(name); }

std::uint64_t GameApp::FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace furrow
