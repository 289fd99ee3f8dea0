#include "engine/ui/button.hpp"

#include <utility>

#include "engine/platform/renderer.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"

namespace engine {

namespace {
// How much a held button darkens: enough to read as pressed under a finger.
constexpr float kHeldShade = 0.75f;
}  // namespace

void Button::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    Color tint = color;
    if (held_) tint = tint * Color{kHeldShade, kHeldShade, kHeldShade, 1};
    if (!scene().EffectiveInteractable(*this)) tint = tint * disabledTint;
    tint.a *= effectiveAlpha;
    if (sprite) renderer.DrawTexture(sprite->texture, screen, tint, false);
    else renderer.FillRect(screen, tint);
}

void Button::OnUIPress() {
    held_ = scene().EffectiveInteractable(*this);
    if (held_) onPress.Invoke();
}

void Button::OnUIRelease() {
    // Only a press this button took counts; a panel may have locked it meanwhile.
    clickPending_ = held_ && scene().EffectiveInteractable(*this);
    held_ = false;
    if (clickPending_) onRelease.Invoke();
}

void Button::OnUIClick() {
    if (std::exchange(clickPending_, false)) onClick.Invoke();
}

}  // namespace engine
