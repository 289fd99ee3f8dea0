// How much skill the reeling game takes, measured the way a player meets it: a program
// plays the headless game through its interactive answers, on a new game, cast after cast,
// reading the fish and the hook from `state` every frame. The game steps at 60 Hz whatever
// it draws at, so the reel must ask the same of a player on a 30, 60 or 120 Hz screen; two
// hundred casts per player are played at 60, and fifty more at each of the others. Two
// players: one strikes and never touches the reel, the other holds the reel while the fish
// is above the hook's centre and lets go while it is below. Each test entry fishes a batch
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

class ReelingSkillTest : public ::testing::TestWithParam<Batch> {};

TEST_P(ReelingSkillTest, LandsWhatTheDesignAsksOfThePlayer) {
    const Batch batch = GetParam();
    const bool skilled = batch.player == Player::FollowsTheFish;
    Angler angler(batch.seed, (skilled ? "follows-" : "never-") + std::to_string(batch.seed) + "-" + std::to_string(batch.fps),
                  0, batch.fps);
    int landed = 0;
    std::vector<double> landingTimes;
    for (int cast = 0; cast < kCastsPerBatch; ++cast) {
        ASSERT_TRUE(angler.CastAndStrike()) << "cast " << cast;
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
    std::printf("%s, seed %llu, %d Hz: landed %d of %d casts, median strike to landing %.2f s\n",
                skilled ? "follows the fish" : "never reels", static_cast<unsigned long long>(batch.seed), batch.fps,
                landed, kCastsPerBatch, median);
    if (!skilled) {
        EXPECT_LE(share, 0.10);
        return;
    }
    EXPECT_GE(share, 0.70);
    EXPECT_GE(median, 4.0);
    EXPECT_LE(median, 15.0);
}

// Four batches of 50 casts per player at 60 Hz: 200 each, and one batch each at 30 and
// 120 Hz, in entries that can run side by side.
INSTANTIATE_TEST_SUITE_P(TwoHundredCasts, ReelingSkillTest,
                         ::testing::Values(Batch{Player::NeverReels, 11}, Batch{Player::NeverReels, 12},
                                           Batch{Player::NeverReels, 13}, Batch{Player::NeverReels, 14},
                                           Batch{Player::FollowsTheFish, 11}, Batch{Player::FollowsTheFish, 12},
                                           Batch{Player::FollowsTheFish, 13}, Batch{Player::FollowsTheFish, 14},
                                           Batch{Player::NeverReels, 15, 30}, Batch{Player::FollowsTheFish, 15, 30},
                                           Batch{Player::NeverReels, 16, 120}, Batch{Player::FollowsTheFish, 16, 120}),
                         [](const auto& info) {
                             return std::string(info.param.player == Player::FollowsTheFish ? "FollowsTheFish" : "NeverReels") +
                                    "Seed" + std::to_string(info.param.seed) + "At" + std::to_string(info.param.fps) + "Hz";
                         });

}  // namespace
