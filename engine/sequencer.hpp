#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime.hpp"

namespace engine {

// A list of steps run over scaled game time: actions, waits, and waits on a condition.
class Sequence {
public:
    Sequence& Then(std::function<void()> action);
    Sequence& Wait(float seconds);
    Sequence& WaitUntil(std::function<bool()> condition);

private:
    friend class Sequencer;
    struct Step {
        std::function<void()> action;
        std::function<bool()> condition;
        float wait = 0;
    };
    std::vector<Step> steps_;
};

// Runs sequences; each belongs to an owner and stops when the owner is gone.
class Sequencer {
public:
    using Handle = std::uint64_t;

    // The sequence's leading actions run at once; the rest on later Steps.
    Handle Start(const Lifetime& owner, Sequence sequence);
    void Stop(Handle handle);
    bool Running(Handle handle) const;
    void Step(float scaledDt);
    std::size_t count() const { return running_.size(); }

private:
    struct Run {
        Handle handle;
        Lifetime::Watch owner;
        Sequence sequence;
        std::size_t next = 0;
        float waited = 0;
        bool stopped = false;
    };
    // Runs steps until one waits; returns false when the sequence is done.
    static bool Advance(Run& run, float dt);

    std::vector<std::unique_ptr<Run>> running_;  // stable while steps start others
    Handle nextHandle_ = 1;
};

}  // namespace engine
