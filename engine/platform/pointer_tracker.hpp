#pragma once

#include <deque>

#include "engine/input.hpp"

namespace engine {

// Turns the primary pointer's raw presses, moves and releases into the per-frame
// state of Input. Each frame shows at most one edge: a press and its release that
// arrive between the same two frames are shown on two frames (down, then up), so a
// quick tap is never lost, and the down frame carries the position of the press.
class PointerTracker {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    // The press ends without a release (a touch the system took away).
    void Cancel();

    // Reads the events recorded since the last call, up to and including the first edge.
    void Apply(Input& input);

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        Vec2 position;
    };

    std::deque<Event> pending_;
    bool heldAfterPending_ = false;  // what the pointer will be once all pending events are read
    bool held_ = false;
    Vec2 position_;
};

}  // namespace engine
