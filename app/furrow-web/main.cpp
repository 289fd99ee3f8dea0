// Furrow in the web browser: the game on the web backend, its frames run by the page.
#include <cstdio>
#include <exception>

#include "app/furrow/game_app.hpp"
#include "engine/platform/web/web_platform.hpp"
#include "game/persistence/save_system.hpp"

int main() {
    try {
        // The browser keeps calling frames after main returns, so the game lives on the
        // heap for as long as the page is open.
        auto* platform = new engine::WebPlatform(engine::WebPlatform::Options{});
        auto* app = new furrow::GameApp(*platform, furrow::GameApp::FreshSeed(), false);
        platform->AnswerPage({
            .saveNow = [] { furrow::SaveSystem::SaveNow(); },
            .takeSave =
                [app](const std::string& bytes) {
                    std::string refusal;
                    furrow::SaveSystem::Import(app->engine(), bytes, refusal);
                    return refusal;
                },
        });
        app->LoadFirstScene("MainMenu");
        app->engine().StartAudio();
        platform->RunFrames(app->engine().pacer, [app](float seconds) { app->engine().RunFrame(seconds); });
    } catch (const std::exception& e) {
        // A broken asset or a browser without WebGL 2: the page shows what stopped it.
        std::fprintf(stderr, "furrow: %s\n", e.what());
        engine::WebPlatform::ReportStartFailure(e.what());
        return 1;
    }
}
