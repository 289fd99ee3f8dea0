#include "game/ui/swipe.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "game/ui/swipe_controller.hpp"

namespace furrow {
namespace {

engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const engine::Vec2 gap = to - from;
    const float distance = gap.Length();
    // Returning `to` within reach prevents overshoot and, at zero distance, a division by zero.
    return distance <= maxStep ? to : from + gap * (maxStep / distance);
}

}  // namespace

void Swipe::Update() {
    SwipeController& detector = *swipeController;
    if (detector.swipeLeft) {
        desiredPosition.x -= kPageWidth;
        detector.on = true;
    } else if (detector.swipeRight) {
        desiredPosition.x += kPageWidth;
        detector.on = true;
    }
    // While the finger is down only the surface follows it; the content waits.
    if (detector.selected) return;
    engine::Transform& t = gameContent->transform;
    // With reduced motion the room is there at once rather than gliding in.
    if (engine().reducedMotion) t.SetPosition(desiredPosition);
    else t.SetPosition(MoveTowards(t.position(), desiredPosition, kGlideSpeed * engine().time.deltaTime));
}

}  // namespace furrow
