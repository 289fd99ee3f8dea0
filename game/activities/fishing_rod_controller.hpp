#pragma once

#include "engine/component.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace furrow {

// The rod at the fishing spot: the cast, the wait for a bite, the strike that starts the
// reeling game, and the way back to the bag page when fishing ends. Its object is shown
// only while fishing, so its frame tick runs only then.
class FishingRodController : public engine::Component {
public:
    // Bites come and go by its own timers; the strike watches the pointer.
    FishingRodController() { pausable = true; }

    static constexpr float kShortestWait = 5;  // seconds from a cast or a lost bite to the next bite
    static constexpr float kLongestWait = 10;
    static constexpr float kBiteLength = 5;         // seconds a fish stays on the hook
    static constexpr float kLateStrikeSeconds = 2;  // a press this soon after a lost bite was meant for it

    engine::Animator* animator = nullptr;           // trigger "Throw"; bools "Hook" (a bite) and "Hit" (the strike)
    float timerHook = 0;                            // seconds until the next bite
    bool hook = false;                              // a fish is biting now
    bool hit = false;                               // struck: the reeling game runs
    float timeHooked = kBiteLength;                 // seconds left of the bite; held full while waiting
    engine::GameObject* fishingMiniGame = nullptr;  // the reeling game's panel
    engine::Button* equipTool = nullptr;            // the HUD's equip slot, usable again at the end
    engine::Label* tittle = nullptr;                // the bag panel's title

    // Casts: hides the bag, shows the reel button and waits 5 to 10 s for a bite.
    void Throw();
    // The wait, the bite and the strike: a press anywhere while a fish bites strikes.
    void Update() override;
    // Shows that a fish bites (or not) on the rod.
    void Hook(bool on);
    // The strike: the rod's timers stop and the reeling game is shown (or hidden).
    void Hit(bool on);
    // Ends fishing from any state and returns to the bag page.
    void Back();

private:
    float NextWait();
    void AnswerALateStrike(float dt);

    float sinceBiteLost_ = kLateStrikeSeconds;  // seconds since the last bite got away
};

}  // namespace furrow
