// How much skill the reeling game takes, measured the way a player meets it: a program
// plays the headless game through its interactive answers, on a new game, cast after cast,
// reading the fish and the hook from `state` every frame. The game steps at 60 Hz whatever
// it draws at, so the reel must ask the same of a player on a 30, 60 or 120 Hz screen. Three
// players: one strikes and never touches the reel; a tracking bot holds the reel while the
// fish is above the hook's centre and lets go while it is below; a person plays the same
// way but sees the game a fifth of a second late. Each plays two hundred casts at 60 and
// fifty more at 30 and at 120. Each test entry fishes a batch
// of casts in a game of its own (the fish and the hook carry over from trip to trip); the
// batches of one player make 200 casts in all, and each batch is held to the bounds (so
// the 200 together are too: the median of the whole lies between the batches' medians).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/angler.hpp"

namespace {

constexpr int kCastsPerBatch = 50;

using furrow_test::Angler;
using furrow_test::Player;
using furrow_test::Trip;

struct Batch {
    Player player;
    std::uint64_t seed;
    int fps = furrow_test::InteractiveGame::kFps;  // frames drawn a second
};

// What each player must land at least (or, never touching the reel, at most).
struct Bounds {
    const char* name;
    double least;
    double most;
};

Bounds BoundsOf(Player player) {
    switch (player) {
        case Player::NeverReels:
            return {"never reels", 0, 0.10};
        case Player::FollowsTheFish:
            return {"tracking bot", 0.70, 1};
        case Player::HumanLike:
            return {"plays like a person", 0.60, 1};
    }
    return {"", 0, 0};
}

std::string EntryName(Player player) {
    switch (player) {
        case Player::NeverReels:
            return "NeverReels";
        case Player::FollowsTheFish:
            return "FollowsTheFish";
        case Player::HumanLike:
            return "HumanLike";
    }
    return "";
}

class ReelingSkillTest : public ::testing::TestWithParam<Batch> {};

TEST_P(ReelingSkillTest, LandsWhatTheDesignAsksOfThePlayer) {
    const Batch batch = GetParam();
    const Bounds bounds = BoundsOf(batch.player);
    Angler angler(batch.seed, EntryName(batch.player) + std::to_string(batch.seed) + "-" + std::to_string(batch.fps), 0,
                  batch.fps);
    int landed = 0;
    std::vector<double> landingTimes;
    for (int cast = 0; cast < kCastsPerBatch; ++cast) {
        ASSERT_TRUE(angler.CastAndStrike(batch.player)) << "cast " << cast;
        const Trip trip = angler.Reel(batch.player);
        if (HasFailure()) return;
        if (!trip.landed) continue;
        angler.DropTheCatch();  // the bag has three item slots; the next cast needs one
        ++landed;
        landingTimes.push_back(trip.seconds);
    }
    const double share = static_cast<double>(landed) / kCastsPerBatch;
    std::sort(landingTimes.begin(), landingTimes.end());
    const double median = landingTimes.empty() ? 0 : landingTimes[landingTimes.size() / 2];
    std::printf("%s, seed %llu, %d Hz: landed %d of %d casts (%.0f%%), median strike to landing %.2f s\n", bounds.name,
                static_cast<unsigned long long>(batch.seed), batch.fps, landed, kCastsPerBatch, 100 * share, median);
    EXPECT_GE(share, bounds.least);
    EXPECT_LE(share, bounds.most);
    if (batch.player == Player::NeverReels) return;
    // A reel is a game, not a blink, even for the bot; and not a chore for a person.
    EXPECT_GE(median, batch.player == Player::HumanLike ? 4.0 : 2.0);
    EXPECT_LE(median, batch.player == Player::HumanLike ? 25.0 : 15.0);
}

// Four batches of 50 casts per player at 60 Hz: 200 each, and one batch of each player
// at 30 and at 120 Hz, in entries that can run side by side.
INSTANTIATE_TEST_SUITE_P(TwoHundredCasts, ReelingSkillTest,
                         ::testing::Values(Batch{Player::NeverReels, 11}, Batch{Player::NeverReels, 12},
                                           Batch{Player::NeverReels, 13}, Batch{Player::NeverReels, 14},
                                           Batch{Player::FollowsTheFish, 11}, Batch{Player::FollowsTheFish, 12},
                                           Batch{Player::FollowsTheFish, 13}, Batch{Player::FollowsTheFish, 14},
                                           Batch{Player::HumanLike, 11}, Batch{Player::HumanLike, 12},
                                           Batch{Player::HumanLike, 13}, Batch{Player::HumanLike, 14},
                                           Batch{Player::NeverReels, 15, 30}, Batch{Player::FollowsTheFish, 15, 30},
                                           Batch{Player::HumanLike, 15, 30}, Batch{Player::NeverReels, 16, 120},
                                           Batch{Player::FollowsTheFish, 16, 120}, Batch{Player::HumanLike, 16, 120}),
                         [](const auto& info) {
                             return EntryName(info.param.player) + "Seed" + std::to_string(info.param.seed) + "At" +
                                    std::to_string(info.param.fps) + "Hz";
                         });

}  // namespace
