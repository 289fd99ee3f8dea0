#pragma once

#include <cstdint>

#include "engine/assets.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/debug_log.hpp"
#include "engine/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/random.hpp"
#include "engine/scene_manager.hpp"
#include "engine/screen_layout.hpp"
#include "engine/time.hpp"

namespace engine {

// The services every component reaches through Component::engine(), and the frame loop.
//
// Frame order, the same windowed and headless:
//   1. input      the platform's events of this frame
//   2. time       frame time and scaled time advance (scaled time not while paused)
//   3. starts     Start of components enabled since the last frame
//   4. pointer    UI widgets first; a press they take does not reach world colliders,
//                 nor does any while the scene is paused
//   5. updates    Update of every started, active component, in creation order;
//                 while the scene is paused, not of the pausable ones
//   6. animation  sequences, then tweens, then animators
//   7. destroy    work queued for the end of the frame runs; then objects
//                 destroyed this frame (or whose delay ran out) are removed;
//                 a scene load asked for this frame takes place
//   8. draw       world sprites by sorting order, then the UI tree; nothing on null,
//                 nor on the frame in which the platform asked to quit
class Engine {
public:
    Engine(Platform& platform, std::uint64_t seed);

    Platform& platform;
    Time time;
    Input input;
    Random random;
    DebugLog log;
    Mixer mixer;
    Assets assets;
    SceneManager scenes;
    float maxDeltaTime = 0.1f;  // a long stall is not replayed as one huge step
    // Where this frame lies on the platform's screen; taken at the start of every frame.
    ScreenLayout screen;
    // The labels' type over their authored size: the player's text size (1, 1.25, 1.5).
    float textScale = 1;

    // The audio device, if any, starts pulling from the mixer; it stops when the engine goes.
    void StartAudio() { platform.StartAudio(mixer); }
    ~Engine() { platform.StopAudio(); }

    // Runs one frame of `realDt` seconds; false once the platform asked to quit.
    bool RunFrame(float realDt);
};

}  // namespace engine
