#include "game/scene/hud_builder.hpp"

#include <algorithm>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/scene_pause.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/core/game_manager.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/items/button_controller.hpp"
#include "game/items/collect_anim.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/scene/fishing_builder.hpp"
#include "game/shop/income_counter_controller.hpp"
#include "game/ui/fader_controller.hpp"
#include "game/ui/first_visit_script.hpp"
#include "game/ui/hud_layers.hpp"
#include "game/ui/hud_notice.hpp"
#include "game/ui/next_day_screen.hpp"
#include "game/ui/pause_menu.hpp"
#include "game/ui/tab_controler.hpp"
#include "game/ui/tutorial_pages.hpp"
#include "game/ui/tutorial_script.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr float kScreenFade = 0.5f;    // the next-day screen
constexpr float kLocationFade = 0.3f;  // each half of the fade between locations
// The screen stays black this long past the cave's descent wait, so that the floor it
// lays out appears in the dark even when the wait ends a frame after the fade's clock.
constexpr float kDarkPastDescent = 0.1f;
constexpr float kLongestCountUp = 4;   // the night ends even if the counter cannot finish

auto FadeBetween(engine::Panel& panel, float from, float to) {
    return [&panel, from, to](float t) { panel.alpha = from + (to - from) * t; };
}

}  // namespace

HudBuilder::HudBuilder(SceneKit& kit, GameManager& game, const GamePages& pages, PlayerSettings& settings,
                       float descentWait)
    : kit_(kit),
      game_(game),
      tutorialPages_(pages.tutorial),
      firstVisitPages_(pages.firstVisits),
      settings_(settings),
      descentWait_(descentWait) {}

void HudBuilder::Build() {
    auto& canvas = kit_.Panel("HUD", nullptr, kFullScreen, {0, 0, 0, 0});
    canvas.gameObject().tag = "Canvas";
    engine::GameObject& c = canvas.gameObject();
    hud_ = &c.AddComponent<UIController>();
    animator_ = &c.AddComponent<engine::Animator>();
    game_.uIAnimator = animator_;
    BuildClock(c);
    BuildMoney(c);
    BuildBagPage(c);
    BuildInfoPage(c);
    BuildStoragePanel(c);
    BuildShopPanel(c);
    hud_->timeHold = &kit_.Object("Panel Time Hold", &c);
    hud_->timeHold->AddComponent<engine::ScenePause>();
    hud_->timeHold->SetActive(false);
    // The care mini-game fills this panel (LivestockBuilder); it is made here to keep its
    // place in the drawing order, under the notices, the night screen and the fade.
    hud_->miniGameCanvas = &kit_.Panel("Mini Game Panel", &c, kFullScreen, {0, 0, 0, 0});
    hud_->miniGameCanvas->alpha = 0;
    hud_->miniGameCanvas->gameObject().SetActive(false);
    hud_->equipUI = &handSlot_->gameObject();
    BuildMessage(c);
    FishingBuilder(kit_).BuildHud(c, *hud_);
    BuildTutorial(c);
    BuildNextDayScreen(c);
    BuildFader(c);
    BuildFirstVisitPage(c);
    BuildPauseScreen(c);
    auto& notice = c.AddComponent<HudNotice>();
    notice.animator = animator_;
    notice.uIController = hud_;
}

void HudBuilder::BuildClock(engine::GameObject& canvas) {
    auto& panel = kit_.Panel("Clock Panel", &canvas, {16, 16, 300, 108}, {1, 1, 1, 1}, "ui/panel");
    engine::GameObject* p = &panel.gameObject();
    hud_->seasonText = &kit_.Label("Season", p, {18, 10, 120, 38}, "", 26);
    hud_->seasonText->shadow = true;
    hud_->dateText = &kit_.Label("Date", p, {136, 10, 150, 38}, "", 24, engine::TextAlign::Left, kInk);
    hud_->hourText = &kit_.Label("Hour", p, {18, 56, 44, 40}, "", 32, engine::TextAlign::Right, kInk);
    kit_.Label("Clock Separator", p, {62, 54, 14, 40}, ":", 32, engine::TextAlign::Center, kInk);
    hud_->minutText = &kit_.Label("Minute", p, {76, 56, 44, 40}, "", 32, engine::TextAlign::Left, kInk);
    hud_->amPmText = &kit_.Label("AM PM", p, {126, 58, 56, 38}, "", 26, engine::TextAlign::Left, kInk);
    hud_->weather = &kit_.Icon("Weather", p, {234, 54, 44, 44}, "");
    hud_->sunnyIcon = &kit_.assets().GetSprite("icon/sunny");
    hud_->rainyIcon = &kit_.assets().GetSprite("icon/rainy");
    hud_->snowyIcon = &kit_.assets().GetSprite("icon/snowy");
    hud_->moonIcon = &kit_.assets().GetSprite("icon/moon");
}

void HudBuilder::BuildMoney(engine::GameObject& canvas) {
    auto& panel = kit_.Panel("Money Panel", &canvas, {1040, 16, 224, 64}, {1, 1, 1, 1}, "ui/panel");
    kit_.Icon("Coin", &panel.gameObject(), {14, 14, 36, 36}, "icon/money");
    hud_->moneyText = &kit_.Label("Money", &panel.gameObject(), {56, 12, 150, 40}, "", 30, engine::TextAlign::Right, kInk);
    hud_->moneyText->shrinkToFit = true;  // a fortune still fits the panel
}

// A short message to the player just above the bag: in the gap under the storage and
// shop panels, clear of the bag, the tabs and the reel button, so it never hides a button.
// One line holds a notice; a longer message (one naming a file folder) wraps in smaller type.
void HudBuilder::BuildMessage(engine::GameObject& canvas) {
    auto& panel = kit_.Panel("Message Panel", &canvas, {190, 582, 900, 42}, {0.12f, 0.08f, 0.06f, 0.85f});
    hud_->messagePanel = &panel;
    hud_->messageText = &kit_.Label("Message", &panel.gameObject(), {16, 0, 868, 42}, "", 22, engine::TextAlign::Center, kPaper);
    hud_->messageText->wrap = true;
    hud_->messageText->shrinkToFit = true;
    panel.gameObject().SetActive(false);
}

// The bag along the bottom: the hand, six tool slots and three groups of three item slots.
void HudBuilder::BuildBagPage(engine::GameObject& canvas) {
    auto& page = kit_.Panel("Bag Page", &canvas, {16, 628, 1040, 88}, {1, 1, 1, 1}, "ui/panel");
    hud_->bagCanvas = &page;
    game_.bag = &page.gameObject();
    // What a harvest or a find flies to the bag as: its icon, over the world.
    game_.itemCollect = [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& flying = scene.CreateObject("Collected Item", parent);
        auto& look = flying.AddComponent<engine::SpriteRenderer>();
        look.sortingOrder = 200;
        look.unlit = true;
        flying.AddComponent<CollectAnim>();
        return flying;
    };
    engine::GameObject* p = &page.gameObject();

    auto& hand = kit_.Button("Hand Slot", p, {12, 10, 68, 68}, "", "ui/slot");
    handSlot_ = &hand;
    hand.onClick.AddListener(game_.lifetime(), [] { GameManager::Buat()->UnEquipTool(); });
    hud_->equipToolIcon = &kit_.Icon("Hand Icon", &hand.gameObject(), {10, 10, 48, 48}, "");
    hud_->stockText = &kit_.Label("Hand Count", &hand.gameObject(), {30, 42, 34, 24}, "", 18, engine::TextAlign::Right, kInk);

    for (int i = 0; i < UIController::kToolSlots; ++i) {
        auto& slot = kit_.Button("Tool Slot " + std::to_string(i + 1), p, {100.0f + 60.0f * static_cast<float>(i), 16, 56, 56},
                                 "", "ui/slot");
        slot.onClick.AddListener(game_.lifetime(), [i] { GameManager::Buat()->StorageClick(i); });
        hud_->toolSlotIcon[static_cast<std::size_t>(i)] = &kit_.Icon(slot.gameObject().name + " Icon", &slot.gameObject(), {8, 8, 40, 40}, "");
        hud_->sumToolText[static_cast<std::size_t>(i)] =
            &kit_.Label(slot.gameObject().name + " Count", &slot.gameObject(), {24, 32, 30, 22}, "", 16, engine::TextAlign::Right, kInk);
    }

    std::array<engine::Panel**, 3> groups{&hud_->itemSlotCanvas1, &hud_->itemSlotCanvas2, &hud_->itemSlotCanvas3};
    for (int g = 0; g < 3; ++g) {
        auto& group = kit_.Panel("Item Slots " + std::to_string(g + 1), p, {476.0f + 186.0f * static_cast<float>(g), 16, 180, 56},
                                 {0, 0, 0, 0});
        group.alpha = g == 0 ? 1 : 0;
        *groups[static_cast<std::size_t>(g)] = &group;
        for (int k = 0; k < 3; ++k) {
            const int i = g * 3 + k;
            auto& slot = kit_.Button("Item Slot " + std::to_string(i + 1), &group.gameObject(),
                                     {60.0f * static_cast<float>(k), 0, 56, 56}, "", "ui/slot");
            hud_->itemSlotIcon[static_cast<std::size_t>(i)] = &kit_.Icon(slot.gameObject().name + " Icon", &slot.gameObject(), {8, 8, 40, 40}, "");
            // Holding a slot offers to throw its item away; a tap stores or ships it.
            auto& balloonPanel = kit_.Panel(slot.gameObject().name + " Balloon", &slot.gameObject(), {-10, -64, 76, 60},
                                            {1, 1, 1, 1}, "ui/panel");
            auto& remove = kit_.Button(slot.gameObject().name + " Delete", &balloonPanel.gameObject(), {10, 10, 56, 40}, "Drop");
            balloonPanel.gameObject().SetActive(false);
            auto& balloon = slot.gameObject().AddComponent<ButtonController>();
            balloon.balloon = &balloonPanel.gameObject();
            balloon.balloonAnimator = &balloonPanel.gameObject().AddComponent<engine::Animator>();
            balloon.balloonAnimator->unscaledTime = true;  // a gesture, on real time like the hold
            const int layer = balloon.balloonAnimator->AddLayer("Hidden");
            balloon.balloonAnimator->AddState(layer, {"Shown", 0, {}, {}, ""});
            balloon.balloonAnimator->AddState(layer, {"Hiding", 0.1f, {}, {{0.1f, [&balloon] { balloon.Dissapear(); }}}, "Hidden"});
            balloon.balloonAnimator->AddTransition(layer, {"*", "Shown", "", "on", true});
            balloon.balloonAnimator->AddTransition(layer, {"Shown", "Hiding", "", "on", false});
            slot.onPress.AddListener(balloon.lifetime(), [&balloon] { balloon.Popup(); });
            slot.onRelease.AddListener(balloon.lifetime(), [&balloon] { balloon.PopupCenceled(); });
            slot.onClick.AddListener(game_.lifetime(), [i] { GameManager::Buat()->ItemStorageClick(i); });
            remove.onClick.AddListener(balloon.lifetime(), [&balloon, i] { balloon.DeleteItem(static_cast<std::size_t>(i)); });
        }
    }
}

// The information page shares the bag page's place; the tabs switch between them.
void HudBuilder::BuildInfoPage(engine::GameObject& canvas) {
    auto& page = kit_.Panel("Info Page", &canvas, {16, 628, 1040, 88}, {1, 1, 1, 1}, "ui/panel");
    page.alpha = 0;
    page.interactable = false;
    hud_->infoCanvas = &page;
    engine::GameObject* p = &page.gameObject();
    auto& tabs = canvas.AddComponent<TabControler>();
    tabs.bagCanvas = hud_->bagCanvas;
    tabs.infoCanvas = &page;
    tabs.equipSlot = handSlot_;
    struct Entry {
        const char* name;
        const char* icon;
        engine::Label** label;
    };
    const Entry entries[] = {{"House Level", "icon/house", &tabs.houseLevelText},  {"Farm Blocks", "icon/farm_block", &tabs.farmBlockText},
                             {"Chickens", "icon/chicken_head", &tabs.chickenText}, {"Cows", "icon/cow_head", &tabs.cowText},
                             {"Fodder", "icon/fodder", &tabs.foderText},           {"Grass", "icon/grass", &tabs.grassText}};
    for (int i = 0; i < 6; ++i) {
        const float x = 24.0f + 168.0f * static_cast<float>(i);
        kit_.Icon(std::string(entries[i].name) + " Icon", p, {x, 24, 40, 40}, entries[i].icon);
        *entries[i].label = &kit_.Label(std::string(entries[i].name) + " Text", p, {x + 46, 24, 116, 40}, "", 22,
                                        engine::TextAlign::Left, kInk);
    }
    tabs.tittleText = &kit_.Label("Bag Title", &canvas, {1066, 676, 198, 36}, "Bag", 24, engine::TextAlign::Center, kPaper);
    tabs.tittleText->shadow = true;
    auto& bagTab = kit_.Button("Bag Tab", &canvas, {1066, 632, 96, 40}, "Bag");
    auto& infoTab = kit_.Button("Info Tab", &canvas, {1168, 632, 96, 40}, "Info");
    bagTab.onClick.AddListener(tabs.lifetime(), [&tabs] { tabs.BagButton(); });
    infoTab.onClick.AddListener(tabs.lifetime(), [&tabs] { tabs.InfoButton(); });
}

engine::Button& HudBuilder::CloseButton(const std::string& name, engine::GameObject& panel, float x) {
    auto& close = kit_.Button(name, &panel, {x, 12, 48, 48}, "", "icon/close");
    close.onClick.AddListener(hud_->lifetime(), [hud = hud_] { hud->hideStorage(false); });
    return close;
}

// One panel for the tool box, the shipping box and the shelf: 15 slots.
void HudBuilder::BuildStoragePanel(engine::GameObject& canvas) {
    auto& panel = kit_.Panel("Storage Panel", &canvas, {290, 120, 700, 460}, {1, 1, 1, 1}, "ui/panel");
    hud_->storageCanvas = &panel;
    engine::GameObject* p = &panel.gameObject();
    hud_->storageTittleText = &kit_.Label("Storage Title", p, {0, 14, 700, 44}, "", 30, engine::TextAlign::Center, kInk);
    CloseButton("Storage Close", *p, 636);
    for (int i = 0; i < UIController::kStorageSlots; ++i) {
        const float x = 50.0f + 122.0f * static_cast<float>(i % 5);
        const float y = 84.0f + 120.0f * static_cast<float>(i / 5);
        auto& slot = kit_.Button("Storage Slot " + std::to_string(i + 1), p, {x, y, 104, 104}, "", "ui/slot");
        slot.onClick.AddListener(hud_->lifetime(), [hud = hud_, i] { hud->StorageSlotClick(static_cast<std::size_t>(i)); });
        hud_->toolSlotStorageIcon[static_cast<std::size_t>(i)] = &kit_.Icon(slot.gameObject().name + " Icon", &slot.gameObject(), {16, 16, 72, 72}, "");
        hud_->sumToolStorageText[static_cast<std::size_t>(i)] =
            &kit_.Label(slot.gameObject().name + " Count", &slot.gameObject(), {50, 68, 48, 30}, "", 22, engine::TextAlign::Right, kInk);
        auto& price = kit_.Label(slot.gameObject().name + " Price", &slot.gameObject(), {8, 1, 88, 20}, "", 15,
                                 engine::TextAlign::Center, kInk);
        price.shrinkToFit = true;
        price.SetEnabled(false);
        hud_->priceStorageText[static_cast<std::size_t>(i)] = &price;
    }
    // Left of the title, clear of the close button.
    hud_->payOutText = &kit_.Label("Storage Pay Out", p, {48, 20, 180, 36}, "", 22, engine::TextAlign::Left, kInk);
    hud_->payOutText->shrinkToFit = true;
    hud_->payOutText->SetEnabled(false);
    panel.alpha = 0;
    panel.gameObject().SetActive(false);
}

// The shop panel's frame; the shop builder furnishes it. The scrolling list is its third
// child.
void HudBuilder::BuildShopPanel(engine::GameObject& canvas) {
    auto& panel = kit_.Panel("Shop Panel", &canvas, {240, 100, 800, 500}, {1, 1, 1, 1}, "ui/panel");
    hud_->shopCanvas = &panel;
    engine::GameObject* p = &panel.gameObject();
    hud_->shopTittleText = &kit_.Label("Shop Title", p, {0, 14, 800, 44}, "", 30, engine::TextAlign::Center, kInk);
    CloseButton("Shop Close", *p, 736);
    auto& list = kit_.Object("Shop List", p).AddComponent<engine::ScrollList>();
    list.rect = {30, 70, 440, 410};  // the purchase area takes the right of the panel
    // It starts shown but clear and closed: the listing rows inside must start with the
    // scene to hear the first opening. A clear panel catches no taps.
    panel.alpha = 0;
    panel.interactable = false;
    list.scrollEnabled = false;
}

// The night between two days. "NextDay" opens it (a request while it is open is dropped,
// so a day never passes twice); the day's sales count up by category, then the day ends
// once — when the count is done, or after a few seconds whatever the sums, with the
// count ended at its sums so the screen shows what the night pays. The sums then stay,
// the new day's time standing still, until the player taps the screen ("NextDayClose").
void HudBuilder::BuildNextDayScreen(engine::GameObject& canvas) {
    auto& screen = kit_.Panel("Next Day Screen", &canvas, kFullScreen, {0.05f, 0.06f, 0.15f, 1});
    screen.alpha = 0;
    screen.raycastTarget = true;
    engine::GameObject* s = &screen.gameObject();
    kit_.Label("Next Day Title", s, {0, 150, 1280, 70}, "Good night...", 52, engine::TextAlign::Center);
    kit_.Label("Next Day Subtitle", s, {0, 220, 1280, 40}, "Today's sales", 28, engine::TextAlign::Center, {0.8f, 0.82f, 0.95f, 1});

    auto& income = screen.gameObject().AddComponent<IncomeCounterController>();
    income.shippingBoxData = game_.shippingBoxData;
    income.growthRate = 7;
    struct Row {
        const char* caption;
        engine::Label** value;
    };
    const Row rows[] = {{"Crops", &income.cropsText},     {"Produce", &income.produceText}, {"Mine", &income.mineText},
                        {"Fishing", &income.fishingText}, {"Other", &income.otherText},     {"Total", &income.totalText}};
    for (int i = 0; i < 6; ++i) {
        const float y = 280.0f + 48.0f * static_cast<float>(i) + (i == 5 ? 16.0f : 0.0f);
        kit_.Label(std::string(rows[i].caption) + " Caption", s, {420, y, 220, 44}, rows[i].caption, 30);
        *rows[i].value = &kit_.Label(std::string(rows[i].caption) + " Sum", s, {640, y, 220, 44}, "0", 30, engine::TextAlign::Right,
                                     i == 5 ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{1, 1, 1, 1});
    }

    auto& held = screen.gameObject().AddComponent<NextDayScreen>();
    held.animator = animator_;
    held.timeHold = &kit_.Object("Next Day Hold", s);
    held.timeHold->AddComponent<engine::ScenePause>();
    held.timeHold->SetActive(false);
    auto& tapAnywhere = kit_.Button("Next Day Continue", s, kFullScreen, "");
    tapAnywhere.color = {0, 0, 0, 0};
    kit_.Label("Next Day Hint", &tapAnywhere.gameObject(), {0, 600, 1280, 40}, "Tap to start the new day", 26,
               engine::TextAlign::Center, {0.8f, 0.82f, 0.95f, 1});
    tapAnywhere.onClick.AddListener(held.lifetime(), [&held] { held.Continue(); });
    held.continueButton = &tapAnywhere.gameObject();
    held.continueButton->SetActive(false);
    nextDayScreen_ = &screen.gameObject();

    engine::Scene& scene = kit_.scene();
    GameManager& game = game_;
    const auto endTheDay = [&scene, &income, &game, &held] {
        const double opened = scene.engine().time.time;
        scene.sequences().Start(income.lifetime(), engine::Sequence()
                                                       .WaitUntil([&scene, &income, opened] {
                                                           return income.finished() || scene.engine().time.time - opened >= kLongestCountUp;
                                                       })
                                                       .Then([&income] { income.FinishCount(); })
                                                       .Wait(0.6f)
                                                       .Then([&game, &held] {
                                                           game.NextDayEvent();
                                                           held.Hold();
                                                       }));
    };
    engine::Animator& a = *animator_;
    const int layer = a.AddLayer("Hidden");
    a.AddState(layer, {"Opening", kScreenFade, FadeBetween(screen, 0, 1), {{kScreenFade, [&income] { income.AnimNextDay(); }}}, "Shown"});
    a.AddState(layer, {"Shown", 0, {}, {{0, endTheDay}}, ""});
    a.AddState(layer, {"Closing", kScreenFade, FadeBetween(screen, 1, 0), {{kScreenFade, [&income] { income.resetIncomUI(); }}}, "Hidden"});
    a.AddTransition(layer, {"Hidden", "Opening", "NextDay", "", true});
    a.AddTransition(layer, {"Shown", "Closing", "NextDayClose", "", true});
}

// The fade between locations: dark, the change of place at the darkest point, light again.
// A descent in the cave shares it and lays out the next floor when its wait is over, so
// the screen holds black until then.
void HudBuilder::BuildFader(engine::GameObject& canvas) {
    auto& black = kit_.Panel("Fader", &canvas, kFullScreen, {0, 0, 0, 1});
    black.alpha = 0;
    black.raycastTarget = true;
    fader_ = &black.gameObject().AddComponent<FaderController>();
    fader_->gameManager = &game_;
    engine::Animator& a = *animator_;
    const int layer = a.AddLayer("Clear");
    faderLayer_ = layer;
    const float darken = std::min(kLocationFade, descentWait_);
    a.AddState(layer, {"Darken", darken, FadeBetween(black, 0, 1), {{darken, [f = fader_] { f->Fade(); }}}, "Dark"});
    a.AddState(layer, {"Dark", descentWait_ + kDarkPastDescent - darken, FadeBetween(black, 1, 1), {}, "Lighten"});
    a.AddState(layer, {"Lighten", kLocationFade, FadeBetween(black, 1, 0), {}, "Clear"});
    a.AddTransition(layer, {"Clear", "Darken", "Fader", "", true});
}

// A modal page in the tutorial's look: a dim backdrop that takes every tap and stops
// the game's time while it shows, and on it a panel with a title, a picture and a line.
HudBuilder::PageFrame HudBuilder::BuildPage(const std::string& name, engine::GameObject& canvas) {
    auto& backdrop = kit_.Panel(name + " Backdrop", &canvas, kFullScreen, {0, 0, 0, 0.35f});
    backdrop.raycastTarget = true;
    backdrop.gameObject().AddComponent<engine::ScenePause>();
    auto& panel = kit_.Panel(name, &backdrop.gameObject(), {240, 110, 800, 440}, {1, 1, 1, 1}, "ui/panel");
    panel.raycastTarget = true;
    engine::GameObject* p = &panel.gameObject();
    PageFrame frame{&backdrop.gameObject(), p};
    frame.title = &kit_.Label(name + " Title", p, {0, 16, 800, 44}, "", 30, engine::TextAlign::Center, kInk);
    frame.picture = &kit_.Icon(name + " Picture", p, {336, 76, 128, 128}, "");
    // On the parchment, inside the frame (a tenth of the panel's width on each side).
    frame.text = &kit_.Label(name + " Text", p, {110, 214, 560, 116}, "", 24, engine::TextAlign::Center, kInk);
    frame.text->wrap = true;
    backdrop.gameObject().SetActive(false);
    return frame;
}

void HudBuilder::BuildTutorial(engine::GameObject& canvas) {
    auto& help = kit_.Button("Help", &canvas, {330, 24, 48, 48}, "", "icon/info");
    const PageFrame frame = BuildPage("Tutorial", canvas);
    engine::GameObject* p = frame.panel;
    auto& script = canvas.AddComponent<TutorialScript>();
    script.tutorial = frame.root;
    frame.title->text = "How to farm";
    script.tutorialImage = frame.picture;
    script.descripText = frame.text;
    auto& back = kit_.Button("Tutorial Back", p, {80, 340, 160, 64}, "Back");
    auto& next = kit_.Button("Tutorial Next", p, {560, 340, 160, 64}, "Next");
    auto& close = kit_.Button("Tutorial Close", p, {320, 340, 160, 64}, "Got it");
    back.onClick.AddListener(script.lifetime(), [&script] { script.BackTutorial(); });
    next.onClick.AddListener(script.lifetime(), [&script] { script.NextTutorial(); });
    close.onClick.AddListener(script.lifetime(), [&script] { script.CloseTutorial(); });
    help.onClick.AddListener(script.lifetime(), [&script] { script.OpenTutorial(); });
    script.SetPages(tutorialPages_);
    // "Active" while the first-run tutorial is due: the Next button glows to lead the way,
    // in real time, since the game's time stands still while the tutorial shows.
    script.animator = &p->AddComponent<engine::Animator>();
    script.animator->unscaledTime = true;
    const int layer = script.animator->AddLayer("Calm");
    script.animator->AddState(layer, {"Glow", 1.2f, [&next](float t) { next.color = {1, 1, 0.75f + 0.25f * (t < 0.5f ? 1 - 2 * t : 2 * t - 1), 1}; }, {}, "Glow"});
    script.animator->AddTransition(layer, {"Calm", "Glow", "", "Active", true});
    script.animator->AddTransition(layer, {"Glow", "Calm", "", "Active", false});
}

void HudBuilder::BuildFirstVisitPage(engine::GameObject& canvas) {
    const PageFrame frame = BuildPage("First Visit", canvas);
    auto& script = canvas.AddComponent<FirstVisitScript>();
    script.page = frame.root;
    script.titleText = frame.title;
    script.pictureImage = frame.picture;
    script.descripText = frame.text;
    script.fader = animator_;
    script.faderLayer = faderLayer_;
    script.pages = firstVisitPages_;
    script.settings = &settings_;
    auto& close = kit_.Button("First Visit Close", frame.panel, {320, 340, 160, 64}, "Got it");
    close.onClick.AddListener(script.lifetime(), [&script] { script.ClosePage(); });
}

// The pause screen, over the rest of the HUD: Resume, the two volumes, full screen, the
// first-visit pages and the way back to the title. Its button sits between the banner's
// strip and the ad offer.
void HudBuilder::BuildPauseScreen(engine::GameObject& canvas) {
    auto& open = kit_.Button("Pause", &canvas, {900, 24, 48, 48}, "", "icon/pause");
    auto& backdrop = kit_.Panel("Pause Screen", &canvas, kFullScreen, {0, 0, 0, 0.55f});
    backdrop.raycastTarget = true;
    backdrop.gameObject().AddComponent<engine::ScenePause>();
    auto& panel = kit_.Panel("Pause Panel", &backdrop.gameObject(), {390, 76, 500, 548}, {1, 1, 1, 1}, "ui/panel");
    panel.raycastTarget = true;
    engine::GameObject* p = &panel.gameObject();
    auto& menu = canvas.AddComponent<PauseMenu>();
    menu.screen = &backdrop.gameObject();
    menu.settings = &settings_;
    kit_.Label("Pause Title", p, {0, 16, 500, 48}, "Paused", 34, engine::TextAlign::Center, kInk);
    const auto button = [&](const char* name, engine::Rect rect, const char* caption, auto action) -> engine::Button& {
        auto& b = kit_.Button(name, p, rect, caption);
        b.onClick.AddListener(menu.lifetime(), [&menu, action] { action(menu); });
        return b;
    };
    const auto caption = [](engine::Button& b) { return b.gameObject().transform.children.front()->GetComponent<engine::Label>(); };
    button("Resume", {150, 82, 200, 52}, "Resume", [](PauseMenu& m) { m.Close(); });
    const auto volumeRow = [&](const std::string& name, float y, engine::Label*& text, void (PauseMenu::*change)(int)) {
        auto& down = kit_.Button(name + " Down", p, {40, y, 56, 56}, "", "icon/minus");
        auto& up = kit_.Button(name + " Up", p, {404, y, 56, 56}, "", "icon/plus");
        text = &kit_.Label(name + " Volume", p, {106, y, 288, 56}, "", 26, engine::TextAlign::Center, kInk);
        down.onClick.AddListener(menu.lifetime(), [&menu, change] { (menu.*change)(-1); });
        up.onClick.AddListener(menu.lifetime(), [&menu, change] { (menu.*change)(1); });
    };
    volumeRow("Music", 144, menu.musicText, &PauseMenu::ChangeMusicVolume);
    volumeRow("Effects", 208, menu.effectsText, &PauseMenu::ChangeEffectsVolume);
    menu.fullScreenText = caption(button("Full Screen", {70, 276, 360, 52}, "Full screen", [](PauseMenu& m) { m.ToggleFullScreen(); }));
    menu.pagesText = caption(button("Place Pages", {70, 338, 360, 52}, "Place pages", [](PauseMenu& m) { m.ToggleFirstVisitPages(); }));
    button("Quit To Title", {70, 400, 360, 52}, "Quit to title", [](PauseMenu& m) { m.QuitToTitle(); });
    open.onClick.AddListener(menu.lifetime(), [&menu] { menu.Open(); });
    backdrop.gameObject().SetActive(false);
    KeepUnderNightScreen(open.gameObject());
}

// The night screen covers the HUD's own buttons; the pause screen stays over it.
void HudBuilder::KeepUnderNightScreen(engine::GameObject& widget) const {
    widget.SetSiblingIndex(nextDayScreen_->SiblingIndex());
}

}  // namespace furrow
