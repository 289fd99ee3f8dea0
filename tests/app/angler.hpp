#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/interactive_game.hpp"

namespace furrow_test {

constexpr double kLongestTrip = 120;  // seconds; a trip this long means the game is stuck

// Three ways to play the reel: never touch it after the strike; hold it while the fish is
// above the hook's centre and let go while it is below, on the very frame (a tracking bot);
// or the same as a person does it, seeing the game a fifth of a second late and striking
// three tenths of a second after the bite shows.
enum class Player { NeverReels, FollowsTheFish, HumanLike };

constexpr double kHumanLag = 0.2;     // seconds from the screen to the finger
constexpr double kHumanStrike = 0.3;  // seconds from the "!" to the strike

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
        for (const char* line : {"tap Tutorial Close", "tap Farm House Door", "seconds 1", "tap Tool Box",
                                 "tap Storage Slot 2", "tap Storage Close", "tap Tool Slot 6", "tap House Exit",
                                 "seconds 1", "tap Lane To Forest", "seconds 1", "tap Path To Beach", "seconds 1"})
            Send(line);
    }

    std::string Send(const std::string& line) { return game_.Send(line); }

    nlohmann::json Fishing() {
        const nlohmann::json state = game_.State("fishing log panel");
        for (const auto& line : state["log"]) log_.push_back(line);
        nightShows_ = state["panel"] == "NextDay";
        return state["fishing"];
    }

    // Casts (the night screen may be in the way: then it tries again a second later),
    // waits for the bite and strikes with a tap on open water; returns false when no cast
    // or no bite came. A person strikes a moment after the bite shows; the others look
    // every sixth of a second and strike at once.
    bool CastAndStrike(Player player = Player::FollowsTheFish) {
        for (int tries = 0; !Fishing()["casting"]; ++tries) {
            if (tries == 30) return false;
            game_.WakeUp();
            Send("tap Fishing Spot");
            if (!Fishing()["casting"]) Send("seconds 1");
        }
        const bool human = player == Player::HumanLike;
        for (int waits = 0; !Fishing()["hook"]; ++waits) {
            if (waits == (human ? 2000 : 200)) return false;
            if (nightShows_) game_.WakeUp();         // the night fell while waiting
            Send(human ? "frames 1" : "frames 10");  // a bite lasts five seconds
        }
        if (human) Send("frames " + std::to_string(Frames(kHumanStrike)));
        Send("tap Fishing Reel Area");
        return Fishing()["hit"];
    }

    Trip Reel(Player player) {
        log_.clear();
        Trip trip;
        int frames = 2;  // the strike's press and release
        bool holding = false;
        std::vector<double> fishAboveHook;  // what each frame of the trip showed, for the late eye
        for (nlohmann::json fishing = Fishing(); fishing["casting"]; fishing = Fishing(), ++frames) {
            if (frames > kLongestTrip * game_.fps()) {
                ADD_FAILURE() << "a trip lasted over " << kLongestTrip << " s";
                return trip;
            }
            if (nightShows_) {  // the night fell mid-trip: a player reads it and taps it away
                if (game_.Tappable("Next Day Continue")) {
                    Send("tap Next Day Continue");
                    holding = false;  // the finger left the reel for it
                } else {
                    Send("frames 1");
                }
                continue;
            }
            fishAboveHook.push_back(fishing["fishPosition"].get<double>() - fishing["hookPosition"].get<double>());
            const std::size_t lag = player == Player::HumanLike ? static_cast<std::size_t>(Frames(kHumanLag)) : 0;
            const double seen = fishAboveHook[fishAboveHook.size() - 1 - std::min(lag, fishAboveHook.size() - 1)];
            const bool reel = player != Player::NeverReels && seen > 0;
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
    // The frames drawn in `seconds`.
    long Frames(double seconds) const { return std::lround(seconds * game_.fps()); }

    // Throws the first bag item away, to make room for the next cast. The night screen
    // hides the bag, also in the middle of the hold: then the drop is tried again once
    // the night is over.
    void DropTheCatch() {
        for (int tries = 0; tries < 30; ++tries) {
            game_.WakeUp();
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

    bool Tappable(const std::string& name) { return game_.Tappable(name); }

    furrow_test::InteractiveGame game_;
    std::vector<std::string> log_;
    bool nightShows_ = false;  // the night screen was up at the last look
};

}  // namespace furrow_test
