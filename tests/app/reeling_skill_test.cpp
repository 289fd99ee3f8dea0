// How much skill the reeling game takes, measured the way a player meets it: a program
// plays the headless game through its interactive answers at 60 frames a second, on a new
// game, cast after cast, reading the fish and the hook from `state` every frame. Two
// players: one strikes and never touches the reel, the other holds the reel while the fish
// is above the hook's centre and lets go while it is below. Each test entry fishes a batch
// of casts in a game of its own (the fish and the hook carry over from trip to trip); the
// batches of one player make 200 casts in all, and each batch is held to the bounds (so
// the 200 together are too: the median of the whole lies between the batches' medians).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/furrow/headless_driver.hpp"

namespace {

constexpr int kFps = 60;
constexpr int kCastsPerBatch = 50;
constexpr int kLongestTrip = 120 * kFps;  // frames; a trip this long means the game is stuck

enum class Player { NeverReels, FollowsTheFish };

struct Batch {
    Player player;
    std::uint64_t seed;
};

struct Trip {
    bool landed = false;
    double seconds = 0;  // from the strike to the end of the trip
};

// One game on the beach with the rod in hand, driven line by line as a program on the
// other end of `--interactive` would.
class Angler {
public:
    Angler(std::uint64_t seed, const std::string& name) {
        furrow::LaunchOptions options;
        options.headless = true;
        options.interactive = true;
        options.script = "-";
        options.seed = seed;
        options.seedGiven = true;
        options.fps = kFps;
        options.dataDir = (std::filesystem::path(::testing::TempDir()) / ("furrow-reeling-" + name)).string();
        std::filesystem::remove_all(options.dataDir);
        driver_ = std::make_unique<furrow::HeadlessDriver>(options);
        driver_->Launch();
        for (const char* line : {"tap Tutorial Close", "tap Farm House Door", "seconds 1", "tap Tool Box", "tap Storage Slot 2",
                                 "tap Storage Close", "tap Tool Slot 6", "tap House Exit", "seconds 1", "tap Lane To Forest",
                                 "seconds 1", "tap Path To Beach", "seconds 1"})
            Send(line);
    }

    // Sends one line; returns what it printed before its `ok`.
    std::string Send(const std::string& line) {
        const std::string answer = driver_->Answer(line);
        const std::size_t last = answer.rfind('\n', answer.size() - 2);
        const std::string outcome = answer.substr(last == std::string::npos ? 0 : last + 1);
        EXPECT_EQ(outcome, "ok\n") << "for \"" << line << "\"";
        return answer.substr(0, answer.size() - outcome.size());
    }

    nlohmann::json Fishing() {
        const nlohmann::json state = nlohmann::json::parse(Send("state fishing log"));
        for (const auto& line : state["log"]) log_.push_back(line);
        return state["fishing"];
    }

    // Casts (the night screen may be in the way: then it tries again a second later),
    // waits for the bite and strikes with a tap on open water; returns false when no cast
    // or no bite came.
    bool CastAndStrike() {
        for (int tries = 0; !Fishing()["casting"]; ++tries) {
            if (tries == 30) return false;
            Send("tap Fishing Spot");
            if (!Fishing()["casting"]) Send("seconds 1");
        }
        for (int waits = 0; !Fishing()["hook"]; ++waits) {
            if (waits == 200) return false;
            Send("frames 10");  // a bite lasts five seconds
        }
        Send("tap Fishing Reel Area");
        return Fishing()["hit"];
    }

    Trip Reel(Player player) {
        log_.clear();
        Trip trip;
        int frames = 2;  // the strike's press and release
        bool holding = false;
        for (nlohmann::json fishing = Fishing(); fishing["casting"]; fishing = Fishing(), ++frames) {
            if (frames > kLongestTrip) {
                ADD_FAILURE() << "a trip lasted over " << kLongestTrip / kFps << " s";
                return trip;
            }
            const bool reel = player == Player::FollowsTheFish &&
                              fishing["fishPosition"].get<double>() > fishing["hookPosition"].get<double>();
            if (reel == holding) Send("frames 1");
            else Send(reel ? "press Reel Button" : "release");
            holding = reel;
        }
        if (holding) Send("release");
        trip.seconds = static_cast<double>(frames) / kFps;
        trip.landed = std::find(log_.begin(), log_.end(), "YOU CAUGHT THE FISH!!!") != log_.end();
        if (trip.landed) DropTheCatch();
        return trip;
    }

private:
    // The bag has three item slots; the catch goes so that the next cast has room.
    void DropTheCatch() {
        for (const char* line : {"press Item Slot 1", "seconds 0.6", "release", "tap Item Slot 1 Delete"}) Send(line);
    }

    std::unique_ptr<furrow::HeadlessDriver> driver_;
    std::vector<std::string> log_;
};

class ReelingSkillTest : public ::testing::TestWithParam<Batch> {};

TEST_P(ReelingSkillTest, LandsWhatTheDesignAsksOfThePlayer) {
    const Batch batch = GetParam();
    const bool skilled = batch.player == Player::FollowsTheFish;
    Angler angler(batch.seed, (skilled ? "follows-" : "never-") + std::to_string(batch.seed));
    int landed = 0;
    std::vector<double> landingTimes;
    for (int cast = 0; cast < kCastsPerBatch; ++cast) {
        ASSERT_TRUE(angler.CastAndStrike()) << "cast " << cast;
        const Trip trip = angler.Reel(batch.player);
        if (HasFailure()) return;
        if (!trip.landed) continue;
        ++landed;
        landingTimes.push_back(trip.seconds);
    }
    const double share = static_cast<double>(landed) / kCastsPerBatch;
    std::sort(landingTimes.begin(), landingTimes.end());
    const double median = landingTimes.empty() ? 0 : landingTimes[landingTimes.size() / 2];
    std::printf("%s, seed %llu: landed %d of %d casts, median strike to landing %.2f s\n",
                skilled ? "follows the fish" : "never reels", static_cast<unsigned long long>(batch.seed), landed,
                kCastsPerBatch, median);
    if (!skilled) {
        EXPECT_LE(share, 0.10);
        return;
    }
    EXPECT_GE(share, 0.70);
    EXPECT_GE(median, 4.0);
    EXPECT_LE(median, 15.0);
}

// Four batches of 50 casts per player: 200 each, in entries that can run side by side.
INSTANTIATE_TEST_SUITE_P(TwoHundredCasts, ReelingSkillTest,
                         ::testing::Values(Batch{Player::NeverReels, 11}, Batch{Player::NeverReels, 12},
                                           Batch{Player::NeverReels, 13}, Batch{Player::NeverReels, 14},
                                           Batch{Player::FollowsTheFish, 11}, Batch{Player::FollowsTheFish, 12},
                                           Batch{Player::FollowsTheFish, 13}, Batch{Player::FollowsTheFish, 14}),
                         [](const auto& info) {
                             return std::string(info.param.player == Player::FollowsTheFish ? "FollowsTheFish" : "NeverReels") +
                                    "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
