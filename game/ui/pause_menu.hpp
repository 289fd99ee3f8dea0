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
    void ToggleFullScreen();
    void ToggleFirstVisitPages();
    // Saves the game and goes back to the title screen.
    void QuitToTitle();

private:
    void Changed();
    void Paint();

    bool shownFullScreen_ = false;  // what the full-screen switch says now
};

}  // namespace furrow
