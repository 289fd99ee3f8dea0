#pragma once

#include "engine/component.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace furrow {

struct PlayerSettings;

// The pause screen. Escape or the HUD's pause button opens it, Escape or Resume closes
// it; while it shows the game's time stands still (its screen carries a ScenePause) and
// its backdrop takes every tap. It changes the player's settings, puts each change into
// effect and writes the settings file at once. F11 switches full screen at any time.
class PauseMenu : public engine::Component {
public:
    engine::GameObject* screen = nullptr;  // the backdrop with the panel
    engine::Label* musicText = nullptr;
    engine::Label* effectsText = nullptr;
    engine::Label* fullScreenText = nullptr;
    engine::Label* pagesText = nullptr;
    engine::Label* textSizeText = nullptr;
    engine::Label* reducedMotionText = nullptr;
    engine::Label* frameRateText = nullptr;
    engine::Label* vibrationText = nullptr;
    PlayerSettings* settings = nullptr;  // the running game's, owned by the app

    // Escape and F11.
    void Update() override;

    bool isOpen() const;
    void Open();
    void Close();
    void Toggle();
    // One step of 10% up (+1) or down (-1), between mute and full.
    void ChangeMusicVolume(int steps);
    void ChangeEffectsVolume(int steps);
    // One step up (+1) or down (-1) of the text sizes, 100, 125 and 150%.
    void ChangeTextSize(int steps);
    void ToggleFullScreen();
    void ToggleFirstVisitPages();
    // For eyes and batteries: less motion, 30 frames a second instead of 60, no buzzing.
    void ToggleReducedMotion();
    void ToggleFrameRate();
    void ToggleVibration();
    // Saves the game and goes back to the title screen.
    void QuitToTitle();

private:
    void Changed();
    void Paint();

    bool shownFullScreen_ = false;  // what the full-screen switch says now
};

}  // namespace furrow
