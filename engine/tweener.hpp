#pragma once

#include <functional>
#include <vector>

#include "engine/lifetime.hpp"
#include "engine/vec2.hpp"

namespace engine {

class GameObject;
class UIElement;

// Fades of UI alpha and moves of objects over time. A new fade or move of a target
// replaces the one running on it and starts from the target's current value. With
// reduced motion a move lands on its first step and a fade runs three times as fast.
class Tweener {
public:
    void FadeAlpha(UIElement& target, float to, float duration, bool unscaledTime = false);
    // Moves to a world position; with snapping the position is rounded to whole pixels
    // of the main camera on every step.
    void Move(GameObject& target, Vec2 to, float duration, bool snapping = false,
              std::function<void()> onComplete = {});
    void Kill(const void* target);
    bool Running(const void* target) const;
    void Step(float scaledDt, float unscaledDt, bool reducedMotion = false);
    std::size_t count() const { return tweens_.size(); }

private:
    struct Tween {
        const void* target;
        Lifetime::Watch watch;
        std::function<void(float eased)> apply;  // eased progress 0..1
        std::function<void()> onComplete;
        float duration;
        float elapsed = 0;
        bool unscaled = false;
        bool moves = false;  // a move, not a fade
    };
    void Replace(Tween tween);

    std::vector<Tween> tweens_;
};

}  // namespace engine
