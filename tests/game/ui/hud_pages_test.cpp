/*
 * Drives the HUD's tab pages, the house interior and the refusal notices by setting game state,
 * calling a button handler or firing an animator trigger, then running frames and reading labels,
 * flags and alphas. Each fixture that overrides SetUp calls the base one first, wires its
 * component to the same hud and animator the tests inspect, and runs one frame before the test
 * body. Flags and texts set by a handler are checked at once, while alphas are checked only after
 * the fades have finished.
 */
#include <gtest/gtest.h>

#include "engine/box_collider.hpp"
#include "engine/ui/button.hpp"
#include "game/ui/content_controller.hpp"
#include "game/ui/hud_notice.hpp"
#include "game/ui/swipe_controller.hpp"
#include "game/ui/tab_controler.hpp"
#include "tests/game/ui/hud_fixture.hpp"

namespace furrow::test {
namespace {

class HudTabsTest : public HudFixture {
protected:
    void SetUp() override {
        // Must come first: the lines below already use the active scene and hud.
        HudFixture::SetUp();
        engine::Scene& s = *engine_.scenes.active();
        engine::GameObject& object = s.CreateObject("Tabs", &hud->gameObject());
        tabs = &object.AddComponent<TabControler>();
        tabs->bagCanvas = hud->bagCanvas;
        tabs->infoCanvas = hud->infoCanvas;
        tabs->equipSlot = &s.CreateObject("Hand Slot", &object).AddComponent<engine::Button>();
        // Holds the addresses of the pointer fields, so the loop below fills the fields of tabs
        // themselves and not copies of them.
        engine::Label** labels[] = {&tabs->tittleText, &tabs->houseLevelText, &tabs->farmBlockText, &tabs->chickenText,
                                    &tabs->cowText,    &tabs->foderText,      &tabs->grassText};
        for (engine::Label** label : labels) *label = &Label(s, "Tab Label", object);
        Frame();
    }

    TabControler* tabs = nullptr;
};

TEST_F(HudTabsTest, TabsSwapThePagesAndTheHandSlotWorksOnlyOnTheBagPage) {
    // No frame runs between the call and the next four checks, so title and interactable flags
    // have to change inside the handler. Only the alphas may take time.
    tabs->InfoButton();
    EXPECT_EQ(tabs->tittleText->text, "Information");
    EXPECT_FALSE(tabs->equipSlot->interactable);
    EXPECT_FALSE(hud->bagCanvas->interactable);
    EXPECT_TRUE(hud->infoCanvas->interactable);
    FinishFades();
    EXPECT_FLOAT_EQ(hud->bagCanvas->alpha, 0);
    EXPECT_FLOAT_EQ(hud->infoCanvas->alpha, 1);

    tabs->BagButton();
    EXPECT_EQ(tabs->tittleText->text, "Bag");
    EXPECT_TRUE(tabs->equipSlot->interactable);
    EXPECT_TRUE(hud->bagCanvas->interactable);
    EXPECT_FALSE(hud->infoCanvas->interactable);
    FinishFades();
    EXPECT_FLOAT_EQ(hud->bagCanvas->alpha, 1);
    EXPECT_FLOAT_EQ(hud->infoCanvas->alpha, 0);
}

TEST_F(HudTabsTest, InformationPageFollowsTheFarm) {
    game->houseLevel = 2;
    game->totalFarm = 3;
    livestock->chicken = 1;
    livestock->cow = 2;
    livestock->chickenFoodStock = 14;
    livestock->cowFoodStock = 0;
    // A single frame has to be enough for the labels to follow; the test invokes no refresh event.
    Frame();
    EXPECT_EQ(tabs->houseLevelText->text, "Lvl 2");
    EXPECT_EQ(tabs->farmBlockText->text, "3 Block");
    EXPECT_EQ(tabs->chickenText->text, "1");
    EXPECT_EQ(tabs->cowText->text, "2");
    EXPECT_EQ(tabs->foderText->text, "14");
    // An empty stock reads "0" rather than going blank.
    EXPECT_EQ(tabs->grassText->text, "0");
}

using HouseInteriorTest = HudFixture;

TEST_F(HouseInteriorTest, UpgradedHouseWidensTheInteriorAndShowsTheKitchen) {
    engine::Scene& s = *engine_.scenes.active();
    engine::GameObject& content = s.CreateObject("House Content");
    auto& box = content.AddComponent<engine::BoxCollider>();
    auto& swipe = content.AddComponent<SwipeController>();
    auto& house = content.AddComponent<ContentController>();
    // The kitchen is the only reference handed over. The collider and the swipe controller sit on
    // the same object and are expected to change without being assigned.
    house.kitchen = &s.CreateObject("Kitchen", &content);

    struct Case {
        int houseLevel;
        engine::Vec2 offset;
        engine::Vec2 size;
        int minIndex;
        bool kitchen;
    };
    // Level 0 comes after level 2 on purpose: the same objects must shrink back to the level 1
    // values. Taking offset as the box's centre, the right edge stays at 2.479 + 8.858 / 2 = 6.91
    // and -0.078 + 13.974 / 2 = 6.91, while the left edge moves from about -1.95 to -7.07.
    const Case cases[] = {{1, {2.479388f, -0.7633371f}, {8.858301f, 2.095959f}, 1, false},
                          {2, {-0.07836986f, -0.7633371f}, {13.97382f, 2.095959f}, 0, true},
                          {0, {2.479388f, -0.7633371f}, {8.858301f, 2.095959f}, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.houseLevel);
        game->houseLevel = c.houseLevel;
        Frame();
        EXPECT_EQ(box.offset, c.offset);
        EXPECT_EQ(box.size, c.size);
        EXPECT_EQ(swipe.minIndex, c.minIndex);
        EXPECT_EQ(house.kitchen->activeSelf(), c.kitchen);
    }
}

// The notice gets the very animator on which the tests set triggers, and the hud whose message
// panel they read.
class HudNoticeTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto& notice = hud->gameObject().AddComponent<HudNotice>();
        notice.animator = animator;
        notice.uIController = hud;
        Frame();
    }
    bool MessageShown() const { return hud->messagePanel->gameObject().activeSelf(); }
};

TEST_F(HudNoticeTest, RefusalTriggersBecomeAShortMessage) {
    animator->SetTrigger("BagFull");
    Frame();
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(hud->messageText->text, "Your bag is full: ship, store or drop something");

    // Another refusal replaces the message at once.
    animator->SetTrigger("NotEnoughCash");
    Frame();
    EXPECT_EQ(hud->messageText->text, "Not enough money: ship goods to earn more");

    // Counts kFrame for each frame and runs one second past the display time, so the check does
    // not hang on the exact frame in which the panel goes.
    for (float t = 0; t < HudNotice::kShownSeconds + 1; t += kFrame) Frame();
    EXPECT_FALSE(MessageShown());

    // The same refusal again, once the first has gone, shows again.
    animator->SetTrigger("NotEnoughCash");
    Frame();
    EXPECT_TRUE(MessageShown());
}

TEST_F(HudNoticeTest, OtherTriggersShowNothing) {
    // A trigger that is not a refusal passes through the same animator and must leave the panel
    // hidden.
    animator->SetTrigger("Fader");
    Frame();
    EXPECT_FALSE(MessageShown());
}

}  // namespace
}  // namespace furrow::test
