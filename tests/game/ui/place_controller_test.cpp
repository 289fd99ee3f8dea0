/*
 * Builds places from pairs of status and name, taps them and checks what each tap sets off. A
 * "Transfer" place only notes its destination and starts the HUD's fade; the location changes
 * later, when the fader calls back. A "Fungsi" place acts at once, by opening a storage or shop
 * panel, ending the day or filling the can. Opening a panel disables places until the HUD's back
 * event enables them again. Reading the trigger or sound log also empties it, so each check sees
 * only what came since the last one.
 */
#include "game/ui/place_controller.hpp"

#include <gtest/gtest.h>

#include <set>

#include "game/items/tools.hpp"

#include "engine/ui/scroll_list.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "tests/game/ui/place_fixture.hpp"

namespace furrow::test {
namespace {

using PlaceControllerTest = PlaceFixture;

TEST_F(PlaceControllerTest, ATransferTapRunsTheFadeWhichChangesLocationAtItsDarkPoint) {
    Build({{"Transfer", "Town"}, {"Transfer", "Farm"}});
    // The HUD's fade: "Fader" starts it and its dark frame calls the fader.
    hudAnimator->AddLayer("Idle");
    hudAnimator->AddState(0, {"Idle", 0, nullptr, {}, ""});
    // The event sits at 0.5 in a state of length 1 that returns to "Idle" by itself.
    hudAnimator->AddState(0, {"Fade", 1, nullptr, {{0.5f, [this] { fader->Fade(); }}}, "Idle"});
    hudAnimator->AddTransition(0, {"Idle", "Fade", "Fader", "", true});

    TapPlace(*places[0]);
    EXPECT_EQ(hudAnimator->DrainTriggerLog(), std::vector<std::string>{"Fader"});
    EXPECT_EQ(fader->names, "Town");
    EXPECT_TRUE(game->farmContent->activeSelf()) << "the swap waits for the dark point";

    // Past the event at 0.5 but before the end of the state, so the swap must come from the event
    // and not from the fade finishing.
    RunSeconds(0.6f);
    EXPECT_FALSE(game->farmContent->activeSelf());
    EXPECT_TRUE(game->townContent->activeSelf());

    // A place that is not interactable ignores the tap.
    places[1]->interactable = false;
    TapPlace(*places[1]);
    EXPECT_TRUE(hudAnimator->DrainTriggerLog().empty());
    // Still the first destination: the ignored tap must not write "Farm" here either.
    EXPECT_EQ(fader->names, "Town");
}

// One location name passed to Faded and the state expected after it. An empty shown matches no
// root, so nothing may be switched on.
struct LocationCase {
    const char* x;
    std::set<std::string> hidden;  // roots by field name
    const char* shown;
    bool indoor;
};

TEST_F(PlaceControllerTest, EachLocationHidesOnlyItsNeighboursAndShowsItself) {
    Build({{"Transfer", "Farm"}});
    // Runs parallel to Roots(): index i has to mean the same location in both, so change their
    // order only together.
    const char* names[] = {"house", "farm", "town", "forest", "beach", "cave", "chop", "barn", "shed"};
    const LocationCase cases[] = {
        {"Farm", {"house", "town", "forest", "chop", "barn", "shed"}, "farm", false},
        {"Town", {"farm"}, "town", false},
        {"Forest", {"farm", "cave", "beach"}, "forest", false},
        {"Beach", {"forest"}, "beach", false},
        {"Cave", {"forest"}, "cave", false},
        {"House", {"farm"}, "house", true},
        {"Chop", {"farm"}, "chop", true},
        {"Barn", {"farm"}, "barn", true},
        {"Shed", {}, "", false},  // no place leads to the shed
        {"farm", {}, "", false},  // names are exact
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.x);
        const auto roots = Roots();
        // Starts from the opposite of the wanted result: the root to be shown is off and all
        // others are on, so both showing and hiding become visible.
        for (std::size_t i = 0; i < roots.size(); ++i) (*roots[i])->SetActive(names[i] != std::string(c.shown));
        // Reset on each pass, or the true left by an interior would carry over into cases that do
        // not touch it.
        game->indoor = false;
        game->Faded(c.x);
        for (std::size_t i = 0; i < roots.size(); ++i) {
            // For "Forest" the forest is on, farm, cave and beach are off, and the other five must
            // stay on as they were set above.
            const bool expectShown = names[i] == std::string(c.shown) || !c.hidden.contains(names[i]);
            EXPECT_EQ((*roots[i])->activeSelf(), expectShown) << names[i];
        }
        EXPECT_EQ(game->indoor, c.indoor);
    }
}

TEST_F(PlaceControllerTest, InteriorsTintTheRoomAndPlayASoftDoorThatLeavesTheVolumeAlone) {
    Build({{"Transfer", "House"}, {"Transfer", "Farm"}});
    // An unusual volume, so that a door sound which overwrote it would be caught.
    SE->SetVolume(0.9f);
    game->houseContent->SetActive(false);  // the player is outside
    game->Faded("House");

    // Every listening place applies the change, but the door sounds once per entry.
    EXPECT_EQ(engine.mixer.DrainPlayed(), std::vector<std::string>{"door"});
    // The expected level is 0.5 * 0.08 = 0.04; the 0.9 set above does not enter into it.
    EXPECT_NEAR(MixedLevel(), 0.5f * 0.08f, 1e-5f);
    EXPECT_FLOAT_EQ(SE->volume(), 0.9f) << "later effects must not stay nearly silent";
    EXPECT_TRUE(game->indoor);
    EXPECT_NEAR(game->bgColor.r, 0.35f, 1e-6f);
    EXPECT_NEAR(game->bgColor.g, 0.49f, 1e-6f);
    EXPECT_NEAR(game->bgColor.b, 0.70f, 1e-6f);
    EXPECT_EQ(game->bgColor.a, 1.0f);

    RunFrame();
    EXPECT_EQ(game->bgController->color, game->bgColor) << "indoors the hub keeps the room's tint";

    // Back outside the picture takes the tint at once, before the hub's next frame.
    game->bgColor = {0.2f, 0.3f, 0.4f, 1};
    // No frame runs between this call and the colour check, so the change itself has to write the
    // picture's colour.
    game->Faded("Farm");
    EXPECT_FALSE(game->indoor);
    EXPECT_EQ(game->bgController->color, game->bgColor);
}

TEST_F(PlaceControllerTest, AStorageOpensItsPanelAndDisablesEveryPlaceUntilThePanelCloses) {
    const struct {
        const char* names;
        // The place's name and the HUD's storage type are not always equal: "Tools Box" opens
        // "Tool Box".
        const char* storageType;
    } storages[] = {{"Tools Box", "Tool Box"}, {"Shipping Box", "Shipping Box"}, {"Shelf", "Shelf"}};
    Build({{"Fungsi", "Tools Box"}, {"Fungsi", "Shipping Box"}, {"Fungsi", "Shelf"}, {"Transfer", "Town"}});
    // Collects each argument of the event, so comparing with a single true also rules out a second
    // call.
    std::vector<bool> opened;
    game->OnShowStorage.AddListener(hud->lifetime(), [&opened](bool on) { opened.push_back(on); });

    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(storages[i].names);
        TapPlace(*places[i]);
        EXPECT_EQ(hud->storageType, storages[i].storageType);
        EXPECT_EQ(opened, std::vector<bool>{true});
        EXPECT_EQ(engine.mixer.DrainPlayed(), std::vector<std::string>{"door"});
        // Louder than the door of an interior: 0.5 * 0.5 = 0.25, again with the source's own
        // volume left as it was.
        EXPECT_NEAR(MixedLevel(), 0.5f * 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(SE->volume(), 1.0f);
        // Opening a storage disables all four places, including the transfer that was not tapped.
        for (const PlaceController* place : places) EXPECT_FALSE(place->interactable);

        // While the panel is open the other places ignore taps.
        TapPlace(*places[3]);
        EXPECT_TRUE(hudAnimator->DrainTriggerLog().empty());

        hud->OnUIBack.Invoke();
        for (const PlaceController* place : places) EXPECT_TRUE(place->interactable);
        opened.clear();
    }

    // Closing a panel by OnShowStorage(false) does not enable anything; Back does.
    places[0]->interactable = false;
    game->OnShowStorage.Invoke(false);
    EXPECT_FALSE(places[0]->interactable);
    places[0]->Back();
    EXPECT_TRUE(places[0]->interactable);
}

// A shop opens the purchase panel on its own place at its full list height, and only the
// tapped shop stops taking taps until the panel closes.
TEST_F(PlaceControllerTest, AShopOpensItsOwnPanelAndDisablesOnlyItself) {
    Build({{"Fungsi", "General Store"}, {"Fungsi", "Carpenter"}, {"Fungsi", "Poultry"}});
    auto& list = engine.scenes.active()->CreateObject("List").AddComponent<engine::ScrollList>();
    list.raycastTarget = false;  // it only carries the height here; the taps are for the places
    std::vector<ShopContentController*> shops;
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto& shop = places[i]->gameObject().AddComponent<ShopContentController>();
        shop.SetEnabled(false);  // only its list is wired here, so it must not tick
        shop.contentRectTransform = &list;
        // Heights of 100, 200 and 300 differ, so using another shop's height would be noticed.
        shop.fullContentHeight = 100.0f * static_cast<float>(i + 1);
        shops.push_back(&shop);
    }
    std::vector<bool> opened;
    game->OnShowShop.AddListener(hud->lifetime(), [&opened](bool on) { opened.push_back(on); });

    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i]->names);
        // Matches none of the shops' heights, so the right value below can only have been written
        // by this tap.
        list.contentHeight = 5;
        TapPlace(*places[i]);
        EXPECT_EQ(hud->shopType, places[i]->names);
        EXPECT_EQ(hud->shopContentController, shops[i]);
        EXPECT_FLOAT_EQ(list.contentHeight, shops[i]->fullContentHeight);
        EXPECT_EQ(opened, std::vector<bool>{true});
        // The comparison on the right is false only for the tapped place, so that one must be
        // disabled and the others enabled.
        for (const PlaceController* place : places) EXPECT_EQ(place->interactable, place != places[i]);
        // Without this the shop of this pass would still be disabled in the next one and fail the
        // check above.
        hud->OnUIBack.Invoke();
        opened.clear();
    }
}

TEST_F(PlaceControllerTest, TheBedEndsTheDayAtAnyHour) {
    Build({{"Fungsi", "Bed"}});
    game->timeHour = 11;
    // The music must be playing beforehand, or its silence after the tap would prove nothing.
    ASSERT_TRUE(music->audioSource->isPlaying());
    TapPlace(*places[0]);
    EXPECT_FALSE(music->audioSource->isPlaying());
    EXPECT_EQ(hudAnimator->DrainTriggerLog(), std::vector<std::string>{"NextDay"});
    // Unlike a storage or shop, the bed opens no panel and stays ready for taps.
    EXPECT_TRUE(places[0]->interactable);
}

TEST_F(PlaceControllerTest, ThePoolFillsTheCanInHand) {
    Build({{"Fungsi", "Pool"}});
    Tools can;
    can.name = "Watering Can";
    // Starts empty, so any water afterwards came from the tap; the exact amount is left open.
    can.waterStock = 0;
    game->toolEquip = &can;
    TapPlace(*places[0]);
    EXPECT_GT(can.waterStock, 0);
    EXPECT_TRUE(places[0]->interactable);
}

TEST_F(PlaceControllerTest, UnknownFunctionsAndStatusesDoNothing) {
    // Two function names without an action, an unknown status with a valid destination, and "bed"
    // in lower case, since names must match exactly.
    Build({{"Fungsi", "Fountain"}, {"Fungsi", "Fishing"}, {"Teleport", "Town"}, {"Fungsi", "bed"}});
    for (PlaceController* place : places) TapPlace(*place);
    // Checks each trace a known place could leave: triggers, sounds, a destination, stopped music
    // and disabled places.
    EXPECT_TRUE(hudAnimator->DrainTriggerLog().empty());
    EXPECT_TRUE(engine.mixer.DrainPlayed().empty());
    EXPECT_TRUE(fader->names.empty());
    EXPECT_TRUE(music->audioSource->isPlaying());
    for (const PlaceController* place : places) EXPECT_TRUE(place->interactable);
}

}  // namespace
}  // namespace furrow::test
