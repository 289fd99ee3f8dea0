#pragma once

#include <string>
#include <vector>

#include "engine/platform/null/null_file_system.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/pointer_script.hpp"

namespace engine {

// Draws and plays nothing. Input comes from whoever drives it (tests), frame by frame;
// its clock is whatever the driver advances it to.
class NullPlatform : public Platform {
public:
    NullPlatform(std::string assetFolder, std::string dataFolder);

    void SetPointer(bool held, Vec2 position) { script_.SetPointer(held, position); }
    void MovePointer(Vec2 position) { script_.MovePointer(position); }
    void CancelPointer() { script_.CancelPointer(); }
    void PressKey(const std::string& key) { script_.PressKey(key); }
    void TurnWheel(float notches) { script_.TurnWheel(notches); }
    void RequestQuit() { quit_ = true; }
    Vec2 pointer() const { return script_.pointer(); }
    bool pointerHeld() const { return script_.pointerHeld(); }

    bool PollInput(Input& input) override;
    Renderer* renderer() override { return nullptr; }
    void StartAudio(Mixer&) override {}
    void StopAudio() override {}
    NullFileSystem& files() override { return files_; }
    double Seconds() override { return seconds_; }
    void AdvanceClock(double seconds) { seconds_ += seconds; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    Screen screen() const override { return screen_; }
    // The screen the run stands for (the headless driver's --screen).
    void SetScreen(const Screen& screen) { screen_ = screen; }
    // Buzzes are kept, for tests to read.
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    bool prefersReducedMotion() const override { return reducedMotionAsked; }

    std::vector<int> vibrations;      // milliseconds of each buzz asked for
    bool reducedMotionAsked = false;  // what prefersReducedMotion answers

private:
    NullFileSystem files_;
    PointerScript script_;
    bool quit_ = false;
    double seconds_ = 0;
    bool fullScreen_ = false;
    Screen screen_;
};

}  // namespace engine
