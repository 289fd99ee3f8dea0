/*
 * Queues pointer events as they arrive and replays them in order, stopping each Apply at the first
 * edge. Recording decides by heldAfterPending_, the state at the queue's end, while held_ follows
 * what Apply has read.
 */
#include "engine/platform/pointer_tracker.hpp"

namespace engine {

// A press while already down (or a release while up) carries no edge, only a position.
void PointerTracker::Press(Vec2 position) {
    pending_.push_back({heldAfterPending_ ? Kind::Move : Kind::Press, position});
    heldAfterPending_ = true;
}

void PointerTracker::Move(Vec2 position) { pending_.push_back({Kind::Move, position}); }

void PointerTracker::Release(Vec2 position) {
    pending_.push_back({heldAfterPending_ ? Kind::Release : Kind::Move, position});
    heldAfterPending_ = false;
}

void PointerTracker::Cancel() {
    if (!heldAfterPending_) return;
    // A cancel brings no position of its own, so it takes the newest queued one, or the last one
    // read.
    pending_.push_back({Kind::Cancel, pending_.empty() ? position_ : pending_.back().position});
    heldAfterPending_ = false;
}

void PointerTracker::Apply(Input& input) {
    // Moves before an edge collapse into the latest position; events after it wait. Edge flags are
    // only set here, so the caller clears them between frames.
    while (!pending_.empty()) {
        const Event event = pending_.front();
        pending_.pop_front();
        position_ = event.position;
        if (event.kind == Kind::Press) {
            held_ = true;
            input.pointerDown = true;
            break;
        }
        if (event.kind == Kind::Release || event.kind == Kind::Cancel) {
            held_ = false;
            (event.kind == Kind::Release ? input.pointerUp : input.pointerCancelled) = true;
            break;
        }
    }
    input.pointerHeld = held_;
    input.pointerPosition = position_;
}

}  // namespace engine
