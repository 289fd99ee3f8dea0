#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace furrow {

// What the player chose for this machine. It lives in its own file beside the save
// (SettingsFile), never in the save record, so saves stay the same both ways.
struct PlayerSettings {
    static constexpr std::int32_t kVolumeStep = 10;  // percent per press
    static constexpr std::int32_t kFullVolume = 100;
    static constexpr std::int32_t kFullFrameRate = 60;
    static constexpr std::int32_t kBatteryFrameRate = 30;
    static constexpr std::array<std::int32_t, 2> kFrameRates{kFullFrameRate, kBatteryFrameRate};

    std::int32_t musicVolume = kFullVolume;    // percent, 0 (mute) to 100 in steps of 10
    std::int32_t effectsVolume = kFullVolume;  // percent, likewise
    bool fullScreen = false;                   // the whole desktop, letterboxed
    bool firstVisitPages = true;               // explain each place on the first visit
    // The labels' type, percent of its authored size: one of kTextSizes.
    static constexpr std::array<std::int32_t, 3> kTextSizes{100, 125, 150};
    std::int32_t textSize = kTextSizes[0];
    std::vector<std::string> firstVisitsSeen;  // location names whose page has been shown
    bool reducedMotion = false;                // moves land at once, short fades, no weather across the view
    std::int32_t frameRate = kFullFrameRate;   // frames drawn a second, 60 or 30; the game steps at 60 either way
    bool vibration = true;                     // a short buzz on a harvest, a catch, a bite and a refusal

    bool Seen(const std::string& location) const;
    bool operator==(const PlayerSettings&) const = default;
};

// Puts the volumes on the mixer's buses, the text size on every label, the window in or
// out of full screen, and the motion, frame rate and vibration into the engine.
void ApplySettings(const PlayerSettings& settings, engine::Engine& engine);

}  // namespace furrow
