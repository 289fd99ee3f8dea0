#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_platform.hpp"

namespace engine::test {

// Every SDL test runs without a display or a sound card, whatever the machine has.
// The drivers are chosen once and held open for the rest of the run, GL library
// included: SDL reads the driver names only when a subsystem first starts, so the
// environment is put back at once and other tests in this binary see it unchanged;
// and a GL driver unloaded between tests would leave what it keeps for itself
// unreachable, which the leak checker would blame on us.
inline void UseHeadlessDrivers() {
    static const bool started = [] {
        const char* names[] = {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"};
        const char* values[] = {"offscreen", "dummy"};
        std::optional<std::string> previous[2];
        for (int i = 0; i < 2; ++i) {
            if (const char* value = std::getenv(names[i])) previous[i] = value;
            setenv(names[i], values[i], 1);
        }
        const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0;
        if (ok) SDL_GL_LoadLibrary(nullptr);  // no GL at all is fine: the software renderer is used
        for (int i = 0; i < 2; ++i) {
            if (previous[i]) setenv(names[i], previous[i]->c_str(), 1);
            else unsetenv(names[i]);
        }
        return ok;
    }();
    ASSERT_TRUE(started) << SDL_GetError();
}

// A fresh folder under the system's temporary folder, removed again at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("furrow-sdl-test-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline SdlPlatform::Options HiddenOptions(const std::string& assetFolder, const std::string& dataDir) {
    UseHeadlessDrivers();
    SdlPlatform::Options options;
    options.assetFolder = assetFolder;
    options.dataDir = dataDir;
    options.hiddenWindow = true;
    options.audio = false;
    return options;
}

}  // namespace engine::test
