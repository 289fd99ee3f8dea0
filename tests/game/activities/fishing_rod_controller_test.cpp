/*
 * Plays fishing trips through taps and frames, then reads the rod's own fields, the HUD and the
 * OnFishing events the fixture records. A cast starts a wait that timerHook counts down, the wait
 * ends in a bite with hook set, and a press during the bite sets hit and brings up the reeling
 * game. Stopping the trip puts all of this back, so a further cast starts over.
 */
#include "game/activities/fishing_rod_controller.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/ui/tab_controler.hpp"
#include "tests/game/activities/fishing_fixture.hpp"

namespace furrow::test {
namespace {

using FishingRodTest = FishingFixture;

TEST_F(FishingRodTest, TheSpotCastsOnlyWithTheRodInHand) {
    // An empty name leaves the hand empty and the hoe is a real tool of the wrong kind; neither
    // may start a trip or report one.
    for (const char* tool : {"", "Hoe"}) {
        SCOPED_TRACE(tool);
        Hold(tool);
        Cast();
        EXPECT_FALSE(Fishing());
        EXPECT_TRUE(fishingEvents.empty());
    }

    Hold("Fishing Rod");
    Cast();
    ASSERT_TRUE(Fishing());
    EXPECT_FALSE(spot->bagFull);
    EXPECT_EQ(fishingEvents, std::vector<bool>{true});
    // The wait is drawn from 5 to 10 s; the frame of slack allows for a countdown step already
    // taken during the tap.
    EXPECT_GE(rod->timerHook, 5 - kFrame);
    EXPECT_LE(rod->timerHook, 10);
    // The bag and information pages give way to the reel.
    EXPECT_EQ(hud->bagCanvas->alpha, 0);
    EXPECT_FALSE(hud->bagCanvas->interactable);
    EXPECT_EQ(hud->infoCanvas->alpha, 0);
    EXPECT_FALSE(hud->infoCanvas->interactable);
    EXPECT_TRUE(hud->fishingRoll->activeInHierarchy());
    EXPECT_FALSE(reel->gameObject().activeInHierarchy()) << "the reeling game waits for the strike";
}

TEST_F(FishingRodTest, AFullBagRefusesTheCastWithTheAlert) {
    FillBag();
    // Drops whatever filling the bag gave off, so the exact trigger list below holds the refusal
    // alone.
    Drain();
    Cast();
    EXPECT_FALSE(Fishing());
    EXPECT_TRUE(spot->bagFull);
    EXPECT_EQ(Triggers(), std::vector<std::string>{"BagFull"});
    EXPECT_TRUE(Has(Logged(), "BAG IS FULL!!!"));
    EXPECT_EQ(run.engine().mixer.DrainPlayed(), std::vector<std::string>{"sfx/alert"});
    EXPECT_TRUE(fishingEvents.empty());
    EXPECT_EQ(hud->bagCanvas->alpha, 1);

    // With room again the next tap casts and clears the flag.
    bag().ClearItemSlot(2);
    // One free slot out of the three is enough for a cast.
    Cast();
    EXPECT_TRUE(Fishing());
    EXPECT_FALSE(spot->bagFull);
}

TEST_F(FishingRodTest, APressWhileWaitingDoesNotStrike) {
    Cast();
    run.PressAt(OpenWater());
    run.RunSeconds(4);  // the first bite is at least 5 s away
    run.Release();
    EXPECT_FALSE(rod->hit);
    EXPECT_FALSE(rod->hook);
    EXPECT_FALSE(reel->gameObject().activeInHierarchy());
}

TEST_F(FishingRodTest, HoldingThroughTheWaitStrikesOnTheBitesFirstFrame) {
    Cast();
    const float wait = rod->timerHook;
    run.PressAt(OpenWater());
    int frames = 1;
    // The frame limit ends the loop if no strike comes, so the test fails instead of hanging.
    while (!rod->hit && frames < 700) {
        run.RunFrame();
        ++frames;
    }
    EXPECT_TRUE(rod->hit);
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, wait, 2 * kFrame);
    run.RunFrame();
    EXPECT_TRUE(reel->gameObject().activeInHierarchy());
    EXPECT_FALSE(rod->hook) << "a struck fish no longer bites";
}

struct StrikeCase {
    float intoTheBite;  // seconds after the bite began
    bool hooks;
};

TEST_F(FishingRodTest, AStrikeHooksOnlyWithinTheFiveSecondBite) {
    // 4.9 and 5.1 lie on either side of the five-second limit, with 0.1 s to spare so that frame
    // rounding cannot tip a case over.
    const StrikeCase cases[] = {{0.1f, true}, {4.9f, true}, {5.1f, false}};
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.intoTheBite);
        Cast();
        while (!rod->hook) run.RunFrame();
        run.RunSeconds(c.intoTheBite);
        // Read before the tap. In the 5.1 s case the bite ended about 0.1 s ago and the new wait
        // is already running, so a draw of 5 reads about 4.9, which the 0.2 s of slack below
        // admits.
        const float nextWait = rod->timerHook;
        run.TapAt(OpenWater());
        EXPECT_EQ(rod->hit, c.hooks);
        EXPECT_EQ(reel->gameObject().activeInHierarchy(), c.hooks);
        if (!c.hooks) {  // the fish got away and another comes 5 to 10 s later
            EXPECT_FALSE(rod->hook);
            EXPECT_GE(nextWait, 5 - 0.2f);
            EXPECT_LE(nextWait, 10);
        }
        // Ends the trip whether it was reeling or still waiting, so the next case casts afresh.
        rod->Back();
    }
}

TEST_F(FishingRodTest, AnUnstruckLineKeepsBiting) {
    Cast();
    run.platform().vibrations.clear();
    int bites = 0;
    bool wasBiting = false;
    for (float t = 0; t < 45; t += kFrame) {
        run.RunFrame();
        // hook stays set for the whole bite, so only its change from false to true counts as a new
        // one.
        if (rod->hook && !wasBiting) ++bites;
        wasBiting = rod->hook;
    }
    // Each round is a wait of 5 to 10 s and a bite of 5 s: 10 to 15 s.
    EXPECT_GE(bites, 3);
    // In 45 s the slowest rounds bite at 10, 25 and 40 s, which makes three; the fastest bite at
    // 5, 15, 25, 35 and about 45 s, which makes five at most.
    EXPECT_LE(bites, 5);
    EXPECT_EQ(run.platform().vibrations.size(), static_cast<std::size_t>(bites)) << "the hand feels each bite once";
    EXPECT_TRUE(Fishing());
}

TEST_F(FishingRodTest, EndingReturnsToTheBagPageFromTheInformationPage) {
    auto& tabs = *run.scene().FindObjectOfType<TabControler>();
    // Leaves the bag page first, so that finding it open at the end proves a switch.
    tabs.InfoButton();
    run.RunSeconds(0.3f);
    StrikeFirstBite();
    run.RunFrame();
    Drain();

    run.Tap("Stop Fishing");
    EXPECT_FALSE(Fishing());
    EXPECT_FALSE(reel->gameObject().activeInHierarchy());
    EXPECT_FALSE(hud->fishingRoll->activeInHierarchy());
    EXPECT_EQ(tabs.tittleText->text, "Bag");
    EXPECT_TRUE(tabs.equipSlot->interactable);
    EXPECT_EQ(hud->bagCanvas->alpha, 1);
    EXPECT_TRUE(hud->bagCanvas->interactable);
    EXPECT_EQ(hud->infoCanvas->alpha, 0);
    EXPECT_FALSE(hud->infoCanvas->interactable);
    EXPECT_EQ(fishingEvents, std::vector<bool>{false});
    EXPECT_TRUE(Has(Logged(), "Save Success!!"));
    EXPECT_FALSE(rod->hook);
    EXPECT_FALSE(rod->hit);
    // The rod is left ready for another trip: no wait running, a full five-second bite and the
    // meter back at its starting 0.3.
    EXPECT_EQ(rod->timerHook, 0);
    EXPECT_EQ(rod->timeHooked, 5);
    EXPECT_EQ(reel->hookProgress, 0.3f);
    // The bag answers again: the hand goes back into it.
    run.Tap("Hand Slot");
    EXPECT_EQ(game().toolEquip, nullptr);
}

TEST_F(FishingRodTest, TheNextCastDoesNotStartInTheStrikePose) {
    StrikeFirstBite();
    run.RunFrames(2);
    EXPECT_EQ(rod->animator->CurrentState(), "Reeling");
    rod->Back();

    Cast();
    // One second is well short of the shortest wait, so no bite can have changed the pose by the
    // time it is read.
    run.RunSeconds(1);
    EXPECT_FALSE(rod->animator->GetBool("Hit"));
    EXPECT_EQ(rod->animator->CurrentState(), "Waiting");
}

}  // namespace
}  // namespace furrow::test
