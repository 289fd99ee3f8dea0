#include "app/furrow/headless_driver.hpp"

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/furrow/game_app.hpp"
#include "app/furrow/state_report.hpp"
#include "app/furrow/tappable_objects.hpp"
#include "engine/engine.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "engine/platform/scripted_platform.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"

namespace furrow {
namespace {

// A fault in the script itself (exit 2), and an `expect` that did not hold (exit 1);
// both are printed with the line they came from.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ExpectationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t i = from; i < to; ++i) joined += (i > from ? " " : "") + words[i];
    return joined;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The rest of the line after the first `skip` words, for arguments with spaces.
std::string RestAfter(const std::string& line, int skip) {
    std::size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    const std::size_t start = line.find_first_not_of(" \t", pos);
    if (start == std::string::npos) return "";
    const std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

double Number(const std::string& word, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0') throw ScriptError(std::string(what) + " must be a number, not \"" + word + "\"");
    return value;
}

std::string MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "furrow-headless-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch data folder");
    return pattern;
}

}  // namespace

int RunHeadless(const LaunchOptions& options) {
    std::string script;
    if (options.script == "-") {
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
    LaunchOptions resolved = options;
    // A script never plays on the player's own save unless told to.
    if (resolved.dataDir.empty()) resolved.dataDir = MakeScratchFolder();
    return HeadlessDriver(std::move(resolved)).Run(script);
}

HeadlessDriver::HeadlessDriver(LaunchOptions options) : options_(std::move(options)) {}

HeadlessDriver::~HeadlessDriver() = default;

nlohmann::json HeadlessDriver::Report() {
    happenings_.CollectFrom(app_->engine());
    nlohmann::json state = BuildStateReport(app_->engine());
    happenings_.WriteTo(state);
    return state;
}

void HeadlessDriver::Launch() {
    if (app_) happenings_.CollectFrom(app_->engine());  // what the old run did still counts
    app_.reset();
    platform_.reset();
    base_.reset();
    rendering_ = options_.headlessRendering;
    if (rendering_) {
        engine::SdlPlatform::Options sdl;
        sdl.assetFolder = GameApp::AssetFolder();
        sdl.dataDir = options_.dataDir;
        sdl.hiddenWindow = true;
        sdl.audio = false;
        base_ = std::make_unique<engine::SdlPlatform>(sdl);
    } else {
        base_ = std::make_unique<engine::NullPlatform>(GameApp::AssetFolder(), options_.dataDir);
    }
    platform_ = std::make_unique<engine::ScriptedPlatform>(*base_);
    app_ = std::make_unique<GameApp>(*platform_, options_.seedGiven ? options_.seed : 1, options_.developer);
    // Scripts walk through places as they always have. Only in memory: a settings change
    // the script makes writes the pages as off.
    if (!options_.tips) app_->settings().firstVisitPages = false;
    app_->engine().log.recording = true;
    app_->engine().mixer.recording = true;
    app_->LoadFirstScene("MainGame");
    RunFrames(1);
}

int HeadlessDriver::Run(const std::string& scriptText) {
    try {
        Launch();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "furrow: %s\n", e.what());
        return 1;
    }
    std::istringstream lines(scriptText);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        try {
            Execute(words, line);
        } catch (const ExpectationFailed& e) {
            std::fprintf(stderr, "script line %d: %s\n", number, e.what());
            return 1;
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "script line %d: %s\n", number, e.what());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "script line %d: %s: %s\n", number, words[0].c_str(), e.what());
            return 1;
        }
    }
    return 0;
}

void HeadlessDriver::RunFrames(long count) {
    const float dt = 1.0f / options_.fps;
    for (long i = 0; i < count; ++i) app_->engine().RunFrame(dt);
}

void HeadlessDriver::Execute(const std::vector<std::string>& words, const std::string& line) {
    const std::string& command = words[0];
    auto needArgs = [&](std::size_t n, const char* usage) {
        if (words.size() < n + 1) throw ScriptError(std::string("usage: ") + usage);
    };
    if (command == "frames") {
        needArgs(1, "frames N");
        RunFrames(std::lround(Number(words[1], "N")));
    } else if (command == "seconds") {
        needArgs(1, "seconds S");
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
        const float dx = static_cast<float>(Number(words[words.size() - 2], "DX"));
        const float dy = static_cast<float>(Number(words[words.size() - 1], "DY"));
        const engine::Vec2 start = ScreenPointOf(Join(words, 1, words.size() - 2));
        PressAt(start);
        constexpr int kSteps = 8;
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
        for (engine::GameObject* object : TappableObjects(*app_->engine().scenes.active())) std::printf("%s\n", object->name.c_str());
        std::fflush(stdout);
    } else if (command == "state") {
        std::printf("%s\n", Report().dump().c_str());
        std::fflush(stdout);
        happenings_ = {};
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
    if (!object) throw ScriptError("no tappable object named \"" + objectName + "\" is active (see `objects`)");
    return TapPoint(scene, *object);
}

void HeadlessDriver::PressAt(engine::Vec2 point) {
    platform_->script().SetPointer(true, point);
    RunFrames(1);
}

void HeadlessDriver::Release() {
    platform_->script().SetPointer(false, platform_->script().pointer());
    RunFrames(1);
}

void HeadlessDriver::Expect(const std::string& pointer, const std::string& jsonText) {
    nlohmann::json expected;
    try {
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
    if (!state.contains(where)) throw ExpectationFailed("expect " + pointer + ": no such value in the state");
    const nlohmann::json& actual = state.at(where);
    if (actual != expected)
        throw ExpectationFailed("expect " + pointer + ": expected " + expected.dump() + ", got " + actual.dump());
}

void HeadlessDriver::Screenshot(const std::string& path) {
    engine::Renderer* renderer = platform_->renderer();
    if (!rendering_ || !renderer)
        throw ScriptError("screenshot needs a video driver: run with SDL_VIDEODRIVER=offscreen (or a display)");
    std::string error;
    if (!renderer->SaveScreenshot(path, error)) throw ScriptError("screenshot " + path + ": " + error);
}

}  // namespace furrow
