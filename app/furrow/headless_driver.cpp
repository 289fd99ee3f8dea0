/*
 * Plays the game from text commands. Run takes a whole script, while RunInteractive and Answer
 * take one line at a time; both end in RunBlock, which unrolls repeats and hands each command
 * through Attempt to Execute. Commands act by setting the scripted platform's pointer or keys and
 * then running frames of a fixed length, and they look at the game through the state report.
 * Launch has to come first, since it creates the app_ and platform_ the commands use. Faults
 * travel as LineFailure, which carries the script line and the exit status, and printing goes
 * through out_, which Reply redirects to collect an answer.
 */
#include "app/furrow/headless_driver.hpp"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/furrow/asset_folder.hpp"
#include "app/furrow/game_app.hpp"
#include "app/furrow/state_report.hpp"
#include "app/furrow/tappable_objects.hpp"
#include "engine/engine.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/platform/scripted_platform.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "engine/words.hpp"

namespace furrow {
namespace {

// A fault in the script itself (exit 2), and an `expect` that did not hold (exit 1);
// both are printed with the line they came from.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A type of its own because Attempt chooses the exit status by the type it catches.
struct ExpectationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Either fault, or the game's own, tied to the line it came from and the exit status it earns.
struct LineFailure : std::runtime_error {
    LineFailure(int line, int status, const std::string& message)
        : std::runtime_error(message), line(line), status(status) {}
    int line;
    int status;
};

// The rest of the line after the first `skip` words, for arguments with spaces.
std::string RestAfter(const std::string& line, int skip) {
    // Each pass steps over blanks and then over one word. RestAfter("tap Old Barn", 1) stops at
    // index 3, finds the rest at 4 and returns "Old Barn"; a line with no more words gives an
    // empty string.
    std::size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    const std::size_t start = line.find_first_not_of(" \t", pos);
    if (start == std::string::npos) return "";
    // Dropping the carriage return as well lets a script with Windows line ends name the same
    // objects.
    const std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

double Number(const std::string& word, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The first test catches text with no number at its start, the second anything left over after
    // it, as in "3x".
    if (end == word.c_str() || *end != '\0')
        throw ScriptError(std::string(what) + " must be a number, not \"" + word + "\"");
    return value;
}

// How many times a `repeat` runs its block: a whole number, zero or more.
long RepeatCount(const std::vector<std::string>& words) {
    if (words.size() < 2) throw ScriptError("usage: repeat N ... end");
    const double times = Number(words[1], "N");
    // 2.5 is refused because its floor is 2, while 0 is allowed and skips the block.
    if (times < 0 || times != std::floor(times))
        throw ScriptError("repeat N takes a whole number of times, not \"" + words[1] + "\"");
    return static_cast<long>(times);
}

// Removes the folder (if one is named) when it goes out of scope, whatever the run ended with.
struct ScratchFolderRemover {
    std::string folder;
    ~ScratchFolderRemover() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

std::string MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "furrow-headless-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so the pattern
    // must be writable and holds the finished path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch data folder");
    return pattern;
}

}  // namespace

int RunHeadless(const LaunchOptions& options) {
    LaunchOptions resolved = options;
    // A script never plays on the player's own save unless told to: it plays in a
    // scratch folder, which goes once the run (and its last save) is over.
    if (resolved.dataDir.empty()) resolved.dataDir = MakeScratchFolder();
    // Looks at the caller's options, not the resolved ones, so a folder the user named gets an
    // empty entry here and is left alone. The driver is a temporary inside the return statements
    // below, so it is destroyed, and its game closed, before this local removes the folder.
    const ScratchFolderRemover remover{options.dataDir.empty() ? resolved.dataDir : std::string()};
    if (options.interactive) return HeadlessDriver(std::move(resolved)).RunInteractive(std::cin, std::cout);
    std::string script;
    if (options.script == "-") {
        // Standard input is read to its end before the game starts, so the script is known whole.
        std::ostringstream in;
        in << std::cin.rdbuf();
        script = in.str();
    } else {
        engine::DiskFileSystem files("", "");
        auto text = files.ReadFile(options.script);
        if (!text) {
            std::fprintf(stderr, "furrow: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        script = std::move(*text);
    }
    return HeadlessDriver(std::move(resolved)).Run(script);
}

// Only stores the options; the game does not exist until Launch.
HeadlessDriver::HeadlessDriver(LaunchOptions options) : options_(std::move(options)), out_(&std::cout) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
HeadlessDriver::~HeadlessDriver() = default;

nlohmann::json HeadlessDriver::Report(const std::vector<std::string>& keys) {
    // Gathers what has happened up to now before the report is built. Nothing is forgotten here,
    // so an expect leaves the happenings in place for a later state command.
    happenings_.CollectFrom(app_->engine());
    nlohmann::json state = BuildStateReport(app_->engine(), keys);
    happenings_.WriteTo(state, keys);
    return state;
}

void HeadlessDriver::PrintState(const std::vector<std::string>& keys) {
    // All keys are checked before anything is printed or forgotten, so a misspelt one costs the
    // script no happenings.
    for (const std::string& key : keys)
        if (!IsStateKey(key)) throw ScriptError("state has no key \"" + key + "\"");
    *out_ << Report(keys).dump() << '\n' << std::flush;
    // Comes after the printing: what has been reported under these keys is not reported again by
    // the next state.
    happenings_.Forget(keys);
}

// Every tappable with where it is, in the screen's CSS pixels, to two decimals.
void HeadlessDriver::PrintRects() {
    const engine::Scene& scene = *app_->engine().scenes.active();
    char numbers[96];
    for (engine::GameObject* object : TappableObjects(scene)) {
        bool widget = false;
        // TapRect fills in widget, so it must run before widget is read for the printed line.
        const engine::Rect r = scene.screen().ToCss(TapRect(scene, *object, widget));
        std::snprintf(numbers, sizeof numbers, "%.2f %.2f %.2f %.2f", static_cast<double>(r.x),
                      static_cast<double>(r.y), static_cast<double>(r.w), static_cast<double>(r.h));
        *out_ << object->name << '\t' << (widget ? "ui" : "world") << '\t' << numbers << '\n';
    }
    out_->flush();
}

void HeadlessDriver::Launch() {
    if (app_) happenings_.CollectFrom(app_->engine());  // what the old run did still counts
    // Torn down from the outside in: the app refers to the scripted platform, which in turn wraps
    // the base one. On a restart the old game is thus gone before the new one opens the same data
    // folder.
    app_.reset();
    platform_.reset();
    base_.reset();
    rendering_ = options_.headlessRendering;
    if (rendering_) {
        engine::SdlPlatform::Options sdl;
        sdl.assetFolder = DesktopAssetFolder();
        sdl.dataDir = options_.dataDir;
        sdl.hiddenWindow = true;
        sdl.hiddenScreen = options_.screen;
        sdl.audio = false;
        base_ = std::make_unique<engine::SdlPlatform>(sdl);
    } else {
        auto null = std::make_unique<engine::NullPlatform>(DesktopAssetFolder(), options_.dataDir);
        null->SetScreen(options_.screen);
        base_ = std::move(null);
    }
    platform_ = std::make_unique<engine::ScriptedPlatform>(*base_);
    // Without a given seed the run uses 1, so the same script meets the same random numbers each
    // time.
    app_ = std::make_unique<GameApp>(*platform_, options_.seedGiven ? options_.seed : 1, options_.developer);
    // Scripts walk through places as they always have. Only in memory: a settings change
    // the script makes writes the pages as off.
    if (!options_.tips) app_->settings().firstVisitPages = false;
    // Recording is switched on before the scene loads, so that what the scene logs or plays while
    // starting is kept too.
    app_->engine().log.recording = true;
    app_->engine().mixer.recording = true;
    app_->LoadFirstScene("MainGame");
    // The scene starts in its first game step; above 60 frames a second a frame may hold none.
    while (app_->engine().time.frameCount == 0) RunFrames(1);
}

HeadlessDriver::ScriptLine HeadlessDriver::ParseLine(int number, std::string text) {
    // Everything from the first # is cut, even inside a quoted JSON value, so names and values in
    // a script cannot contain one.
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    ScriptLine line{number, std::move(text), {}};
    // Splits line.text, since the parameter has been moved from by now.
    line.words = engine::Words(line.text);
    return line;
}

int HeadlessDriver::Run(const std::string& scriptText) {
    try {
        Launch();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "furrow: %s\n", e.what());
        return 1;
    }
    std::vector<ScriptLine> lines;
    std::istringstream in(scriptText);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // The number goes up for blank and comment lines too, so messages match the script as an
        // editor shows it. Such lines are then dropped, which lets later code read words[0]
        // without a check.
        ScriptLine line = ParseLine(++number, std::move(text));
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    try {
        // Every repeat must find its end before anything runs, so a broken script does nothing.
        std::vector<int> open;
        // Uses open as a stack of the repeats still waiting. Only the pairing is checked here; a
        // bad count, as in "repeat x", is reported when the run reaches that line.
        for (const ScriptLine& line : lines) {
            if (line.words[0] == "repeat") open.push_back(line.number);
            if (line.words[0] != "end") continue;
            if (open.empty()) throw LineFailure(line.number, 2, "end without a repeat");
            open.pop_back();
        }
        if (!open.empty()) throw LineFailure(open.back(), 2, "repeat without an end");
        RunBlock(lines, 0, lines.size());
    } catch (const LineFailure& f) {
        std::fprintf(stderr, "script line %d: %s\n", f.line, f.what());
        return f.status;
    }
    return 0;
}

// Runs lines [begin, end); their repeats are known to be matched.
void HeadlessDriver::RunBlock(const std::vector<ScriptLine>& lines, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const ScriptLine& line = lines[i];
        if (line.words[0] != "repeat") {
            Attempt(line, [&] { Execute(line.words, line.text); });
            continue;
        }
        // Finds the end that belongs to this repeat by counting depth. For repeat 2, repeat 3,
        // tap, end, end at indexes 0 to 4, depth goes 2, 2, 1, 0 and close stops at 4; the tap
        // then runs 6 times. The scan has no bound of its own and relies on the matching done by
        // the caller.
        std::size_t close = i + 1;
        for (int depth = 1;; ++close) {
            if (lines[close].words[0] == "repeat") ++depth;
            if (lines[close].words[0] == "end" && --depth == 0) break;
        }
        long times = 0;
        // The count is read inside Attempt so that a bad one is reported against the repeat's own
        // line.
        Attempt(line, [&] { times = RepeatCount(line.words); });
        for (long k = 0; k < times; ++k) RunBlock(lines, i + 1, close);
        // Leaves i on the matching end, and the loop's own increment steps past it, so an end is
        // never handed to Execute.
        i = close;
    }
}

// Runs one step of a line and ties whatever it throws to that line.
void HeadlessDriver::Attempt(const ScriptLine& line, const std::function<void()>& step) {
    // The order of the handlers matters: all these types derive from std::exception, so the
    // general one must come last. A failed expectation or a fault in the game earns status 1, a
    // fault in the script 2.
    try {
        step();
    } catch (const LineFailure&) {
        throw;
    } catch (const ExpectationFailed& e) {
        throw LineFailure(line.number, 1, e.what());
    } catch (const ScriptError& e) {
        throw LineFailure(line.number, 2, e.what());
    } catch (const std::exception& e) {
        // An error from the game knows nothing of the script, so the command's name is put in
        // front.
        throw LineFailure(line.number, 1, line.words[0] + ": " + e.what());
    }
}

int HeadlessDriver::RunInteractive(std::istream& in, std::ostream& out) {
    try {
        Launch();
    } catch (const std::exception& e) {
        // The failure goes to the answer stream, where the program driving the session is reading.
        out << "error: " << e.what() << '\n' << std::flush;
        return 1;
    }
    // Flushed after each answer, because the other side may wait for it before sending its next
    // line.
    for (std::string text; std::getline(in, text);) out << Answer(text) << std::flush;
    return 0;
}

std::string HeadlessDriver::Answer(const std::string& text) {
    // Blank lines are counted as well, so the number in an error is the count of lines received.
    ScriptLine line = ParseLine(++interactiveLine_, text);
    if (line.words.empty()) return "ok\n";
    const std::string& command = line.words[0];
    if (openRepeats_ == 0 && command == "end")
        return "error: line " + std::to_string(line.number) + ": end without a repeat\n";
    // A lone command runs at once as a block of one line, which gives it the same error handling
    // as a script.
    if (openRepeats_ == 0 && command != "repeat") {
        const std::vector<ScriptLine> single{std::move(line)};
        return Reply([&] { RunBlock(single, 0, 1); });
    }
    // Inside a block: gather it and run it whole once its last end arrives.
    if (command == "repeat") ++openRepeats_;
    if (command == "end") --openRepeats_;
    openBlock_.push_back(std::move(line));
    if (openRepeats_ > 0) return "ok\n";
    // The block is taken out of the member before it runs, so a failure halfway leaves nothing
    // behind for the next repeat.
    const std::vector<ScriptLine> block = std::move(openBlock_);
    openBlock_.clear();
    return Reply([&] { RunBlock(block, 0, block.size()); });
}

// Runs a step with its printing captured, and answers with that and the outcome.
std::string HeadlessDriver::Reply(const std::function<void()>& step) {
    std::ostringstream printed;
    // Points at a local stream for the length of the step. RunBlock turns standard exceptions into
    // LineFailure, so the handler below leads on to the line that puts std::cout back; text
    // printed before the failure is still part of the answer.
    out_ = &printed;
    std::string outcome = "ok\n";
    try {
        step();
    } catch (const LineFailure& f) {
        outcome = "error: line " + std::to_string(f.line) + ": " + f.what() + "\n";
    }
    out_ = &std::cout;
    return printed.str() + outcome;
}

void HeadlessDriver::RunFrames(long count) {
    // Each frame gets the same length whatever the real time taken, so a script's timing depends
    // only on --fps. A count of zero or less runs nothing.
    const float dt = 1.0f / options_.fps;
    for (long i = 0; i < count; ++i) app_->engine().RunFrame(dt);
}

void HeadlessDriver::Execute(const std::vector<std::string>& words, const std::string& line) {
    const std::string& command = words[0];
    auto needArgs = [&](std::size_t n, const char* usage) {
        // words includes the command itself, hence n + 1. Extra words are not refused.
        if (words.size() < n + 1) throw ScriptError(std::string("usage: ") + usage);
    };
    if (command == "frames") {
        needArgs(1, "frames N");
        RunFrames(std::lround(Number(words[1], "N")));
    } else if (command == "seconds") {
        needArgs(1, "seconds S");
        // Rounds to the nearest whole frame: 0.5 seconds at 60 frames a second is 30 frames, while
        // 0.01 seconds at 30 is 0.3 and runs none.
        RunFrames(std::lround(Number(words[1], "S") * options_.fps));
    } else if (command == "tap") {
        needArgs(1, "tap NAME");
        PressAt(ScreenPointOf(RestAfter(line, 1)));
        Release();
    } else if (command == "press") {
        needArgs(1, "press NAME");
        PressAt(ScreenPointOf(RestAfter(line, 1)));
    } else if (command == "release") {
        Release();
    } else if (command == "drag") {
        needArgs(3, "drag NAME DX DY");
        // The offsets are taken from the end of the line because a name may contain spaces: "drag
        // Old Barn 80 -10" drags "Old Barn". Join puts one space between the words of the name,
        // however many were typed.
        const float dx = static_cast<float>(Number(words[words.size() - 2], "DX"));
        const float dy = static_cast<float>(Number(words[words.size() - 1], "DY"));
        const engine::Vec2 start = ScreenPointOf(engine::Join(words.begin() + 1, words.end() - 2, " "));
        PressAt(start);
        constexpr int kSteps = 8;
        // Moves in eight equal steps with a frame after each, so the game sees a path and not a
        // jump: a DX of 80 advances 10 a frame. The last step lands exactly on the full offset.
        for (int i = 1; i <= kSteps; ++i) {
            platform_->script().SetPointer(true, start + engine::Vec2{dx, dy} * (static_cast<float>(i) / kSteps));
            RunFrames(1);
        }
        Release();
    } else if (command == "key") {
        needArgs(1, "key K");
        platform_->script().PressKey(words[1]);
        RunFrames(1);
    } else if (command == "objects") {
        for (engine::GameObject* object : TappableObjects(*app_->engine().scenes.active()))
            *out_ << object->name << '\n';
        out_->flush();
    } else if (command == "rects") {
        PrintRects();
    } else if (command == "state") {
        PrintState({words.begin() + 1, words.end()});
    } else if (command == "expect") {
        needArgs(2, "expect POINTER JSON");
        Expect(words[1], RestAfter(line, 2));
    } else if (command == "screenshot") {
        needArgs(1, "screenshot FILE.png");
        Screenshot(RestAfter(line, 1));
    } else if (command == "restart") {
        Launch();
    } else {
        throw ScriptError("unknown command \"" + command + "\"");
    }
}

engine::Vec2 HeadlessDriver::ScreenPointOf(const std::string& objectName) const {
    const engine::Scene& scene = *app_->engine().scenes.active();
    const engine::GameObject* object = FindTappable(scene, objectName);
    // A name that cannot be tapped now counts as a script fault, exit 2. The lookup is made afresh
    // for each command, so an object that appears later needs frames run first.
    if (!object) throw ScriptError("no tappable object named \"" + objectName + "\" is active (see `objects`)");
    return TapPoint(scene, *object);
}

void HeadlessDriver::PressAt(engine::Vec2 point) {
    platform_->script().SetPointer(true, point);
    RunFramesUntilSeen();
}

void HeadlessDriver::Release() {
    // Lifts the pointer where it last was, so a drag ends at its final step.
    platform_->script().SetPointer(false, platform_->script().pointer());
    RunFramesUntilSeen();
}

// A frame, and more while the press or release set is still waiting for a game step:
// above 60 frames a second some frames hold none.
void HeadlessDriver::RunFramesUntilSeen() {
    const engine::Input& input = app_->engine().input;
    // Also waits for both input flags to drop, so the edge of this press or release is over before
    // the next command sets another.
    do RunFrames(1);
    while (!platform_->script().settled() || input.pointerDown || input.pointerUp);
}

void HeadlessDriver::Expect(const std::string& pointer, const std::string& jsonText) {
    nlohmann::json expected;
    try {
        // An unreadable value or pointer is the script's fault, exit 2; only a missing or
        // different value counts as a failed expectation, exit 1.
        expected = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& e) {
        throw ScriptError("expect: the value is not JSON: " + std::string(e.what()));
    }
    const nlohmann::json state = Report();
    nlohmann::json::json_pointer where;
    try {
        where = nlohmann::json::json_pointer(pointer);
    } catch (const nlohmann::json::exception& e) {
        throw ScriptError("expect: bad JSON pointer \"" + pointer + "\": " + e.what());
    }
    // Tested before at(), which would throw its own error. It also keeps a missing value apart
    // from null: expecting null fails when the key is absent.
    if (!state.contains(where)) throw ExpectationFailed("expect " + pointer + ": no such value in the state");
    const nlohmann::json& actual = state.at(where);
    // Compares JSON values, not text, so 3 equals 3.0 and the order of an object's members does
    // not matter.
    if (actual != expected)
        throw ExpectationFailed("expect " + pointer + ": expected " + expected.dump() + ", got " + actual.dump());
}

void HeadlessDriver::Screenshot(const std::string& path) {
    engine::Renderer* renderer = platform_->renderer();
    // Without SDL_VIDEODRIVER set, Launch uses the null platform, which has nothing to draw the
    // picture.
    if (!rendering_ || !renderer)
        throw ScriptError("screenshot needs a video driver: run with SDL_VIDEODRIVER=offscreen (or a display)");
    std::string error;
    if (!renderer->SaveScreenshot(path, error)) throw ScriptError("screenshot " + path + ": " + error);
}

}  // namespace furrow
