#pragma once

#include "engine/platform/platform.hpp"
#include "engine/platform/pointer_script.hpp"

namespace engine {

// Wraps a platform and replaces its input with a driven one (the headless driver's),
// while drawing, files and time stay the wrapped platform's. The wrapped platform's
// own events are still pumped, and dropped. A driven run keeps its window as it is:
// full screen is only remembered.
class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(Platform& inner) : inner_(inner) {}

    PointerScript& script() { return script_; }

    bool PollInput(Input& input) override {
        Input ignored;
        inner_.PollInput(ignored);
        script_.Apply(input);
        return true;
    }
    Renderer* renderer() override { return inner_.renderer(); }
    void StartAudio(Mixer&) override {}
    void StopAudio() override {}
    FileSystem& files() override { return inner_.files(); }
    double Seconds() override { return inner_.Seconds(); }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    Screen screen() const override { return inner_.screen(); }
    void Vibrate(int milliseconds) override { inner_.Vibrate(milliseconds); }

private:
    Platform& inner_;
    PointerScript script_;
    bool fullScreen_ = false;
};

}  // namespace engine
