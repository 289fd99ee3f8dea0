#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/lifetime.hpp"
#include "game/activities/fishing_mini_game.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/scene/fishing_values.hpp"
#include "game/ui/place_controller.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow::test {

using furrow_test::Has;

// A new game standing on the beach with the fishing rod in hand, the tutorial closed.
// It records what OnFishing reports and gives the rod, the reeling game and the spot.
class FishingFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = furrow_test::GameFixture::kFrame;

    FishingFixture() {
        run.Tap("Tutorial Close");
        game().Faded("Forest");
        game().Faded("Beach");
        engine::Scene& scene = run.scene();
        rod = scene.FindObjectsOfType<FishingRodController>(true).front();
        reel = scene.FindObjectsOfType<FishingMiniGame>(true).front();
        for (PlaceController* place : scene.FindObjectsOfType<PlaceController>(true))
            if (place->names == "Fishing") spot = place;
        hud = game().uIController;
        contentTuning = {{},
                         reel->timerMultiplicator,
                         reel->smoothMotion,
                         reel->hookSize,
                         reel->hookPower,
                         reel->hookPullPower,
                         reel->hookGravityPower,
                         reel->hookProgressDegradationPower};
        UseDefaultTuning();
        game().OnFishing.AddListener(listening_, [this](bool on) { fishingEvents.push_back(on); });
        Hold("Fishing Rod");
        Drain();
    }

    // The reeling game's rules are stated for the component's own defaults; the content
    // file tunes them for play, which the reeling-skill measurement covers.
    void UseDefaultTuning() { SetTuning(FishingMiniGame{}); }
    // Back to the tuning the content file gives, for what a player feels of it.
    void UseContentTuning() { SetTuning(contentTuning); }
    // The reeling values of the component's defaults or of the content, which name them alike.
    template <class Tuning>
    void SetTuning(const Tuning& from) {
        reel->timerMultiplicator = from.timerMultiplicator;
        reel->smoothMotion = from.smoothMotion;
        reel->hookSize = from.hookSize;
        reel->hookPower = from.hookPower;
        reel->hookPullPower = from.hookPullPower;
        reel->hookGravityPower = from.hookGravityPower;
        reel->hookProgressDegradationPower = from.hookProgressDegradationPower;
    }
    GameManager& game() { return run.game(); }
    BagData& bag() { return *game().bagData; }

    // Puts the named tool in hand, or empties the hand for "".
    void Hold(const std::string& tool) {
        game().toolEquip = nullptr;
        for (Tools* t : ItemToolDataBase::buat->tools)
            if (t->name == tool) game().toolEquip = t;
    }
    Item& ItemNamed(const std::string& name) {
        for (Item* item : ItemToolDataBase::buat->items)
            if (item->name == name) return *item;
        ADD_FAILURE() << "no item " << name;
        return *ItemToolDataBase::buat->items.front();
    }
    void FillBag() {
        while (std::find(bag().itemSlot.begin(), bag().itemSlot.end(), nullptr) != bag().itemSlot.end())
            bag().AddItem(ItemNamed("Turnip"));
    }

    bool Fishing() const { return rod->gameObject().activeSelf(); }
    void Cast() { run.Tap("Fishing Spot"); }
    // A point on the reel area away from its buttons: a press there reaches no widget and no place.
    static engine::Vec2 OpenWater() { return {400, 420}; }

    // Casts, waits for the bite and strikes at once.
    void StrikeFirstBite() {
        Cast();
        while (!rod->hook) run.RunFrame();
        run.TapAt(OpenWater());
        ASSERT_TRUE(rod->hit);
    }
    // Casts and strikes at once, before the reeling game's first frame.
    void StartReeling() {
        spot->Fishing(0);
        rod->Hit(true);
    }
    // The fish resting at `fishAt` and staying there; the hook still at `hookAt`.
    void Park(float fishAt, float hookAt) {
        reel->fishPosition = reel->fishDestination = fishAt;
        reel->fishSpeed = 0;
        reel->fishTimer = 1000;
        reel->hookPosition = hookAt;
        reel->hookPullVelocity = 0;
    }
    // Frames until fishing ends (at most `limit` seconds); the seconds they took.
    float SecondsUntilOver(float limit = 20) {
        int frames = 0;
        while (Fishing() && frames * kFrame < limit) {
            run.RunFrame();
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }

    // Forgets the triggers, sounds, log lines and events so far.
    void Drain() {
        run.output().Drain();
        fishingEvents.clear();
    }
    std::vector<std::string> Triggers() { return run.output().Triggers(); }
    std::vector<std::string> Logged() { return run.output().Log(); }

    furrow_test::GameFixture run;
    FishingRodController* rod = nullptr;
    FishingMiniGame* reel = nullptr;
    PlaceController* spot = nullptr;
    UIController* hud = nullptr;
    std::vector<bool> fishingEvents;
    FishingValues contentTuning;  // the reeling values the content file set

private:
    engine::Lifetime listening_;
};

}  // namespace furrow::test
