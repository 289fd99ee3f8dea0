#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/vec2.hpp"

namespace furrow {

class UIController;

// The touch surface of a strip of pages: it follows the finger sideways while pressed
// and, once a drag is long enough and mostly horizontal, takes one page step per press
// within [minIndex, maxIndex]. `Swipe` moves the content; this only decides.
class SwipeController : public engine::Component {
public:
    static constexpr float kSwipePixels = 100;  // a drag longer than this is a swipe

    UIController* uIController = nullptr;
    bool interactable = true;
    bool on = false;          // a swipe was already taken during this press
    bool selected = false;    // pressed on the surface and not yet released
    bool tap = false;         // pressed in this frame
    bool swipeLeft = false;   // toward a higher page, this frame
    bool swipeRight = false;  // toward a lower page, this frame
    engine::Vec2 startTouch;  // screen pixels
    engine::Vec2 swipeDelta;  // screen pixels
    std::int32_t index = 0;
    std::int32_t maxIndex = 0;
    std::int32_t minIndex = 0;
    float startPosX = 0;  // pointer world x minus surface x at the press

    // Bound in the scene to what opens (true) or closes (false) something over the strip.
    void Interactable(bool x) { interactable = !x; }

    bool Tap() const { return tap; }
    engine::Vec2 SwipeDelta() const { return swipeDelta; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }

    // Finds the HUD and turns swiping off while a panel or fishing is open.
    void Start() override;
    void OnPointerDown() override;
    void Update() override;

private:
    float PointerWorldX() const;
    void FollowFinger();
    void TakeSwipe();
};

}  // namespace furrow
