#pragma once

#include <deque>
#include <string>

#include "engine/component.hpp"

namespace engine {
class Label;
}

namespace furrow {

class ProgressKeeper;

// A short banner at the top of the screen for each achievement earned, one after another.
// It waits while a page, a shop or a storage panel is open (they hold the game's time),
// so it never stands over their buttons, and shows once the player is back in the world;
// a tap sends it away sooner.
class AchievementBanner : public engine::Component {
public:
    ProgressKeeper* keeper = nullptr;
    engine::GameObject* banner = nullptr;  // the banner's frame, hidden between achievements
    engine::Label* text = nullptr;         // "Achievement: First harvest"
    float shownSeconds = 3;                // real seconds each banner stays

    // Listens to the keeper for achievements earned.
    void Start() override;
    // Shows the next banner when one is due, and hides the one shown when its time is up
    // or a panel opens over the world.
    void Update() override;
    // The banner was tapped.
    void Dismiss();

private:
    std::deque<std::string> waiting_;  // earned and not yet shown, oldest first
    bool showing_ = false;             // a banner is under way, shown or held behind a panel
    float left_ = 0;                   // real seconds it stays once shown
};

}  // namespace furrow
