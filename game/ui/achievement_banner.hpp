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
// It counts real seconds, so it leaves even while a page has stopped the game's time;
// a tap sends it away sooner.
class AchievementBanner : public engine::Component {
public:
    ProgressKeeper* keeper = nullptr;
    engine::GameObject* banner = nullptr;  // the banner's frame, hidden between achievements
    engine::Label* text = nullptr;         // "Achievement: First harvest"
    float shownSeconds = 3;                // real seconds each banner stays

    // Listens to the keeper for achievements earned.
    void Start() override;
    // Shows the next banner when one is due, and hides the one shown when its time is up.
    void Update() override;
    // The banner was tapped.
    void Dismiss();

private:
    std::deque<std::string> waiting_;  // earned and not yet shown, oldest first
    float left_ = 0;                    // real seconds the banner shown stays
};

}  // namespace furrow
