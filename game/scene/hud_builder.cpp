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
#include "game/ui/hud_layout.hpp"
#include "game/ui/hud_notice.hpp"
#include "game/ui/next_day_screen.hpp"
#include "game/ui/panel_backdrop.hpp"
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
constexpr float kLongestCountUp = 4;  // the night ends even if the counter cannot finish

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
    layout_ = &c.AddComponent<HudLayout>();
    layout_->bag = game_.bagData;
    game_.uIAnimator = animator_;
    BuildClock(c);
    BuildMoney(c);
    BuildTopRow(c);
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
    auto& panel = kit_.Panel("Clock Panel", &canvas,
                             {HudLayout::kMargin, HudLayout::kMargin, HudLayout::kClockWidth, HudLayout::kClockHeight},
                             {1, 1, 1, 1}, "ui/panel");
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
    // Left of the corner the web page keeps for its menu.
    auto& panel = kit_.Panel("Money Panel", &canvas,
                             {-(HudLayout::kPageCorner + HudLayout::kMargin), HudLayout::kMargin, 224, 64},
                             {1, 1, 1, 1}, "ui/panel");
    panel.anchor = {1, 0};
    kit_.Icon("Coin", &panel.gameObject(), {14, 14, 36, 36}, "icon/money");
    hud_->moneyText =
        &kit_.Label("Money", &panel.gameObject(), {56, 12, 150, 40}, "", 30, engine::TextAlign::Right, kInk);
    hud_->moneyText->shrinkToFit = true;  // a fortune still fits the panel
}

// Help and Pause right of the clock, the ad offer left of the money (the ads' builder
// wires it). They come before the pages, which cover them.
void HudBuilder::BuildTopRow(engine::GameObject& canvas) {
    const float side = HudLayout::kSlot, y = HudLayout::kMargin;
    help_ = &kit_.Button("Help", &canvas, {HudLayout::kTopLeftEnd - 2 * (side + HudLayout::kMargin), y, side, side}, "",
                         "icon/info");
    pause_ = &kit_.Button("Pause", &canvas, {HudLayout::kTopLeftEnd - side - HudLayout::kMargin, y, side, side}, "",
                          "icon/pause");
    auto& ads = kit_.Button("Ads Icon", &canvas, {-(HudLayout::kTopRightStart - side), y, side, side}, "", "icon/ads");
    ads.anchor = {1, 0};
}

// A short message to the player just above the bag (HudLayout places it), clear of the
// bag and the tabs, so it never hides a button. One line holds a notice; a longer
// message (one naming a file folder) wraps in smaller type.
void HudBuilder::BuildMessage(engine::GameObject& canvas) {
    auto& panel = kit_.Panel("Message Panel", &canvas, {190, 582, 900, 42}, {0.12f, 0.08f, 0.06f, 0.85f});
    layout_->messagePanel = &panel;
    hud_->messagePanel = &panel;
    hud_->messageText =
        &kit_.Label("Message", &panel.gameObject(), {16, 0, 868, 42}, "", 22, engine::TextAlign::Center, kPaper);
    hud_->messageText->wrap = true;
    hud_->messageText->shrinkToFit = true;
    panel.gameObject().SetActive(false);
}

// The bag along the bottom: the hand, six tool slots and three groups of three item slots,
// laid out by HudLayout for the room there is. Counts stand under the icons.
void HudBuilder::BuildBagPage(engine::GameObject& canvas) {
    auto& page = kit_.Panel("Bag Page", &canvas, {}, {1, 1, 1, 1}, "ui/panel");
    hud_->bagCanvas = &page;
    layout_->bagPage = &page;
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

    auto& hand = kit_.Button("Hand Slot", p, {0, 0, HudLayout::kHand, HudLayout::kHand}, "", "ui/slot");
    handSlot_ = &hand;
    layout_->handSlot = &hand;
    hand.onClick.AddListener(game_.lifetime(), [] { GameManager::Buat()->UnEquipTool(); });
    hud_->equipToolIcon = &kit_.Icon("Hand Icon", &hand.gameObject(), {14, 4, 44, 44}, "");
    hud_->stockText =
        &kit_.Label("Hand Count", &hand.gameObject(), {4, 48, 64, 22}, "", 20, engine::TextAlign::Center, kInk);

    for (int i = 0; i < UIController::kToolSlots; ++i) {
        auto& slot = kit_.Button("Tool Slot " + std::to_string(i + 1), p, {0, 0, HudLayout::kSlot, HudLayout::kSlot},
                                 "", "ui/slot");
        layout_->toolSlots[static_cast<std::size_t>(i)] = &slot;
        slot.onClick.AddListener(game_.lifetime(), [i] { GameManager::Buat()->StorageClick(i); });
        hud_->toolSlotIcon[static_cast<std::size_t>(i)] = &SlotIcon(slot);
        hud_->sumToolText[static_cast<std::size_t>(i)] = &SlotCount(slot);
    }

    std::array<engine::Panel**, 3> groups{&hud_->itemSlotCanvas1, &hud_->itemSlotCanvas2, &hud_->itemSlotCanvas3};
    for (int g = 0; g < 3; ++g) {
        auto& group = kit_.Panel("Item Slots " + std::to_string(g + 1), p, {}, {0, 0, 0, 0});
        layout_->itemGroups[static_cast<std::size_t>(g)] = &group;
        group.alpha = g == 0 ? 1 : 0;
        *groups[static_cast<std::size_t>(g)] = &group;
        for (int k = 0; k < 3; ++k) {
            const int i = g * 3 + k;
            auto& slot = kit_.Button("Item Slot " + std::to_string(i + 1), &group.gameObject(),
                                     {HudLayout::kPitch * static_cast<float>(k), 0, HudLayout::kSlot, HudLayout::kSlot},
                                     "", "ui/slot");
            hud_->itemSlotIcon[static_cast<std::size_t>(i)] =
                &kit_.Icon(slot.gameObject().name + " Icon", &slot.gameObject(), {8, 8, 48, 48}, "");
            // Holding a slot offers to throw its item away; a tap stores or ships it.
            auto& balloonPanel = kit_.Panel(slot.gameObject().name + " Balloon", &slot.gameObject(), {-16, -92, 96, 84},
                                            {1, 1, 1, 1}, "ui/panel");
            auto& remove =
                kit_.Button(slot.gameObject().name + " Delete", &balloonPanel.gameObject(), {8, 10, 80, 64}, "Drop");
            balloonPanel.gameObject().SetActive(false);
            auto& balloon = slot.gameObject().AddComponent<ButtonController>();
            balloon.balloon = &balloonPanel.gameObject();
            balloon.balloonAnimator = &balloonPanel.gameObject().AddComponent<engine::Animator>();
            balloon.balloonAnimator->unscaledTime = true;  // a gesture, on real time like the hold
            const int layer = balloon.balloonAnimator->AddLayer("Hidden");
            balloon.balloonAnimator->AddState(layer, {"Shown", 0, {}, {}, ""});
            balloon.balloonAnimator->AddState(
                layer, {"Hiding", 0.1f, {}, {{0.1f, [&balloon] { balloon.Dissapear(); }}}, "Hidden"});
            balloon.balloonAnimator->AddTransition(layer, {"*", "Shown", "", "on", true});
            balloon.balloonAnimator->AddTransition(layer, {"Shown", "Hiding", "", "on", false});
            slot.onPress.AddListener(balloon.lifetime(), [&balloon] { balloon.Popup(); });
            slot.onRelease.AddListener(balloon.lifetime(), [&balloon] { balloon.PopupCenceled(); });
            slot.onClick.AddListener(game_.lifetime(), [i] { GameManager::Buat()->ItemStorageClick(i); });
            remove.onClick.AddListener(balloon.lifetime(),
                                       [&balloon, i] { balloon.DeleteItem(static_cast<std::size_t>(i)); });
        }
    }
}

// The information page shares the bag page's place; the tabs switch between them.
void HudBuilder::BuildInfoPage(engine::GameObject& canvas) {
    // Two rows of three figures beside the tabs, and room on the right for the button to
    // the farm's record (ProgressBuilder).
    auto& page = kit_.Panel("Info Page", &canvas, {HudLayout::kBagX, -HudLayout::kMargin, 528 + kRecordRoom, 136},
                            {1, 1, 1, 1}, "ui/panel");
    page.anchor = {0, 1};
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
    const Entry entries[] = {
        {"House Level", "icon/house", &tabs.houseLevelText},  {"Farm Blocks", "icon/farm_block", &tabs.farmBlockText},
        {"Chickens", "icon/chicken_head", &tabs.chickenText}, {"Cows", "icon/cow_head", &tabs.cowText},
        {"Fodder", "icon/fodder", &tabs.foderText},           {"Grass", "icon/grass", &tabs.grassText}};
    for (int i = 0; i < 6; ++i) {
        const float x = 24.0f + 168.0f * static_cast<float>(i % 3);
        const float y = 20.0f + 56.0f * static_cast<float>(i / 3);
        kit_.Icon(std::string(entries[i].name) + " Icon", p, {x, y, 40, 40}, entries[i].icon);
        *entries[i].label = &kit_.Label(std::string(entries[i].name) + " Text", p, {x + 46, y, 116, 40}, "", 22,
                                        engine::TextAlign::Left, kInk);
    }
    // The tabs stand one over the other in the bottom-left corner, the page's title above.
    // The title takes the margins on both sides of the tabs as well: "Information" needs
    // them to stay readable on a phone, and it keeps out of the notices right of the tabs.
    constexpr float kTab = HudLayout::kSlot;
    constexpr float kTitleInset = 2;  // from the screen's edge and from the pages
    const float left = HudLayout::kMargin;
    const float infoY = -HudLayout::kMargin, bagY = infoY - kTab - HudLayout::kPad;
    tabs.tittleText =
        &kit_.Label("Bag Title", &canvas, {kTitleInset, bagY - kTab - 4, HudLayout::kBagX - 2 * kTitleInset, 36}, "Bag",
                    24, engine::TextAlign::Center, kPaper);
    tabs.tittleText->shrinkToFit = true;
    tabs.tittleText->shadow = true;
    auto& bagTab = kit_.Button("Bag Tab", &canvas, {left, bagY, HudLayout::kTabsWidth, kTab}, "Bag");
    auto& infoTab = kit_.Button("Info Tab", &canvas, {left, infoY, HudLayout::kTabsWidth, kTab}, "Info");
    for (engine::UIElement* corner :
         {static_cast<engine::UIElement*>(tabs.tittleText), static_cast<engine::UIElement*>(&bagTab),
          static_cast<engine::UIElement*>(&infoTab)})
        corner->anchor = {0, 1};
    bagTab.onClick.AddListener(tabs.lifetime(), [&tabs] { tabs.BagButton(); });
    infoTab.onClick.AddListener(tabs.lifetime(), [&tabs] { tabs.InfoButton(); });
}

namespace {

// The layers of a wide panel's wooden frame inside its outline, from the outside in.
struct FrameLayer {
    const char* name;
    float inset;  // UI units from the panel's edge
    engine::Color color;
};
constexpr FrameLayer kFrameLayers[] = {{"Wood", 4, {0.56f, 0.36f, 0.20f, 1}},
                                       {"Parchment", 12, {0.91f, 0.83f, 0.63f, 1}}};

}  // namespace

// The wooden frame of a wide panel, drawn in its palette's colours: the stretched frame
// sprite would grow a border an eighth of the panel's width. Made before what the panel
// holds, so it lies under it; FitFrame sizes it once the panel's size is known.
void HudBuilder::Frame(engine::Panel& panel) {
    panel.sprite = nullptr;
    panel.color = {0.29f, 0.17f, 0.23f, 1};  // the outline
    for (const FrameLayer& layer : kFrameLayers)
        kit_.Panel(panel.gameObject().name + " " + layer.name, &panel.gameObject(), {}, layer.color);
    FitFrame(panel);
}

void HudBuilder::FitFrame(engine::Panel& panel) {
    const auto& children = panel.gameObject().transform.children;
    for (std::size_t i = 0; i < std::size(kFrameLayers); ++i) {
        const float inset = kFrameLayers[i].inset;
        children[i]->ui()->rect = {inset, inset, panel.rect.w - 2 * inset, panel.rect.h - 2 * inset};
    }
}

// A slot's picture in its upper part, and its count under it, never over it.
engine::Icon& HudBuilder::SlotIcon(engine::Button& slot) {
    const float side = slot.rect.w - 24;
    return kit_.Icon(slot.gameObject().name + " Icon", &slot.gameObject(), {12, 2, side, side}, "");
}

engine::Label& HudBuilder::SlotCount(engine::Button& slot) {
    const float top = slot.rect.w - 22;
    return kit_.Label(slot.gameObject().name + " Count", &slot.gameObject(), {0, top, slot.rect.w, slot.rect.h - top},
                      "", kSmallestType, engine::TextAlign::Center, kInk);
}

// In the panel's top-right corner.
engine::Button& HudBuilder::CloseButton(const std::string& name, engine::GameObject& panel) {
    const float side = HudLayout::kSlot;
    auto& close = kit_.Button(name, &panel, {-HudLayout::kPad, HudLayout::kPad, side, side}, "", "icon/close");
    close.anchor = {1, 0};
    close.onClick.AddListener(hud_->lifetime(), [hud = hud_] { hud->hideStorage(false); });
    return close;
}

// One panel for the tool box, the shipping box and the shelf: 15 slots in two rows of
// eight, low enough to stand between the top row and the bag on a phone (HudLayout).
void HudBuilder::BuildStoragePanel(engine::GameObject& canvas) {
    constexpr int kColumns = 8;
    constexpr float kSide = HudLayout::kSlot;
    constexpr float kStep = kSide + HudLayout::kPad;
    constexpr float kPriceLine = kSmallestType + 4;  // the type's line, not just its size
    constexpr float kRowStep = kStep + kPriceLine;
    constexpr float kTitle = HudLayout::kSlot + HudLayout::kPad;
    constexpr float kInside = 20;  // from the panel's edge, clear of its frame
    constexpr float width = 2 * kInside + kColumns * kStep - HudLayout::kPad;
    constexpr float height = kTitle + 2 * kRowStep - HudLayout::kPad + kInside;
    auto& panel = kit_.Panel("Storage Panel", &canvas, {0, 0, width, height}, {1, 1, 1, 1});
    Frame(panel);
    hud_->storageCanvas = &panel;
    layout_->storagePanel = &panel;
    engine::GameObject* p = &panel.gameObject();
    hud_->storageTittleText = &kit_.Label("Storage Title", p, {0, HudLayout::kPad, width, HudLayout::kSlot}, "", 30,
                                          engine::TextAlign::Center, kInk);
    CloseButton("Storage Close", *p);
    for (int i = 0; i < UIController::kStorageSlots; ++i) {
        const float x = kInside + kStep * static_cast<float>(i % kColumns);
        const float y = kTitle + kRowStep * static_cast<float>(i / kColumns);
        auto& slot = kit_.Button("Storage Slot " + std::to_string(i + 1), p, {x, y, kSide, kSide}, "", "ui/slot");
        slot.onClick.AddListener(hud_->lifetime(),
                                 [hud = hud_, i] { hud->StorageSlotClick(static_cast<std::size_t>(i)); });
        hud_->toolSlotStorageIcon[static_cast<std::size_t>(i)] = &SlotIcon(slot);
        hud_->sumToolStorageText[static_cast<std::size_t>(i)] = &SlotCount(slot);
        // The shipping box's price of a piece, on its own line under the slot.
        auto& price = kit_.Label(slot.gameObject().name + " Price", &slot.gameObject(),
                                 {-HudLayout::kPad / 2, kSide, kStep, kPriceLine}, "", kSmallestType,
                                 engine::TextAlign::Center, kInk);
        price.shrinkToFit = true;
        price.SetEnabled(false);
        hud_->priceStorageText[static_cast<std::size_t>(i)] = &price;
    }
    // Left of the title, clear of the close button.
    hud_->payOutText = &kit_.Label("Storage Pay Out", p, {kInside, HudLayout::kPad, 180, HudLayout::kSlot}, "", 22,
                                   engine::TextAlign::Left, kInk);
    hud_->payOutText->shrinkToFit = true;
    hud_->payOutText->SetEnabled(false);
    panel.alpha = 0;
    panel.gameObject().SetActive(false);
}

// The shop panel's frame; the shop builder furnishes it. The scrolling list is its third
// child.
void HudBuilder::BuildShopPanel(engine::GameObject& canvas) {
    // A shop takes the whole screen while it is open, the bag included: on a phone the
    // panel has no room beside the bag.
    auto& backdrop = kit_.Panel("Shop Backdrop", &canvas, kFullScreen, {0, 0, 0, 0.35f});
    backdrop.raycastTarget = true;
    backdrop.gameObject().SetActive(false);
    // Against the top, so that a notice finds room under it.
    auto& panel = kit_.Panel("Shop Panel", &canvas, {0, HudLayout::kMargin, 800, 460}, {1, 1, 1, 1}, "ui/panel");
    panel.anchor = {0.5f, 0};
    hud_->shopCanvas = &panel;
    layout_->shopPanel = &panel;
    auto& shade = canvas.AddComponent<PanelBackdrop>();
    shade.backdrop = &backdrop;
    shade.panel = &panel;
    engine::GameObject* p = &panel.gameObject();
    hud_->shopTittleText = &kit_.Label("Shop Title", p, {0, 14, 800, 44}, "", 30, engine::TextAlign::Center, kInk);
    CloseButton("Shop Close", *p);
    auto& list = kit_.Object("Shop List", p).AddComponent<engine::ScrollList>();
    list.rect = {30, 70, 440, 370};  // the purchase area takes the right of the panel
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
    // The sums in a column in the middle, its top where there is room for it.
    auto& column = kit_.Panel("Next Day Sums", s, {0, 0, 1280, 470}, {0, 0, 0, 0});
    column.anchor = {0.5f, 0.5f};
    s = &column.gameObject();
    kit_.Label("Next Day Title", s, {0, 0, 1280, 70}, "Good night...", 52, engine::TextAlign::Center);
    kit_.Label("Next Day Subtitle", s, {0, 70, 1280, 40}, "Today's sales", 28, engine::TextAlign::Center,
               {0.8f, 0.82f, 0.95f, 1});

    auto& income = screen.gameObject().AddComponent<IncomeCounterController>();
    income.shippingBoxData = game_.shippingBoxData;
    income.growthRate = 7;
    struct Row {
        const char* caption;
        engine::Label** value;
    };
    const Row rows[] = {{"Crops", &income.cropsText}, {"Produce", &income.produceText},
                        {"Mine", &income.mineText},   {"Fishing", &income.fishingText},
                        {"Other", &income.otherText}, {"Total", &income.totalText}};
    for (int i = 0; i < 6; ++i) {
        const float y = 130.0f + 48.0f * static_cast<float>(i) + (i == 5 ? 16.0f : 0.0f);
        kit_.Label(std::string(rows[i].caption) + " Caption", s, {420, y, 220, 44}, rows[i].caption, 30);
        *rows[i].value =
            &kit_.Label(std::string(rows[i].caption) + " Sum", s, {640, y, 220, 44}, "0", 30, engine::TextAlign::Right,
                        i == 5 ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{1, 1, 1, 1});
    }

    auto& held = screen.gameObject().AddComponent<NextDayScreen>();
    held.animator = animator_;
    held.timeHold = &kit_.Object("Next Day Hold", s);
    held.timeHold->AddComponent<engine::ScenePause>();
    held.timeHold->SetActive(false);
    // The whole screen takes the tap, whatever its shape; the hint stands under the sums.
    auto& tapAnywhere = kit_.Button("Next Day Continue", &screen.gameObject(), kFullScreen, "");
    tapAnywhere.fillParent = true;
    tapAnywhere.color = {0, 0, 0, 0};
    auto& hint = kit_.Label("Next Day Hint", &tapAnywhere.gameObject(), {0, 235 + HudLayout::kMargin, 1280, 40},
                            "Tap to start the new day", 26, engine::TextAlign::Center, {0.8f, 0.82f, 0.95f, 1});
    hint.anchor = {0.5f, 0.5f};
    tapAnywhere.onClick.AddListener(held.lifetime(), [&held] { held.Continue(); });
    held.continueButton = &tapAnywhere.gameObject();
    held.continueButton->SetActive(false);

    engine::Scene& scene = kit_.scene();
    GameManager& game = game_;
    const auto endTheDay = [&scene, &income, &game, &held] {
        const double opened = scene.engine().time.time;
        scene.sequences().Start(income.lifetime(), engine::Sequence()
                                                       .WaitUntil([&scene, &income, opened] {
                                                           return income.finished() ||
                                                                  scene.engine().time.time - opened >= kLongestCountUp;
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
    a.AddState(layer, {"Opening",
                       kScreenFade,
                       FadeBetween(screen, 0, 1),
                       {{kScreenFade, [&income] { income.AnimNextDay(); }}},
                       "Shown",
                       true});
    a.AddState(layer, {"Shown", 0, {}, {{0, endTheDay}}, ""});
    a.AddState(layer, {"Closing",
                       kScreenFade,
                       FadeBetween(screen, 1, 0),
                       {{kScreenFade, [&income] { income.resetIncomUI(); }}},
                       "Hidden",
                       true});
    a.AddTransition(layer, {"Hidden", "Opening", "NextDay", "", true});
    a.AddTransition(layer, {"Shown", "Closing", "NextDayClose", "", true});
}

// The fade between locations: dark, the change of place at the darkest point, light again.
// A descent in the cave shares it and lays out the next floor when its wait is over, so
// the screen holds black until then; under reduced motion the fades are quick and the
// black holds the longer for it, so the floor still changes in the dark.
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
    a.AddState(layer,
               {"Darken", darken, FadeBetween(black, 0, 1), {{darken, [f = fader_] { f->Fade(); }}}, "Dark", true});
    a.AddState(layer, {"Dark", descentWait_ + kDarkPastDescent - darken, FadeBetween(black, 1, 1), {}, "Lighten"});
    a.AddState(layer, {"Lighten", kLocationFade, FadeBetween(black, 1, 0), {}, "Clear", true});
    a.AddTransition(layer, {"Clear", "Darken", "Fader", "", true});
}

// A modal page in the tutorial's look: a dim backdrop that takes every tap and stops
// the game's time while it shows, and on it a panel with a title, a picture and a line.
HudBuilder::PageFrame HudBuilder::BuildPage(const std::string& name, engine::GameObject& canvas) {
    auto& backdrop = kit_.Panel(name + " Backdrop", &canvas, kFullScreen, {0, 0, 0, 0.35f});
    backdrop.raycastTarget = true;
    backdrop.gameObject().AddComponent<engine::ScenePause>();
    auto& panel = kit_.Panel(name, &backdrop.gameObject(), {0, 0, 800, 440}, {1, 1, 1, 1}, "ui/panel");
    panel.anchor = {0.5f, 0.5f};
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
    engine::Button& help = *help_;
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
    script.animator->AddState(layer, {"Glow",
                                      1.2f,
                                      [&next](float t) {
                                          next.color = {1, 1, 0.75f + 0.25f * (t < 0.5f ? 1 - 2 * t : 2 * t - 1), 1};
                                      },
                                      {},
                                      "Glow"});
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

// The pause screen, over the rest of the HUD: a title and a list of rows (Resume, the
// settings, the settings for eyes and batteries, the way back to the title) that flow top
// to bottom into two columns; the panel takes its size from the rows. A row is a button,
// or a setting's line between minus and plus.
void HudBuilder::BuildPauseScreen(engine::GameObject& canvas) {
    engine::Button& open = *pause_;
    auto& backdrop = kit_.Panel("Pause Screen", &canvas, kFullScreen, {0, 0, 0, 0.55f});
    backdrop.raycastTarget = true;
    backdrop.gameObject().AddComponent<engine::ScenePause>();
    auto& panel = kit_.Panel("Pause Panel", &backdrop.gameObject(), {}, {1, 1, 1, 1});
    panel.anchor = {0.5f, 0.5f};
    panel.raycastTarget = true;
    Frame(panel);
    engine::GameObject* p = &panel.gameObject();
    auto& menu = canvas.AddComponent<PauseMenu>();
    menu.screen = &backdrop.gameObject();
    menu.settings = &settings_;
    auto& title =
        kit_.Label("Pause Title", p, {0, HudLayout::kPad, 0, 48}, "Paused", 34, engine::TextAlign::Center, kInk);

    constexpr float kRowWidth = 360;  // two columns clear of the page's menu corner on a 16:9 phone
    constexpr float kRowHeight = HudLayout::kSlot;
    std::vector<engine::UIElement*> rows;
    const auto row = [&](const std::string& name) -> engine::GameObject& {
        auto& line = kit_.Panel(name + " Row", p, {0, 0, kRowWidth, kRowHeight}, {0, 0, 0, 0});
        rows.push_back(&line);
        return line.gameObject();
    };
    const auto button = [&](const char* name, const char* caption, auto action) -> engine::Label& {
        auto& b = kit_.Button(name, &row(name), {0, 0, kRowWidth, kRowHeight}, caption);
        b.onClick.AddListener(menu.lifetime(), [&menu, action] { action(menu); });
        return *b.gameObject().transform.children.front()->GetComponent<engine::Label>();
    };
    const auto stepper = [&](const std::string& name, engine::Label*& text, void (PauseMenu::*change)(int)) {
        engine::GameObject& line = row(name);
        auto& down = kit_.Button(name + " Down", &line, {0, 0, kRowHeight, kRowHeight}, "", "icon/minus");
        auto& up =
            kit_.Button(name + " Up", &line, {kRowWidth - kRowHeight, 0, kRowHeight, kRowHeight}, "", "icon/plus");
        text = &kit_.Label(name + " Value", &line, {kRowHeight, 0, kRowWidth - 2 * kRowHeight, kRowHeight}, "", 26,
                           engine::TextAlign::Center, kInk);
        down.onClick.AddListener(menu.lifetime(), [&menu, change] { (menu.*change)(-1); });
        up.onClick.AddListener(menu.lifetime(), [&menu, change] { (menu.*change)(1); });
    };

    button("Resume", "Resume", [](PauseMenu& m) { m.Close(); });
    stepper("Music", menu.musicText, &PauseMenu::ChangeMusicVolume);
    stepper("Effects", menu.effectsText, &PauseMenu::ChangeEffectsVolume);
    // The player's text size: every label's type, 100, 125 or 150%.
    stepper("Text Size", menu.textSizeText, &PauseMenu::ChangeTextSize);
    menu.fullScreenText = &button("Full Screen", "Full screen", [](PauseMenu& m) { m.ToggleFullScreen(); });
    menu.pagesText = &button("Place Pages", "Place pages", [](PauseMenu& m) { m.ToggleFirstVisitPages(); });
    // For eyes and batteries.
    menu.reducedMotionText = &button("Reduced Motion", "Reduced motion", [](PauseMenu& m) { m.ToggleReducedMotion(); });
    menu.frameRateText = &button("Frame Rate", "Frame rate", [](PauseMenu& m) { m.ToggleFrameRate(); });
    menu.vibrationText = &button("Vibration", "Vibration", [](PauseMenu& m) { m.ToggleVibration(); });
    button("Quit To Title", "Quit to title", [](PauseMenu& m) { m.QuitToTitle(); });

    // Two columns, filled top to bottom.
    const std::size_t perColumn = (rows.size() + 1) / 2;
    const float step = kRowHeight + HudLayout::kPad;
    const float top = HudLayout::kPad + title.rect.h + HudLayout::kPad;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->rect.x =
            HudLayout::kMargin * 2 + static_cast<float>(i / perColumn) * (kRowWidth + HudLayout::kMargin * 2);
        rows[i]->rect.y = top + static_cast<float>(i % perColumn) * step;
    }
    panel.rect.w = 2 * kRowWidth + 6 * HudLayout::kMargin;
    panel.rect.h = top + static_cast<float>(perColumn) * step - HudLayout::kPad + 2 * HudLayout::kMargin;
    title.rect.w = panel.rect.w;
    FitFrame(panel);
    open.onClick.AddListener(menu.lifetime(), [&menu] { menu.Open(); });
    backdrop.gameObject().SetActive(false);
}

}  // namespace furrow
