#pragma once

#include "engine/component.hpp"
#include "engine/rect.hpp"

namespace engine {

class Renderer;

// Base of the widgets drawn on the screen over the world. `rect` is in logical screen
// pixels relative to the nearest UI element above it in the tree (or the screen).
// Alpha and interactable act on the whole subtree, as a canvas group does.
class UIElement : public Component {
public:
    Rect rect;
    float alpha = 1;
    bool interactable = true;
    // Catches the pointer: a press on it is not passed to world colliders below.
    bool raycastTarget = false;

    // Draws the element at its screen rectangle with the subtree's alpha applied.
    virtual void Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
        (void)renderer; (void)screen; (void)effectiveAlpha;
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
