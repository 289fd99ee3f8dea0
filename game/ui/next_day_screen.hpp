#pragma once

#include "engine/component.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace furrow {

// The night screen once the night has paid out and saved: the day's sums stay on it, the
// new day's time standing still, until the player taps it (no sooner than
// kLeastHeldSeconds, so that the sums can be read); the tap sets "NextDayClose".
class NextDayScreen : public engine::Component {
public:
    static constexpr float kLeastHeldSeconds = 2;

    engine::Animator* animator = nullptr;          // the HUD animator, which closes the screen
    engine::GameObject* timeHold = nullptr;        // carries a ScenePause
    engine::GameObject* continueButton = nullptr;  // takes the closing tap; shown once it may close

    // The count-up is over and the new day has begun: holds the screen.
    void Hold();
    // The closing tap.
    void Continue();
    // Counts the held time in real time, the game's time standing still meanwhile.
    void Update() override;

private:
    bool held_ = false;
    float heldSeconds_ = 0;
};

}  // namespace furrow
