#pragma once

#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/platform/platform.hpp"

namespace engine {

// Draws and plays nothing. Input comes from whoever drives it (tests, the headless
// driver), frame by frame; time is whatever the driver says.
class NullPlatform : public Platform {
public:
    NullPlatform(std::string assetFolder, std::string dataFolder);

    // The pointer state from the next frame on; edges are derived from the change.
    void SetPointer(bool held, Vec2 position);
    void MovePointer(Vec2 position) { pointer_ = position; }
    void PressKey(const std::string& key) { keys_.push_back(key); }
    void RequestQuit() { quit_ = true; }
    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }

    bool PollInput(Input& input) override;
    Renderer* renderer() override { return nullptr; }
    void StartAudio(Mixer&) override {}
    FileSystem& files() override { return files_; }
    double Seconds() override { return seconds_; }
    void AdvanceClock(double seconds) { seconds_ += seconds; }

private:
    DiskFileSystem files_;
    Vec2 pointer_;
    bool held_ = false;
    bool wasHeld_ = false;
    std::vector<std::string> keys_;
    bool quit_ = false;
    double seconds_ = 0;
};

}  // namespace engine
