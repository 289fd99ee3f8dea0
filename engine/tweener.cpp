/*
 * Runs timed changes of alpha and position, at most one per target address in `tweens_`. FadeAlpha
 * and Move read the start value and build an `apply` closure; Replace swaps it in for the target's
 * older tween; Step advances the list, drops what has ended and only then runs the completion
 * callbacks.
 */
#include "engine/tweener.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

// The tween replaced here stops where it stands, and its onComplete never runs.
void Tweener::Replace(Tween tween) {
    Kill(tween.target);
    tweens_.push_back(std::move(tween));
}

// The closure keeps a raw pointer to the element, so it may run only after Step has checked
// `watch`; Move relies on the same check.
void Tweener::FadeAlpha(UIElement& target, float to, float duration, bool unscaledTime) {
    const float from = target.alpha;
    UIElement* element = &target;
    Tween tween{element,
                target.lifetime().watch(),
                [element, from, to](float t) { element->alpha = from + (to - from) * t; },
                {},
                duration};
    tween.unscaled = unscaledTime;
    Replace(std::move(tween));
}

void Tweener::Move(GameObject& target, Vec2 to, float duration, bool snapping, std::function<void()> onComplete) {
    const Vec2 from = target.transform.position();
    GameObject* object = &target;
    Tween tween{object, target.lifetime().watch(),
                [object, from, to, snapping](float t) {
                    Vec2 p = from + (to - from) * t;
                    if (snapping) {
                        const Camera* cam = object->scene().mainCamera;
                        // At 16 pixels per unit, 1.3 becomes 20.8, rounds to 21 and gives 1.3125.
                        // Without a camera the position rounds to whole world units.
                        const float ppu = cam ? cam->PixelsPerUnit() : 1;
                        p = {std::round(p.x * ppu) / ppu, std::round(p.y * ppu) / ppu};
                    }
                    object->transform.SetPosition(p);
                },
                std::move(onComplete), duration};
    tween.moves = true;
    Replace(std::move(tween));
}

void Tweener::Kill(const void* target) {
    std::erase_if(tweens_, [target](const Tween& t) { return t.target == target; });
}

bool Tweener::Running(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const Tween& t) { return t.target == target; });
}

void Tweener::Step(float scaledDt, float unscaledDt, bool reducedMotion) {
    // Completion callbacks may start tweens; run them after the list is settled.
    std::vector<std::function<void()>> completed;
    for (auto& tween : tweens_) {
        if (tween.watch.expired()) continue;
        const float dt = tween.unscaled ? unscaledDt : scaledDt;
        if (reducedMotion && tween.moves) tween.elapsed = tween.duration;
        else tween.elapsed += reducedMotion ? dt * Engine::kReducedFadeSpeed : dt;
        // A duration of 0 or less ends on the first step, without a division by zero. Halfway
        // through, t is 0.5 and eases to 0.75.
        const float t = tween.duration > 0 ? std::min(tween.elapsed / tween.duration, 1.0f) : 1.0f;
        // Ease out: quick start, gentle landing, as UI motion reads best.
        tween.apply(1 - (1 - t) * (1 - t));
        if (t >= 1 && tween.onComplete) completed.push_back(std::move(tween.onComplete));
    }
    // Erased before the callbacks run, so a tween that a callback starts on the same target
    // survives, and Running no longer counts the old one.
    std::erase_if(tweens_, [](const Tween& t) { return t.watch.expired() || t.elapsed >= t.duration; });
    for (auto& done : completed) done();
}

}  // namespace engine
