#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/scene/scene_kit.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Icon;
class Label;
class Panel;
}  // namespace engine

namespace furrow {

class FaderController;
class GameManager;
class HudLayout;
class UIController;
struct GamePages;
struct PlayerSettings;
struct TutorialPage;

// Builds the HUD canvas: clock, date, money and weather; the bag and information pages
// with their tabs; the storage and shop panels; the notices; the next-day screen with
// the day's income; the fade between locations; the tutorial, the first-visit pages and
// the pause screen. Its animator carries one layer per part that animates on its own.
class HudBuilder {
public:
    // `descentWait` is the cave's wait between the stairs and the next floor; the fade
    // between locations stays dark through it.
    HudBuilder(SceneKit& kit, GameManager& game, const GamePages& pages, PlayerSettings& settings, float descentWait);

    // Builds the canvas and its animator; the fader is needed by the places.
    void Build();
    FaderController& fader() const { return *fader_; }
    engine::Animator& animator() const { return *animator_; }
    UIController& hud() const { return *hud_; }
    HudLayout& layout() const { return *layout_; }
    // The smallest type the HUD uses: 12 CSS pixels on the smallest screen it is made for.
    static constexpr int kSmallestType = 18;
    // UI units at the right end of the information page kept for the farm record's button.
    static constexpr float kRecordRoom = 176;

private:
    void BuildClock(engine::GameObject& canvas);
    void BuildMoney(engine::GameObject& canvas);
    void BuildTopRow(engine::GameObject& canvas);
    void BuildMessage(engine::GameObject& canvas);
    void BuildBagPage(engine::GameObject& canvas);
    void BuildInfoPage(engine::GameObject& canvas);
    void BuildStoragePanel(engine::GameObject& canvas);
    void BuildShopPanel(engine::GameObject& canvas);
    void BuildNextDayScreen(engine::GameObject& canvas);
    void BuildFader(engine::GameObject& canvas);
    // A modal page's objects: `root` is shown and hidden, `panel` takes its buttons.
    struct PageFrame {
        engine::GameObject* root = nullptr;
        engine::GameObject* panel = nullptr;
        engine::Label* title = nullptr;
        engine::Icon* picture = nullptr;
        engine::Label* text = nullptr;
    };
    PageFrame BuildPage(const std::string& name, engine::GameObject& canvas);
    void BuildTutorial(engine::GameObject& canvas);
    void BuildFirstVisitPage(engine::GameObject& canvas);
    void BuildPauseScreen(engine::GameObject& canvas);
    engine::Button& CloseButton(const std::string& name, engine::GameObject& panel);
    void Frame(engine::Panel& panel);
    void FitFrame(engine::Panel& panel);
    engine::Icon& SlotIcon(engine::Button& slot);
    engine::Label& SlotCount(engine::Button& slot);

    SceneKit& kit_;
    GameManager& game_;
    const std::vector<TutorialPage>& tutorialPages_;
    const std::map<std::string, TutorialPage>& firstVisitPages_;
    PlayerSettings& settings_;
    float descentWait_;
    UIController* hud_ = nullptr;
    engine::Animator* animator_ = nullptr;
    FaderController* fader_ = nullptr;
    HudLayout* layout_ = nullptr;
    engine::Button* handSlot_ = nullptr;
    engine::Button* help_ = nullptr;
    engine::Button* pause_ = nullptr;
    int faderLayer_ = 0;
};

}  // namespace furrow
