#pragma once

#include <string>
#include <vector>

#include "game/scene/scene_kit.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Panel;
}  // namespace engine

namespace furrow {

class FaderController;
class GameManager;
class UIController;
struct TutorialPage;

// Builds the HUD canvas: clock, date, money and weather; the bag and information pages
// with their tabs; the storage and shop panels; the notices; the next-day screen with
// the day's income; the fade between locations; and the tutorial. Its animator carries
// one layer per part that animates on its own.
class HudBuilder {
public:
    // `descentWait` is the cave's wait between the stairs and the next floor; the fade
    // between locations stays dark through it.
    HudBuilder(SceneKit& kit, GameManager& game, const std::vector<TutorialPage>& tutorialPages, float descentWait);

    // Builds the canvas and its animator; the fader is needed by the places.
    void Build();
    FaderController& fader() const { return *fader_; }
    engine::Animator& animator() const { return *animator_; }
    UIController& hud() const { return *hud_; }

private:
    void BuildClock(engine::GameObject& canvas);
    void BuildMoney(engine::GameObject& canvas);
    void BuildMessage(engine::GameObject& canvas);
    void BuildBagPage(engine::GameObject& canvas);
    void BuildInfoPage(engine::GameObject& canvas);
    void BuildStoragePanel(engine::GameObject& canvas);
    void BuildShopPanel(engine::GameObject& canvas);
    void BuildNextDayScreen(engine::GameObject& canvas);
    void BuildFader(engine::GameObject& canvas);
    void BuildTutorial(engine::GameObject& canvas);
    engine::Button& CloseButton(const std::string& name, engine::GameObject& panel, float x);

    SceneKit& kit_;
    GameManager& game_;
    const std::vector<TutorialPage>& tutorialPages_;
    float descentWait_;
    UIController* hud_ = nullptr;
    engine::Animator* animator_ = nullptr;
    FaderController* fader_ = nullptr;
    engine::Button* handSlot_ = nullptr;
};

}  // namespace furrow
