#pragma once

#include "engine/ui/ui_element.hpp"

namespace engine {

// A vertical scrolling view: its children are laid out on a content area of
// `contentHeight` list units, moved by dragging while `scrollEnabled`, and clipped to
// the view's rect. One list unit is `unitScale` screen pixels. With `stackChildren` the
// active children are stacked top to bottom every frame, so hiding one closes its gap.
class ScrollList : public UIElement {
public:
    float contentHeight = 0;
    float contentWidth = 0;
    float scrollOffset = 0;  // list units scrolled down from the top, 0..max
    float unitScale = 1;
    bool scrollEnabled = true;
    bool stackChildren = false;

    ScrollList() { raycastTarget = true; }

    float MaxScroll() const;
    void ScrollBy(float listUnits);
    Vec2 ChildOffset() const override;
    bool ClipsChildren() const override { return true; }
    void OnUIDrag(Vec2 delta) override;
    bool CatchesDrags() const override { return true; }
    void Update() override;
    // Places the active children one under the other, in their order, from the top.
    void StackChildren();
};

}  // namespace engine
