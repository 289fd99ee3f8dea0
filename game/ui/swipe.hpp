#pragma once

#include "engine/component.hpp"
#include "engine/vec2.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

class SwipeController;

// Moves a strip's content one page (5 world units) per swipe its detector takes, and
// glides it to that page once the finger is lifted.
class Swipe : public engine::Component {
public:
    static constexpr float kPageWidth = 5;    // world units between pages
    static constexpr float kGlideSpeed = 10;  // world units a second

    SwipeController* swipeController = nullptr;
    engine::GameObject* gameContent = nullptr;
    engine::Vec2 desiredPosition;  // world position of the current page

    void Update() override;
};

}  // namespace furrow
