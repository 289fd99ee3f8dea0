#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace engine {

// Input that a driver sets frame by frame instead of a device: the pointer state holds
// until changed, and the down/up edges come from its changes. Each reading shows at most
// one change, in order, so a press and a release set between two readings (a frame that
// ran no game step reads nothing new) still reach the game as a press and then a release.
class PointerScript {
public:
    void SetPointer(bool held, Vec2 position) {
        if (held != held_) changes_.push_back({held, position});
        held_ = held;
        pointer_ = position;
    }
    void MovePointer(Vec2 position) { pointer_ = position; }
    // The held pointer ends without a release, as a touch the system takes away.
    void CancelPointer() {
        if (held_) changes_.push_back({false, pointer_, true});
        held_ = false;
    }
    void PressKey(const std::string& key) { keys_.push_back(key); }
    void TurnWheel(float notches) { wheel_ += notches; }
    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    // Every press and release set has been read.
    bool settled() const { return changes_.empty(); }

    void Apply(Input& input) {
        bool held = held_;
        bool cancelled = false;
        input.pointerPosition = pointer_;
        if (!changes_.empty()) {
            held = changes_.front().held;
            cancelled = changes_.front().cancelled;
            // Where the change happened, unless it is the last: then where the pointer is now.
            if (changes_.size() > 1) input.pointerPosition = changes_.front().position;
            changes_.pop_front();
        }
        input.pointerDown = held && !shownHeld_;
        input.pointerUp = !held && shownHeld_ && !cancelled;
        input.pointerCancelled = !held && shownHeld_ && cancelled;
        input.pointerHeld = held;
        shownHeld_ = held;
        input.keysDown.insert(input.keysDown.end(), keys_.begin(), keys_.end());
        keys_.clear();
        input.wheel += wheel_;
        wheel_ = 0;
    }

private:
    struct Change {
        bool held;
        Vec2 position;
        bool cancelled = false;  // a release that is a cancel
    };

    Vec2 pointer_;
    bool held_ = false;           // as last set
    bool shownHeld_ = false;      // as the last reading showed it
    std::deque<Change> changes_;  // not read yet
    std::vector<std::string> keys_;
    float wheel_ = 0;
};

}  // namespace engine
