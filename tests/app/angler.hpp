#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/interactive_game.hpp"

namespace furrow_test {

constexpr double kLongestTrip = 120;  // seconds; a trip this long means the game is stuck

// Two ways to play the reel: never touch it after the strike, or hold it while the fish is
// above the hook's centre and let go while it is below.
enum class Player { NeverReels, FollowsTheFish };

struct Trip {
    bool landed = false;
    double seconds = 0;  // from the strike to the end of the trip
};

// A new game, drawn at `fps`, whose player reads the tutorial for `readingSeconds`, takes
// the rod from the tool box and walks to the beach.
class Angler {
public:
    Angler(std::uint64_t seed, const std::string& name, double readingSeconds = 0, int fps = InteractiveGame::kFps)
        : game_(seed, name, fps) {
        if (readingSeconds > 0) Send("seconds " + std::to_string(readingSeconds));
        for (const char* line : {"tap Tutorial Close", "tap Farm House Door", "seconds 1", "tap Tool Box", "tap Storage Slot 2",
                                 "tap Storage Close", "tap Tool Slot 6", "tap House Exit", "seconds 1", "tap Lane To Forest",
                                 "seconds 1", "tap Path To Beach", "seconds 1"})
            Send(line);
    }

    std::string Send(const std::string& line) { return game_.Send(line); }

    nlohmann::json Fishing() {
        const nlohmann::json state = game_.State("fishing log");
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
            if (frames > kLongestTrip * game_.fps()) {
                ADD_FAILURE() << "a trip lasted over " << kLongestTrip << " s";
                return trip;
            }
            const bool reel = player == Player::FollowsTheFish &&
                              fishing["fishPosition"].get<double>() > fishing["hookPosition"].get<double>();
            if (reel == holding) Send("frames 1");
            else Send(reel ? "press Reel Button" : "release");
            holding = reel;
        }
        if (holding) Send("release");
        trip.seconds = static_cast<double>(frames) / game_.fps();
        trip.landed = std::find(log_.begin(), log_.end(), "YOU CAUGHT THE FISH!!!") != log_.end();
        return trip;
    }

    InteractiveGame& game() { return game_; }

    // Throws the first bag item away, to make room for the next cast. The night screen
    // hides the bag, also in the middle of the hold: then the drop is tried again once
    // the night is over.
    void DropTheCatch() {
        for (int tries = 0; tries < 30; ++tries) {
            if (!Tappable("Item Slot 1")) {
                Send("seconds 1");
                continue;
            }
            for (const char* line : {"press Item Slot 1", "seconds 0.6", "release"}) Send(line);
            if (Tappable("Item Slot 1 Delete")) {
                Send("tap Item Slot 1 Delete");
                return;
            }
            Send("seconds 1");
        }
        ADD_FAILURE() << "the catch could not be thrown away";
    }

    bool Tappable(const std::string& name) {
        std::istringstream objects(Send("objects"));
        for (std::string line; std::getline(objects, line);)
            if (line == name) return true;
        return false;
    }

    furrow_test::InteractiveGame game_;
    std::vector<std::string> log_;
};

}  // namespace furrow_test
