/*
 * Keeps a scroll position within the content's length and turns it into an offset for the
 * children. Drags come in screen pixels and are divided by unitScale into list units; ChildOffset
 * multiplies back.
 */
#include "engine/ui/scroll_list.hpp"

#include <algorithm>

#include "engine/game_object.hpp"

namespace engine {

float ScrollList::MaxScroll() const {
    if (unitScale <= 0) return 0;
    // 600 units at scale 2 in a 400-pixel rect leave (1200 - 400) / 2 = 400; content shorter than
    // the view gives 0.
    return std::max(0.0f, contentHeight * unitScale - rect.h) / unitScale;
}

void ScrollList::ScrollBy(float listUnits) { scrollOffset = std::clamp(scrollOffset + listUnits, 0.0f, MaxScroll()); }

Vec2 ScrollList::ChildOffset() const { return {0, -scrollOffset * unitScale}; }

void ScrollList::OnUIDrag(Vec2 delta) {
    if (!scrollEnabled || unitScale <= 0) return;
    // Content follows the finger: dragging down shows what is above.
    ScrollBy(-delta.y / unitScale);
}

void ScrollList::Update() {
    if (stackChildren) StackChildren();
}

void ScrollList::StackChildren() {
    float top = 0;
    for (GameObject* child : gameObject().transform.children) {
        UIElement* element = child->ui();
        if (!element || !child->activeSelf()) continue;
        element->rect.y = top;
        top += element->rect.h;
    }
}

}  // namespace engine
