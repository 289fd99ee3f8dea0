#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/ad_script.hpp"
#include "game/ads/local_ad_provider.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/tools.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow_test {

// The whole game with its offline ad service, past its tutorial (the waiting time stands
// still while it is read), and shortcuts to the moments of the ad cycle: the offer's
// waiting time cut short, and the ad watched to its end.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() { game.Tap("Tutorial Close"); }

    furrow::AdScript& ads() { return *furrow::AdScript::Buat(); }
    furrow::LocalAdProvider& service() { return *game.scene().FindObjectOfType<furrow::LocalAdProvider>(); }
    furrow::BagData& bag() { return *game.game().bagData; }
    bool IconShown() { return ads().adsIcon->activeSelf(); }

    std::vector<std::string> Log() { return game.output().Log(); }

    // Runs frames until `done` holds, at most `seconds` of them; false when it never did.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / GameFixture::kFrame) + 1; ++i) {
            if (done()) return true;
            game.RunFrame();
        }
        return done();
    }

    // The waiting time is cut to one frame, and the ad it requests loads.
    void OfferLoaded() {
        ads().timeIncrement = GameFixture::kFrame / 2;
        ASSERT_TRUE(RunUntil([&] { return IconShown(); }, service().loadDelay + 1));
    }
    // Starts the offered ad and sits through it; the reward panel opens.
    void WatchToTheEnd() {
        OfferLoaded();
        game.Tap("Ads Icon");
        ASSERT_TRUE(RunUntil([&] { return ads().rewardPanelOpen(); }, service().rewardedSeconds + 1));
    }

    GameFixture game;
};

}  // namespace furrow_test
