/*
 * Builds step lists and advances them against scaled time. Start and Step both hand a run to
 * Advance, which works through its steps until one has to wait. A false result marks the run
 * stopped, and Step erases stopped or ownerless runs after its loop.
 */
#include "engine/sequencer.hpp"

#include <algorithm>

namespace engine {

Sequence& Sequence::Then(std::function<void()> action) {
    steps_.push_back({std::move(action), {}, 0});
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    steps_.push_back({{}, {}, seconds});
    return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    steps_.push_back({{}, std::move(condition), 0});
    return *this;
}

Sequencer::Handle Sequencer::Start(const Lifetime& owner, Sequence sequence) {
    auto run = std::make_unique<Run>(Run{nextHandle_++, owner.watch(), std::move(sequence)});
    const Handle handle = run->handle;
    Run& placed = *running_.emplace_back(std::move(run));
    // Only marked, not erased, because an action may call Start while Step is walking the list.
    if (!Advance(placed, 0)) placed.stopped = true;
    return handle;
}

void Sequencer::Stop(Handle handle) {
    for (auto& run : running_)
        if (run->handle == handle) run->stopped = true;
}

bool Sequencer::Running(Handle handle) const {
    return std::any_of(running_.begin(), running_.end(), [handle](const auto& run) {
        return run->handle == handle && !run->stopped && !run->owner.expired();
    });
}

bool Sequencer::Advance(Run& run, float dt) {
    auto& steps = run.sequence.steps_;
    while (run.next < steps.size()) {
        // Checked before each step, since the previous action may have stopped the run or ended
        // its owner.
        if (run.stopped || run.owner.expired()) return false;
        auto& step = steps[run.next];
        if (step.condition) {
            if (!step.condition()) return true;
        } else if (step.wait > 0) {
            // With Wait(0.5) and frames of 0.2, the total goes 0.2, 0.4, 0.6; the third frame
            // passes and the spare 0.1 is dropped.
            run.waited += dt;
            dt = 0;  // a frame's time counts towards the first wait it meets only
            if (run.waited < step.wait) return true;
            run.waited = 0;
        } else if (step.action) {
            step.action();
        }
        // A wait of zero or less, or an empty action, falls through to here without costing a
        // frame.
        ++run.next;
    }
    return false;
}

void Sequencer::Step(float scaledDt) {
    // Sequences started during this step first advance on the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Run& run = *running_[i];
        if (!run.stopped && !Advance(run, scaledDt)) run.stopped = true;
    }
    std::erase_if(running_, [](const auto& run) { return run->stopped || run->owner.expired(); });
}

}  // namespace engine
