#include "engine/engine.hpp"

#include <algorithm>

namespace engine {

Engine::Engine(Platform& p, std::uint64_t seed)
    : platform(p), random(seed), scenes(*this), screen(ScreenLayout::For(p.screen())) {}

bool Engine::RunFrame(float realDt) {
    // A frame that runs no step keeps what it read for the next one. While a pointer edge
    // is waiting, nothing more is read, so a press and its release never merge into one step.
    if (!input.pointerDown && !input.pointerUp) keepRunning_ = platform.PollInput(input) && keepRunning_;
    screen = ScreenLayout::For(platform.screen());
    const int steps = steps_.Take(std::min(realDt, maxDeltaTime));
    for (int i = 0; i < steps; ++i) {
        Step();
        input.BeginFrame();
    }

    // The frame of a quit request still runs to its end, saves included, but nobody
    // will see it drawn.
    if (Renderer* renderer = keepRunning_ ? platform.renderer() : nullptr) {
        renderer->SetCanvas(screen.canvas);
        if (Scene* scene = scenes.active()) scene->Draw(*renderer);
        renderer->Present();
    }
    return keepRunning_;
}

void Engine::Step() {
    const Scene* running = scenes.active();
    time.Advance(static_cast<float>(FixedStep::kSeconds), running && running->paused());
    if (Scene* scene = scenes.active()) {
        scene->RunPendingStarts();
        scene->DispatchPointer(input);
        scene->RunUpdates();
        scene->StepAnimation(time.deltaTime, time.unscaledDeltaTime);
        scene->FlushDestroyed(time.deltaTime);
    }
    scenes.ApplyPendingLoad();
}

}  // namespace engine
