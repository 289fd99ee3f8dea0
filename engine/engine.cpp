#include "engine/engine.hpp"

#include <algorithm>

namespace engine {

Engine::Engine(Platform& p, std::uint64_t seed)
    : platform(p), random(seed), scenes(*this), screen(ScreenLayout::For(p.screen())) {}

bool Engine::RunFrame(float realDt) {
    input.BeginFrame();
    const bool keepRunning = platform.PollInput(input);
    screen = ScreenLayout::For(platform.screen());
    const Scene* running = scenes.active();
    time.Advance(std::min(realDt, maxDeltaTime), running && running->paused());

    if (Scene* scene = scenes.active()) {
        scene->RunPendingStarts();
        scene->DispatchPointer(input);
        scene->RunUpdates();
        scene->StepAnimation(time.deltaTime, time.unscaledDeltaTime);
        scene->FlushDestroyed(time.deltaTime);
    }
    scenes.ApplyPendingLoad();

    // The frame of a quit request still runs to its end, saves included, but nobody
    // will see it drawn.
    if (Renderer* renderer = keepRunning ? platform.renderer() : nullptr) {
        renderer->SetCanvas(screen.canvas);
        if (Scene* scene = scenes.active()) scene->Draw(*renderer);
        renderer->Present();
    }
    return keepRunning;
}

}  // namespace engine
