#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "tests/support/recorded_output.hpp"

namespace furrow_test {

// The base of a fixture that builds a small scene of its own: the null platform with
// the real assets and a data folder of the test's own ("furrow-AREA-TEST", empty at the
// start and removed at the end), an engine on it, and what the engine records. The
// fixture unloads its scene before its own members go.
class NullRig {
protected:
    NullRig(
        const std::string& area, std::uint64_t seed, std::function<engine::Animator*()> hud = [] { return nullptr; })
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("furrow-" + area + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          platform_(FURROW_ASSET_DIR, dataDir_.string()),
          engine_(platform_, seed),
          output_([this]() -> engine::Engine& { return engine_; }, std::move(hud)) {
        std::filesystem::remove_all(dataDir_);
    }
    ~NullRig() { std::filesystem::remove_all(dataDir_); }

    // Turns on the recording of sounds and log lines that `output_` reads.
    void Record() {
        engine_.log.recording = true;
        engine_.mixer.recording = true;
    }

    std::filesystem::path dataDir_;
    engine::NullPlatform platform_;
    engine::Engine engine_;
    RecordedOutput output_;
};

}  // namespace furrow_test
