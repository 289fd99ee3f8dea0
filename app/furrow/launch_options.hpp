#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>

#include "engine/screen.hpp"

namespace furrow {

// What the command line asked for.
struct LaunchOptions {
    bool help = false;  // print the usage and stop; the rest of the line is not read
    bool headless = false;
    std::string dataDir;  // empty: the platform's own save folder
    std::uint64_t seed = 0;
    bool seedGiven = false;
    float fps = 60;
    // The screen a headless run is laid out for (--screen WxH[@DPR]), in CSS pixels.
    engine::Screen screen;
    std::string script;        // file, or "-" for standard input
    bool interactive = false;  // answer each command from standard input before reading the next
    bool developer = false;
    bool exitAfterFirstFrame = false;
    // For the benchmark: after three seconds of warm-up, this many seconds of the game in its
    // window are measured (frames drawn, processor time), printed, and the game quits.
    float measureSeconds = 0;
    // Headless runs walk through places without the first-visit pages unless asked.
    bool tips = false;
    // Headless runs really draw (so that screenshots work) when a video driver is named
    // in the environment, e.g. SDL_VIDEODRIVER=offscreen.
    bool headlessRendering = false;
};

// "WxH" or "WxH@DPR" (844x390@3): a screen's CSS size and pixel ratio, or nothing.
std::optional<engine::Screen> ParseScreen(std::string_view text);

// Parses argv; on a bad command line returns nothing and fills `error`.
std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, std::string& error);

extern const char* const kUsage;

}  // namespace furrow
