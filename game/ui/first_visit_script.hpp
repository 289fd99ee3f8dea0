#pragma once

#include <map>
#include <string>

#include "engine/component.hpp"
#include "game/ui/tutorial_pages.hpp"

namespace engine {
class Animator;
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace furrow {

struct PlayerSettings;

// The first time the player arrives in a place it explains, one page in the tutorial's
// look says what can be done there. The page opens once the fade has cleared, stops the
// game's time while it shows (`page` carries a ScenePause), and is shown once per place
// for good: the places seen are kept in the player's settings, which can also turn the
// pages off.
class FirstVisitScript : public engine::Component {
public:
    engine::GameObject* page = nullptr;
    engine::Label* titleText = nullptr;
    engine::Icon* pictureImage = nullptr;
    engine::Label* descripText = nullptr;
    engine::Animator* fader = nullptr;  // the HUD animator whose fade layer must be clear
    int faderLayer = 0;
    std::map<std::string, TutorialPage> pages;  // by location name
    PlayerSettings* settings = nullptr;
    std::string due;  // the place arrived in whose page waits for the fade to clear

    // Hears of every arrival.
    void Start() override;
    // Opens the page that is due once the screen is clear.
    void Update() override;

    // A fade has reached `location`: its page is due if it has one not yet seen.
    void Arrived(const std::string& location);
    // Bound to the page's button.
    void ClosePage();
    // The place whose page is showing, or empty.
    const std::string& showing() const { return showing_; }

private:
    void Show(const std::string& location);

    std::string showing_;
};

}  // namespace furrow
