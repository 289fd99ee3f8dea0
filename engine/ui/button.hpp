#pragma once

#include "engine/color.hpp"
#include "engine/event.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

struct Sprite;

// A tappable widget. It reports the press, the release of that press wherever it ends,
// and the click when the press also ends over it; nothing while it (or a panel above
// it) is not interactable. Drawn as its sprite or colour, darker while held.
class Button : public UIElement {
public:
    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;
    Color color{1, 1, 1, 1};
    const Sprite* sprite = nullptr;
    Color disabledTint{0.6f, 0.6f, 0.6f, 1};

    Button() { raycastTarget = true; }
    bool held() const { return held_; }

    void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) override;
    void OnUIPress() override;
    void OnUIRelease() override;
    void OnUIClick() override;

private:
    bool held_ = false;
    bool clickPending_ = false;  // the release ended a press taken while interactable
};

}  // namespace engine
