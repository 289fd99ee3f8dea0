/*
 * Turns the command line into LaunchOptions, or into one error message. ParseLaunchOptions walks
 * the arguments once, checking each value as it is read, and tests how the options fit together
 * only after the walk, so their order on the line does not matter. The number helpers accept a
 * word only when all of it is a number, which lets ParseScreen build on them for its parts.
 */
#include "app/furrow/launch_options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/number_text.hpp"

namespace furrow {

const char* const kUsage =
    "usage: furrow [--data-dir DIR] [--seed N] [--dev] [--exit-after-first-frame] [--measure-seconds S]\n"
    "       furrow --help\n"
    "       furrow --headless [--data-dir DIR] [--seed N] [--fps F] [--screen WxH[@DPR]] [--tips] --script FILE|-\n"
    "       furrow --headless --interactive [--data-dir DIR] [--seed N] [--fps F] [--screen WxH[@DPR]] [--tips] "
    "--script -\n";

namespace {

// Both tests are needed: from_chars stops at the first character it cannot use, so "12x" parses as
// 12 with text left over. Empty text, a minus sign and a number too large for 64 bits are refused
// too.
bool ParseNumber(std::string_view text, std::uint64_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseNumber(std::string_view text, float& out) { return engine::ParseFloat(text, out); }

// A size that a screen can have: whole, positive and not absurd.
bool ParseSide(std::string_view text, float& out) {
    constexpr std::uint64_t kLargest = 16384;
    std::uint64_t n = 0;
    // Read as an integer first, so "844.5" is refused and the conversion to float below is exact.
    if (!ParseNumber(text, n) || n == 0 || n > kLargest) return false;
    out = static_cast<float>(n);
    return true;
}

}  // namespace

std::optional<engine::Screen> ParseScreen(std::string_view text) {
    engine::Screen screen;
    // The density is cut off first so that the rest is plain WxH. In "844x390@3" the @ is at 7,
    // giving ratio 3 and "844x390"; the x at 3 then gives 844 and 390. Without an @ the Screen's
    // default ratio stays.
    const std::size_t at = text.find('@');
    if (at != std::string_view::npos) {
        constexpr float kDensest = 8;
        // The finite test is needed for NaN, which passes both range comparisons because each of
        // them is false for it.
        if (!ParseNumber(text.substr(at + 1), screen.pixelRatio) || !std::isfinite(screen.pixelRatio) ||
            screen.pixelRatio <= 0 || screen.pixelRatio > kDensest)
            return std::nullopt;
        text = text.substr(0, at);
    }
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos || !ParseSide(text.substr(0, x), screen.width) ||
        !ParseSide(text.substr(x + 1), screen.height))
        return std::nullopt;
    return screen;
}

std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, std::string& error) {
    LaunchOptions options;
    bool screenGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            // Steps i past the value so the loop does not read it as an option. Whatever comes
            // next is taken, even a word starting with dashes.
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Returns at once, so later arguments and the combination checks cannot turn a plea
            // for help into an error.
            options.help = true;
            return options;
        }
        if (arg == "--headless") options.headless = true;
        else if (arg == "--dev") options.developer = true;
        else if (arg == "--interactive") options.interactive = true;
        else if (arg == "--exit-after-first-frame") options.exitAfterFirstFrame = true;
        else if (arg == "--tips") options.tips = true;
        else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            options.dataDir = v;
        } else if (arg == "--script") {
            if (!value(v)) return std::nullopt;
            options.script = v;
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, options.seed)) {
                error = "--seed takes a whole number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            // Lets the headless run tell a chosen seed, even one equal to the default, from none
            // at all.
            options.seedGiven = true;
        } else if (arg == "--fps") {
            if (!value(v)) return std::nullopt;
            // NaN would reach every timer and infinity would freeze them.
            if (!ParseNumber(v, options.fps) || !std::isfinite(options.fps) || options.fps <= 0) {
                error = "--fps takes a positive number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            const std::optional<engine::Screen> screen = ParseScreen(v);
            if (!screen) {
                error = "--screen takes WxH or WxH@DPR in CSS pixels (844x390@3), not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            options.screen = *screen;
            // Noted separately because options.screen has a value either way, and the check below
            // must know whether it was asked for.
            screenGiven = true;
        } else if (arg == "--measure-seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, options.measureSeconds) || !std::isfinite(options.measureSeconds) ||
                options.measureSeconds <= 0) {
                error = "--measure-seconds takes a positive number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // Only the variable's presence counts here, not its value.
    options.headlessRendering = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (options.headless && options.script.empty()) {
        error = "--headless needs --script FILE (or - for standard input)";
        return std::nullopt;
    }
    // The check above has already dealt with a headless run that has no script, so what is left
    // here is a missing --headless or a script read from a file.
    if (options.interactive && (!options.headless || options.script != "-")) {
        error = "--interactive goes with --headless --script - (commands come from standard input)";
        return std::nullopt;
    }
    if (!options.headless && !options.script.empty()) {
        error = "--script goes with --headless";
        return std::nullopt;
    }
    if (!options.headless && screenGiven) {
        error = "--screen goes with --headless (a window takes the shape it is given)";
        return std::nullopt;
    }
    if (!options.headless && options.tips) {
        error = "--tips goes with --headless (a player always has the first-visit pages)";
        return std::nullopt;
    }
    return options;
}

}  // namespace furrow
