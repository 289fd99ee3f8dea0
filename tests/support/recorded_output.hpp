#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.hpp"
#include "engine/engine.hpp"

namespace furrow_test {

// What the null backend recorded while a test ran: the sounds played, the debug log
// lines and the triggers set on the HUD animator. Each is taken when read, so a test
// reads what its last step did. The engine and the HUD animator are looked up at each
// read, as a relaunch builds new ones; the engine must have recording on.
class RecordedOutput {
public:
    RecordedOutput(std::function<engine::Engine&()> engine, std::function<engine::Animator*()> hud)
        : engine_(std::move(engine)), hud_(std::move(hud)) {}

    std::vector<std::string> Sounds() { return engine_().mixer.DrainPlayed(); }
    std::vector<std::string> Log() {
        std::vector<std::string> lines = std::move(kept_);
        kept_.clear();
        for (std::string& line : engine_().log.Drain()) lines.push_back(std::move(line));
        return lines;
    }
    // The log lines since the last Drain, left to be read again.
    const std::vector<std::string>& LogSinceDrain() {
        for (std::string& line : engine_().log.Drain()) kept_.push_back(std::move(line));
        return kept_;
    }
    std::vector<std::string> Triggers() {
        engine::Animator* hud = hud_();
        return hud ? hud->DrainTriggerLog() : std::vector<std::string>{};
    }
    // Forgets the sounds, log lines and triggers so far.
    void Drain() {
        Sounds();
        Log();
        Triggers();
    }

private:
    std::function<engine::Engine&()> engine_;
    std::function<engine::Animator*()> hud_;
    std::vector<std::string> kept_;
};

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline long CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<long>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace furrow_test
