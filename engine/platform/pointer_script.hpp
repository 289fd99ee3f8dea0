#pragma once

#include <string>
#include <vector>

#include "engine/input.hpp"

namespace engine {

// Input that a driver sets frame by frame instead of a device: the pointer state holds
// until changed, and the down/up edges come from its changes between frames.
class PointerScript {
public:
    void SetPointer(bool held, Vec2 position) {
        held_ = held;
        pointer_ = position;
    }
    void MovePointer(Vec2 position) { pointer_ = position; }
    // The held pointer ends without a release, as a touch the system takes away.
    void CancelPointer() {
        held_ = false;
        cancelled_ = wasHeld_;
    }
    void PressKey(const std::string& key) { keys_.push_back(key); }
    void TurnWheel(float notches) { wheel_ += notches; }
    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }

    void Apply(Input& input) {
        input.pointerPosition = pointer_;
        input.pointerDown = held_ && !wasHeld_;
        input.pointerUp = !held_ && wasHeld_ && !cancelled_;
        input.pointerCancelled = !held_ && wasHeld_ && cancelled_;
        cancelled_ = false;
        input.pointerHeld = held_;
        wasHeld_ = held_;
        input.keysDown.insert(input.keysDown.end(), keys_.begin(), keys_.end());
        keys_.clear();
        input.wheel += wheel_;
        wheel_ = 0;
    }

private:
    Vec2 pointer_;
    bool held_ = false;
    bool wasHeld_ = false;
    bool cancelled_ = false;  // the release to come is a cancel
    std::vector<std::string> keys_;
    float wheel_ = 0;
};

}  // namespace engine
