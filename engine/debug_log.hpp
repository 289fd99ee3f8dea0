#pragma once

#include <string>
#include <vector>

namespace engine {

// Developer log. Never shown to players; echoed to stderr in developer mode and kept
// for the headless driver and tests when recording.
class DebugLog {
public:
    bool echo = false;
    bool recording = false;

    void Log(const std::string& line);
    // Lines logged since the last call (recording only).
    std::vector<std::string> Drain();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
