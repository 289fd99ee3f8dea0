#pragma once

#include <cstddef>

#include "engine/component.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace furrow {

// The delete balloon of one bag item slot: holding the slot for half a second shows the
// balloon; its delete button throws the slot's item away, with no refund. The slot's
// press and release, the delete button and the balloon's hide animation call these.
class ButtonController : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.5f;

    engine::GameObject* balloon = nullptr;
    engine::Animator* balloonAnimator = nullptr;  // its bool "on" shows and hides the balloon
    bool hold = false;
    bool show = false;
    bool klik = false;
    float timePopup = 0;

    void Update() override;
    // The slot was pressed.
    void Popup();
    // The slot was released.
    void PopupCenceled();
    // Throws away the item of bag item slot `slot`, saves and refreshes the HUD.
    void DeleteItem(std::size_t slot);
    // The balloon's hide animation has finished.
    void Dissapear();

private:
    void ShowBalloon();
};

}  // namespace furrow
