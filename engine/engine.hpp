#pragma once

#include <cstdint>

#include "engine/assets.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/debug_log.hpp"
#include "engine/fixed_step.hpp"
#include "engine/frame_pacer.hpp"
#include "engine/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/random.hpp"
#include "engine/scene_manager.hpp"
#include "engine/screen_layout.hpp"
#include "engine/time.hpp"

namespace engine {

// The services every component reaches through Component::engine(), and the frame loop.
//
// The game steps at a fixed 60 Hz whatever the display draws at (FixedStep): a frame
// runs as many whole steps as its real time holds, each of stages 1 to 7, then draws
// once. The input read in a frame reaches its first step, whose edges (went down, went
// up, keys) the later steps do not see again; a frame that runs no step keeps them for
// the next one that does.
//
// Step order, the same windowed and headless:
//   1. input      the platform's events since the last step (read once a frame)
//   2. time       frame time and scaled time advance by one step (scaled time not while paused)
//   3. starts     Start of components enabled since the last frame
//   4. pointer    UI widgets first; a press they take does not reach world colliders,
//                 nor does any while the scene is paused
//   5. updates    Update of every started, active component, in creation order;
//                 while the scene is paused, not of the pausable ones
//   6. animation  sequences, then tweens, then animators
//   7. destroy    work queued for the end of the frame runs; then objects
//                 destroyed this frame (or whose delay ran out) are removed;
//                 a scene load asked for this frame takes place
// and once a frame:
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
    // Where this frame lies on the platform's screen; taken at the start of every frame.
    ScreenLayout screen;
    // The labels' type over their authored size: the player's text size (1, 1.25, 1.5).
    float textScale = 1;
    float maxDeltaTime = 0.1f;  // real seconds; a long stall is not replayed in full
    FramePacer pacer;           // how often the platform's loop draws
    // The player asked for less motion: moves land at once, fades run in a third of
    // their time, and effects across the whole view (weather) are left out.
    bool reducedMotion = false;
    static constexpr float kReducedFadeSpeed = 3;  // how much faster a fade runs then
    bool vibration = true;                         // the player lets the device buzz

    // A short buzz of the device, if the player lets it.
    void Vibrate(int milliseconds) {
        if (vibration) platform.Vibrate(milliseconds);
    }

    // The audio device, if any, starts pulling from the mixer; it stops when the engine goes.
    void StartAudio() { platform.StartAudio(mixer); }
    ~Engine() { platform.StopAudio(); }

    // Runs one frame that `realDt` seconds of real time have passed before: its steps,
    // then the draw. False once the platform asked to quit.
    bool RunFrame(float realDt);

private:
    void Step();

    FixedStep steps_;
    bool keepRunning_ = true;
};

}  // namespace engine
