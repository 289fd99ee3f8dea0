#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace furrow {

// The running game's state as one JSON object keyed by the game's own field names,
// for the headless driver's `state` and `expect` commands.
nlohmann::json BuildStateReport(engine::Engine& engine);

// What happened since the last call: HUD triggers set, sounds started, debug log lines.
struct Happenings {
    std::vector<std::string> triggers;
    std::vector<std::string> sounds;
    std::vector<std::string> log;

    void CollectFrom(engine::Engine& engine);
    void WriteTo(nlohmann::json& state) const;
};

}  // namespace furrow
