/*
 * Plays the whole game frame by frame through the ad cycle and checks each stage: the waiting
 * time, the request, the offer icon, the ad itself, the reward panel, and the choice to collect or
 * discard. Two objects are watched together, the ad script that keeps the timer and the reward,
 * and the local provider that loads and shows ads and calls back. Tests shorten the wait by
 * writing timeIncrement or raise the reward flag by hand, then let frames do the rest. Reading the
 * log also empties it, so a bare Log() call marks the point from which later messages count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/animator.hpp"
#include "game/ads/ad.hpp"
#include "engine/scene.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace furrow_test {
namespace {

using furrow::AdFormat;
using furrow::Tools;

// Returns the database's own object rather than a copy, so its address can go straight into a bag
// slot or rewardItem. An unknown name throws, which ends the test with that name in the message
// instead of passing on a null pointer.
Tools& ToolNamed(const std::string& name) {
    for (Tools* tool : furrow::ItemToolDataBase::buat->tools)
        if (tool->name == name) return *tool;
    throw std::runtime_error("no tool " + name);
}

// The timer counts down by the length of each frame. When it runs out the request goes out, the
// timer is set back to its full length, and it stands still from then on.
TEST_F(AdsTest, AnOfferIsRequestedAfterTheWaitingTimeAndShownOnceItLoads) {
    EXPECT_FALSE(ads().intrestitialReady);
    const float waiting = ads().timeIncrement;
    game.RunFrame();
    EXPECT_FLOAT_EQ(ads().timeIncrement, waiting - GameFixture::kFrame);
    Log();
    ads().timeIncrement = 1;
    // 0.9 s of the 1 s wait leaves 0.1 s, so nothing is requested yet. The next 0.2 s crosses zero
    // about halfway through.
    game.RunSeconds(0.9f);
    EXPECT_FALSE(Has(Log(), "Load"));
    game.RunSeconds(0.2f);
    EXPECT_TRUE(Has(Log(), "Load"));
    EXPECT_TRUE(ads().intrestitialReady);
    EXPECT_FLOAT_EQ(ads().timeIncrement, ads().timeIntrestitialShow)
        << "the waiting time stops while an ad is on offer";

    // About 0.1 s of the load has already passed inside the previous run. This one therefore stops
    // about 0.1 s short of loadDelay, and the 0.3 s after it ends about 0.2 s beyond.
    game.RunSeconds(service().loadDelay - 0.2f);
    EXPECT_FALSE(IconShown());
    game.RunSeconds(0.3f);
    EXPECT_TRUE(IconShown());
}

// Payment and panel come in two steps: the end of the ad adds the money and raises the reward
// flag, and the next frame tick turns the flag into an open panel and lowers it.
TEST_F(AdsTest, WatchedToTheEndPaysAtOnceAndOpensTheRewardPanelOnTheNextFrame) {
    OfferLoaded();
    const int money = game.game().money;
    game.Tap("Ads Icon");
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(service().showing(), AdFormat::Rewarded);
    game.RunSeconds(service().rewardedSeconds - 1);
    EXPECT_EQ(game.game().money, money) << "nothing is earned before the end";
    EXPECT_EQ(service().rewardedCountdown->text, "1");

    // RunUntil tests its condition before each frame, so it stops right after the frame that paid.
    // A fixed run of seconds would go past the moment when the money is in but the panel is still
    // closed.
    ASSERT_TRUE(RunUntil([&] { return game.game().money != money; }, 1.5f));
    EXPECT_EQ(game.game().money, money + 150);
    EXPECT_FALSE(service().showing());
    EXPECT_FALSE(ads().rewardPanelOpen()) << "the panel waits for the frame tick";
    game.RunFrame();
    EXPECT_TRUE(ads().rewardPanelOpen());
    EXPECT_FALSE(ads().reward);
    EXPECT_TRUE(ads().intrestitialReady) << "no new offer while the reward waits";
}

// Money that a save set near the limit takes the reward up to the limit, never past it.
TEST_F(AdsTest, ARewardOnMoneyNearTheLimitStopsAtTheLimit) {
    OfferLoaded();
    // With 100 left below the limit, a reward of 150 would go 50 past it, which a 32-bit signed
    // sum cannot hold. The result has to be the limit itself.
    const int money = std::numeric_limits<std::int32_t>::max() - 100;
    game.game().money = money;
    game.Tap("Ads Icon");
    ASSERT_TRUE(RunUntil([&] { return game.game().money != money; }, service().rewardedSeconds + 1));
    EXPECT_EQ(game.game().money, std::numeric_limits<std::int32_t>::max());
}

TEST_F(AdsTest, EarnedMoneyIsSavedEvenWhenTheRewardIsDiscarded) {
    WatchToTheEnd();
    // Read after the payment, so the amount expected after the restart already includes the
    // reward.
    const int money = game.game().money;
    game.Tap("Reward Discard");
    game.RunFrame();
    game.Restart();
    EXPECT_EQ(game.game().money, money);
}

TEST_F(AdsTest, AnAdClosedEarlyEarnsNothingAndTheOfferComesBack) {
    OfferLoaded();
    const int money = game.game().money;
    game.Tap("Ads Icon");
    game.RunSeconds(2);
    // Empties the log, so that the "Load" found below can only come from closing the ad.
    Log();
    game.Tap("Rewarded Ad Close");
    EXPECT_FALSE(service().showing());
    EXPECT_TRUE(Has(Log(), "Load")) << "a fresh ad is asked for at once";
    // Leaves time for a late payment or panel to turn up before checking that neither did.
    game.RunSeconds(1);
    EXPECT_EQ(game.game().money, money);
    EXPECT_FALSE(ads().rewardPanelOpen());
    EXPECT_FALSE(ads().reward);

    // A second ad, watched to its end, shows that the early close left nothing behind that would
    // block the next reward.
    ASSERT_TRUE(RunUntil([&] { return IconShown(); }, service().loadDelay + 1));
    game.Tap("Ads Icon");
    ASSERT_TRUE(RunUntil([&] { return ads().rewardPanelOpen(); }, service().rewardedSeconds + 1));
    EXPECT_EQ(game.game().money, money + 150);
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainAfterTheRetryDelay) {
    service().failToLoad = true;
    Log();
    // Half a frame is left on the timer, so the first frame of the run below sends the request.
    ads().timeIncrement = GameFixture::kFrame / 2;
    game.RunSeconds(service().loadDelay + 0.1f);
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(ads().intrestitialReady) << "the waiting time runs again";
    // The whole log is compared, so a second request during the failed load, or any other message,
    // would fail here.
    EXPECT_EQ(Log(), std::vector<std::string>{"Load"});

    service().failToLoad = false;
    // The failure came about 0.1 s before the end of the earlier run, so this wait stops about 0.1
    // s short of retryDelay and the next one passes it.
    game.RunSeconds(ads().retryDelay - 0.2f);
    EXPECT_FALSE(Has(Log(), "Load"));
    game.RunSeconds(0.3f);
    EXPECT_TRUE(Has(Log(), "Load"));
    ASSERT_TRUE(RunUntil([&] { return IconShown(); }, service().loadDelay + 1));
}

// Talks to the provider directly, with callbacks that count their calls. insideACall is true while
// the test is inside a provider method, so a callback made from there adds 1000 instead of 1 and
// spoils the exact counts below.
TEST_F(AdsTest, TheServiceCallsBackOnlyInAFrameAndOnlyWhileTheOwnerAndTheAdLive) {
    auto owner = std::make_unique<engine::Lifetime>();
    std::map<std::string, int> calls;
    bool insideACall = false;
    auto record = [&](const char* what) {
        return [&calls, &insideACall, what] { calls[what] += insideACall ? 1000 : 1; };
    };
    // The callbacks carry a watch on the owner, not the owner itself, so destroying the owner
    // later is enough to silence them.
    furrow::AdCallbacks callbacks{owner->watch(), record("loaded"), record("earned"), record("closed"),
                                  record("failed")};
    furrow::LocalAdProvider& s = service();
    s.loadDelay = GameFixture::kFrame / 4;  // due before the next frame ends

    insideACall = true;
    std::unique_ptr<furrow::Ad> ad = s.CreateAd(AdFormat::Rewarded, "unit", callbacks);
    ad->Load();
    ad->Show();  // not loaded yet: nothing
    insideACall = false;
    EXPECT_TRUE(calls.empty());
    game.RunFrame();
    EXPECT_EQ(calls, (std::map<std::string, int>{{"loaded", 1}}));

    // Starting the ad may not report anything by itself. "earned" and "closed" have to arrive from
    // the frames that follow, once each.
    insideACall = true;
    ad->Show();
    insideACall = false;
    EXPECT_EQ(s.showing(), AdFormat::Rewarded);
    game.RunSeconds(s.rewardedSeconds + 0.1f);
    EXPECT_EQ(calls, (std::map<std::string, int>{{"loaded", 1}, {"earned", 1}, {"closed", 1}}));
    ad->Show();
    EXPECT_FALSE(s.showing()) << "shown once, used up";

    // An ad dropped, or whose owner is gone, before it loads is heard of no more.
    ad = s.CreateAd(AdFormat::Interstitial, "unit", callbacks);
    ad->Load();
    ad.reset();
    // The load is due within a quarter of a frame, so three frames would bring any "loaded" call
    // that was still to come.
    game.RunFrames(3);
    ad = s.CreateAd(AdFormat::Interstitial, "unit", callbacks);
    ad->Load();
    // Here the ad object stays alive and only its owner goes, the opposite of the case before. The
    // count must still be the 1 from the first ad.
    owner.reset();
    game.RunFrames(3);
    EXPECT_EQ(calls["loaded"], 1);
}

// No icon and no tap come into it: the ad opens when its load is done. The first one runs out by
// itself, the second is closed by hand, and neither pays.
TEST_F(AdsTest, AnInterstitialShowsAsSoonAsItLoadsAndCloses) {
    const int money = game.game().money;
    ads().RequestInterstitial();
    ASSERT_TRUE(RunUntil([&] { return service().showing() == AdFormat::Interstitial; }, service().loadDelay + 1));
    EXPECT_EQ(service().interstitialCountdown->text, std::to_string(static_cast<int>(service().interstitialSeconds)));
    ASSERT_TRUE(RunUntil([&] { return !service().showing(); }, service().interstitialSeconds + 1))
        << "closes by itself";

    ads().RequestInterstitial();
    ASSERT_TRUE(RunUntil([&] { return service().showing().has_value(); }, service().loadDelay + 1));
    game.Tap("Interstitial Ad Close");
    EXPECT_FALSE(service().showing());
    EXPECT_EQ(game.game().money, money);
    EXPECT_FALSE(ads().rewardPanelOpen());
}

// Raises the reward flag directly, without an ad. The panel is not closed between rounds, so each
// raised flag must draw a new reward even while the panel is open.
TEST_F(AdsTest, TheRewardIsAlwaysAListedToolOrSeedBagOfOneOrTwo) {
    std::set<std::string> names;
    std::set<int> sums;
    // Enough rounds for each listed item and both sums to turn up. A much longer reward list would
    // need more of them for the size check below to stay dependable.
    for (int i = 0; i < 300; ++i) {
        ads().reward = true;
        game.RunFrame();
        const Tools* offered = ads().rewardItem;
        ASSERT_NE(offered, nullptr);
        ASSERT_NE(std::find(ads().rewardItemList.begin(), ads().rewardItemList.end(), offered),
                  ads().rewardItemList.end());
        ASSERT_TRUE(ads().randomSumReward == 1 || ads().randomSumReward == 2) << ads().randomSumReward;
        EXPECT_EQ(ads().itemNameText->text, offered->name);
        EXPECT_EQ(ads().sumText->text, std::to_string(ads().randomSumReward));
        EXPECT_EQ(ads().itemImage->sprite, offered->Icon);
        names.insert(offered->name);
        sums.insert(ads().randomSumReward);
    }
    EXPECT_EQ(names.size(), ads().rewardItemList.size()) << "every listed reward comes up";
    EXPECT_EQ(sums, (std::set<int>{1, 2}));
}

// The new game's bag: Hoe, Watering Can, Sickle, Hammer, Turnip Seeds (9), one empty slot.
TEST_F(AdsTest, CollectPutsTheRewardIntoTheBagByItsRules) {
    // In the refused case slot and count describe the Fishing Rod that fills slot 5, which must
    // stay there with its count of 0. Plain tools land with a count of 0 whatever the sum, while a
    // new seed bag starts with the sum as its stock.
    struct Case {
        const char* what;
        const char* reward;
        int sum;
        bool fillEmptySlot;  // with a Fishing Rod, so all six slots are taken
        int slot;            // where it lands (or the matching slot)
        int count;           // that slot's count afterwards
        bool collected;
    };
    const Case cases[] = {
        {"seeds the bag holds add to its stock", "Turnip Seeds", 2, false, 4, 20, true},
        {"a tool the bag holds adds nothing", "Hammer", 2, false, 3, 0, true},
        {"a new seed bag takes the empty slot", "Corn Seeds", 1, false, 5, 1, true},
        {"a new tool takes the empty slot", "Brush", 2, false, 5, 0, true},
        {"a full bag still takes seeds it holds", "Turnip Seeds", 1, true, 4, 19, true},
        {"a full bag refuses a new one", "Brush", 1, true, 5, 0, false},
    };
    // Copies, not references, because each case changes the bag and the next one has to start from
    // the new game's contents.
    const auto newGameSlots = bag().toolSlot;
    const auto newGameStock = bag().toolStock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops a reward that an earlier case left on offer, so the cases do not depend on their
        // order.
        ads().Discard();
        for (std::size_t i = 0; i < newGameSlots.size(); ++i) bag().SetToolSlot(i, newGameSlots[i], newGameStock[i]);
        if (c.fillEmptySlot) bag().SetToolSlot(5, &ToolNamed("Fishing Rod"), 0);
        const std::string before = bag().toolSlot[5] ? bag().toolSlot[5]->name : "";
        ads().intrestitialReady = true;  // as after a watched ad
        ads().reward = true;
        game.RunFrame();
        // Set only after the frame above, because opening the panel draws a reward of its own and
        // would overwrite these two values.
        ads().rewardItem = &ToolNamed(c.reward);
        ads().randomSumReward = c.sum;
        // Sounds, triggers and log lines from the setup are thrown away, so the checks below see
        // only what the tap on Collect caused.
        game.engine().mixer.DrainPlayed();
        game.game().uIAnimator->DrainTriggerLog();
        Log();

        game.Tap("Reward Collect");
        const auto log = Log();
        const auto triggers = game.game().uIAnimator->DrainTriggerLog();
        const std::size_t slot = static_cast<std::size_t>(c.slot);
        const furrow::StorageSaveData& mirrors = *furrow::StorageSaveData::buat.get();
        EXPECT_TRUE(Has(log, "Save Success!!")) << "saved in every case";
        EXPECT_EQ(ads().rewardPanelOpen(), !c.collected);
        EXPECT_EQ(Has(log, "Bag is Full"), !c.collected);
        EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "BagFull"), c.collected ? 0 : 1);
        EXPECT_EQ(ads().intrestitialReady, !c.collected) << "a collected reward starts the waiting time";
        EXPECT_EQ(bag().toolStock[slot], c.count);
        EXPECT_EQ(mirrors.bagToolsSum[slot], c.count);
        if (c.collected) {
            EXPECT_EQ(bag().toolSlot[slot]->name, c.reward);
            EXPECT_EQ(mirrors.bagToolsName[slot], c.reward);
            EXPECT_EQ(ads().rewardItem, nullptr);
            EXPECT_EQ(game.engine().mixer.DrainPlayed().size(), 1u) << "the equip sound";
        } else {
            EXPECT_EQ(bag().toolSlot[5]->name, before);
            EXPECT_NE(ads().rewardItem, nullptr) << "still on offer, to discard";
        }
    }
}

TEST_F(AdsTest, DiscardLosesTheRewardAndStartsTheWaitingTimeAgain) {
    WatchToTheEnd();
    const auto slots = bag().toolSlot;
    const auto stock = bag().toolStock;
    Log();
    game.Tap("Reward Discard");
    EXPECT_FALSE(ads().rewardPanelOpen());
    EXPECT_EQ(bag().toolSlot, slots);
    EXPECT_EQ(bag().toolStock, stock);
    EXPECT_FALSE(ads().intrestitialReady);

    // Stops one second before the full waiting time; the next 1.2 s goes about 0.2 s past it.
    game.RunSeconds(ads().timeIntrestitialShow - 1);
    EXPECT_FALSE(Has(Log(), "Load"));
    game.RunSeconds(1.2f);
    EXPECT_TRUE(Has(Log(), "Load")) << "the next offer after the waiting time";
}

// The banner takes a strip of its own at the top: no widget of the HUD lies under it,
// and a press on it stays on it.
TEST_F(AdsTest, TheBannerTakesItsOwnStripAtTheTop) {
    ASSERT_TRUE(RunUntil([&] { return service().bannerView->gameObject().activeSelf(); }, service().loadDelay + 1));
    engine::Scene& scene = game.scene();
    const engine::Rect banner = scene.ScreenRectOf(*service().bannerView);
    EXPECT_EQ(banner.y, 0);
    // The comparisons are strict, so rectangles that only share an edge do not overlap: a label
    // starting at y 50 is clear of a banner reaching from 0 to 50.
    auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    engine::GameObject& hud = game.game().uIController->gameObject();
    for (auto* element : scene.FindObjectsOfType<engine::UIElement>()) {
        bool inHud = false;
        // Climbs from the element through its parents, so a widget nested at any depth counts as
        // part of the HUD.
        for (engine::GameObject* o = &element->gameObject(); o; o = o->transform.parent) inHud |= o == &hud;
        // The HUD's own element is left out, since only the widgets inside it are of interest, and
        // so are widgets too faint to be seen.
        if (!inHud || element == hud.GetComponent<engine::UIElement>() || scene.EffectiveAlpha(*element) <= 0.001f)
            continue;
        EXPECT_FALSE(overlaps(scene.ScreenRectOf(*element), banner))
            << element->gameObject().name << " lies under the banner";
    }
    EXPECT_EQ(scene.UIElementAt(banner.Center()), service().bannerView);
}

}  // namespace
}  // namespace furrow_test
