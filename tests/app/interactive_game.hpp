#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/furrow/headless_driver.hpp"

namespace furrow_test {

// A new game in a scratch folder, played line by line through the headless driver's
// interactive answers at `fps` frames a second (60 unless asked), as a program on the
// other end of `--interactive` plays it. It keeps count of the real time the lines have
// run, which is the game time too: the game steps at 60 Hz whatever it draws at.
class InteractiveGame {
public:
    static constexpr int kFps = 60;

    InteractiveGame(std::uint64_t seed, const std::string& name, int fps = kFps) : fps_(fps) {
        furrow::LaunchOptions options;
        options.headless = true;
        options.interactive = true;
        options.script = "-";
        options.seed = seed;
        options.seedGiven = true;
        options.fps = fps;
        options.dataDir = (std::filesystem::path(::testing::TempDir()) / ("furrow-" + name)).string();
        std::filesystem::remove_all(options.dataDir);
        driver_ = std::make_unique<furrow::HeadlessDriver>(options);
        driver_->Launch();
    }

    // Sends one line and expects `ok`; returns what it printed before.
    std::string Send(const std::string& line) {
        frames_ += FramesOf(line);
        const std::string answer = driver_->Answer(line);
        const std::size_t last = answer.rfind('\n', answer.size() - 2);
        const std::string outcome = answer.substr(last == std::string::npos ? 0 : last + 1);
        EXPECT_EQ(outcome, "ok\n") << "for \"" << line << "\"";
        return answer.substr(0, answer.size() - outcome.size());
    }

    // `state KEYS`, parsed.
    nlohmann::json State(const std::string& keys) { return nlohmann::json::parse(Send("state " + keys)); }

    // Whether `objects` lists it now.
    bool Tappable(const std::string& name) {
        std::istringstream objects(Send("objects"));
        for (std::string line; std::getline(objects, line);)
            if (line == name) return true;
        return false;
    }

    // The night screen, once it has paid, waits for a tap: the player gives it.
    void WakeUp() {
        if (Tappable("Next Day Continue")) Send("tap Next Day Continue");
    }

    double Seconds() const { return static_cast<double>(frames_) / fps_; }
    int fps() const { return fps_; }

private:
    // The frames a command runs: taps press and release on two, drags on ten.
    long FramesOf(const std::string& line) const {
        std::istringstream in(line);
        std::string command;
        double n = 0;
        in >> command >> n;
        if (command == "frames") return std::lround(n);
        if (command == "seconds") return std::lround(n * fps_);
        if (command == "tap") return 2;
        if (command == "press" || command == "release" || command == "key") return 1;
        if (command == "drag") return 10;
        return 0;
    }

    int fps_;
    std::unique_ptr<furrow::HeadlessDriver> driver_;
    long frames_ = 0;
};

}  // namespace furrow_test
