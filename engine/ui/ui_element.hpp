#pragma once

#include "engine/component.hpp"
#include "engine/rect.hpp"

namespace engine {

class Renderer;

// Base of the widgets drawn on the screen over the world. `rect` is in UI units
// (ScreenLayout::uiScale logical pixels each) relative to the nearest UI element above
// it in the tree (or the canvas), measured from its anchor. Alpha and interactable act
// on the whole subtree, as a canvas group does.
class UIElement : public Component {
public:
    Rect rect;
    // The point of the parent the rect is measured from, 0..1 each way: (0, 0) its
    // top-left corner, (1, 1) its bottom-right, (0.5, 0.5) its centre. The rect's own
    // point of the same fractions sits there, moved by rect.x, rect.y; so a widget keeps
    // its distance to the edges it is anchored to on a screen of any shape.
    Vec2 anchor{0, 0};
    // Covers its parent whatever its rect's size (a backdrop, a page over the whole
    // screen); rect.x, rect.y still move it, as a panel sliding in does.
    bool fillParent = false;
    float alpha = 1;
    bool interactable = true;
    // Catches the pointer: a press on it is not passed to world colliders below.
    bool raycastTarget = false;

    // Where the element lies inside its parent's screen rectangle, at `scale` logical
    // pixels a UI unit.
    Rect PlacedIn(const Rect& parent, float scale) const {
        if (fillParent) return {parent.x + rect.x * scale, parent.y + rect.y * scale, parent.w, parent.h};
        const float w = rect.w * scale, h = rect.h * scale;
        return {parent.x + anchor.x * (parent.w - w) + rect.x * scale,
                parent.y + anchor.y * (parent.h - h) + rect.y * scale, w, h};
    }

    // Draws the element at its screen rectangle with the subtree's alpha applied.
    virtual void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
        (void)renderer;
        (void)screen;
        (void)effectiveAlpha;
    }
    // Offset that this element applies to its children (scroll views move their content).
    virtual Vec2 ChildOffset() const { return {}; }
    // Children are clipped to this element's rectangle.
    virtual bool ClipsChildren() const { return false; }

    // Pointer callbacks from the scene's UI dispatch; only on raycast targets.
    virtual void OnUIPress() {}
    virtual void OnUIRelease() {}  // the press that began here ended, wherever
    virtual void OnUIClick() {}    // ...and it ended over this element
    virtual void OnUIDrag(Vec2 delta) { (void)delta; }
    // Takes drags that begin on the widgets inside it (a scroll view under its rows).
    virtual bool CatchesDrags() const { return false; }
};

}  // namespace engine
