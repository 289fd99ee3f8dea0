#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace furrow {

// The running game's state as one JSON object keyed by the game's own field names,
// for the headless driver's `state` and `expect` commands. Only the top-level keys named
// in `keys` are built (all of them when it is empty), so a program that polls one part
// of the state every frame does not pay for the rest.
nlohmann::json BuildStateReport(engine::Engine& engine, const std::vector<std::string>& keys = {});

// Whether `key` is one of the report's top-level keys, the happenings below included.
bool IsStateKey(const std::string& key);

// What happened since the last call: HUD triggers set, sounds started, debug log lines.
struct Happenings {
    std::vector<std::string> triggers;
    std::vector<std::string> sounds;
    std::vector<std::string> log;

    void CollectFrom(engine::Engine& engine);
    // Writes the lists that `keys` names (all of them when it is empty).
    void WriteTo(nlohmann::json& state, const std::vector<std::string>& keys) const;
    // Forgets the lists that `keys` names, once they have been reported.
    void Forget(const std::vector<std::string>& keys);
};

}  // namespace furrow
