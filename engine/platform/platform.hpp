#pragma once

#include <functional>

#include "engine/platform/file_system.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/screen.hpp"

namespace engine {

class Mixer;
struct Input;

// What the engine needs from the machine, from one of three backends: the SDL backend
// (engine/platform/sdl) talks to a real window, audio device and files; the web backend
// (engine/platform/web) to the browser's page, its touches and keys, Web Audio and
// IndexedDB, drawing through WebGL with engine/platform/gl; the null backend
// (engine/platform/null) draws and plays nothing for tests and the headless driver.
class Platform {
public:
    virtual ~Platform() = default;

    // Reads the input events since the last call into `input` (whose edges a game step
    // has seen and cleared with Input::BeginFrame).
    // Returns false once the player asked to quit.
    virtual bool PollInput(Input& input) = 0;
    // The renderer, or null when this platform draws nothing.
    virtual Renderer* renderer() = 0;
    // Starts pulling audio from the mixer, if this platform has an audio device.
    virtual void StartAudio(Mixer& mixer) = 0;
    // Stops pulling audio; the mixer may go away after this returns.
    virtual void StopAudio() = 0;
    virtual FileSystem& files() = 0;
    // Monotonic seconds since the platform started.
    virtual double Seconds() = 0;
    // Shows the game on the whole screen, or back in its window. A platform without a
    // window of its own only remembers the choice.
    virtual void SetFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    // The screen the game shows on now; it changes when the window or the phone turns.
    virtual Screen screen() const = 0;
    // A short buzz of the device, where it has one to give.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
    // Whether the machine asks programs for less motion (a browser's prefers-reduced-motion).
    virtual bool prefersReducedMotion() const { return false; }
    // Takes `work` away from the frame loop (a thread of its own on the desktop) and
    // says so; a platform without one says no, and the caller does the work when it
    // needs it. `work` touches only what it owns.
    virtual bool RunInBackground(std::function<void()>& work) {
        (void)work;
        return false;
    }
};

}  // namespace engine
