/*
 * Checks how the player's settings are written as JSON, read back leniently and kept in a data
 * folder. The first tests work on text alone through Encode and Parse, where a bad value costs
 * only itself and Parse returns the settings together with a fault text. The SettingsLoadTest
 * fixture then runs Load and Save on a real folder: a good file is left as it stands, while a
 * missing, broken or unsuitable one yields usable settings and is replaced by what Encode makes of
 * them. Each fixture has its own folder and a recording log, from which the tests read the
 * reported reasons.
 */
#include "game/persistence/settings_file.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/debug_log.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "tests/support/fifo_unblocker.hpp"

namespace furrow {
namespace {

// Music volume is 30 against a default of 100, frame rate 30 against 60, and the switches are all
// flipped, so a value lost in writing or reading comes back as its default and breaks the
// comparison. The effects volume of 0 checks that mute is not taken for a missing value.
PlayerSettings Chosen() {
    PlayerSettings s;
    s.musicVolume = 30;
    s.effectsVolume = 0;
    s.fullScreen = true;
    s.firstVisitPages = false;
    s.firstVisitsSeen = {"Town", "Chop"};
    s.textSize = 150;
    s.reducedMotion = true;
    s.frameRate = 30;
    s.vibration = false;
    return s;
}

TEST(SettingsFileTest, WhatIsWrittenReadsBackTheSame) {
    const SettingsFile::Parsed back = SettingsFile::Parse(SettingsFile::Encode(Chosen()));
    EXPECT_EQ(back.fault, "");
    EXPECT_EQ(back.settings, Chosen());
    EXPECT_EQ(SettingsFile::Parse(SettingsFile::Encode(PlayerSettings{})).settings, PlayerSettings{});
}

struct LenientCase {
    const char* what;
    const char* text;
    PlayerSettings expected;
    const char* fault;  // the start of the fault reported; empty: none
};

// Starts from the defaults, so a case names just what its file changes. It takes a plain function
// pointer, which means the lambdas passed to it cannot capture.
PlayerSettings With(void (*change)(PlayerSettings&)) {
    PlayerSettings s;
    change(s);
    return s;
}

class SettingsLenientTest : public ::testing::TestWithParam<LenientCase> {};

// Each bad value costs only itself: it takes its default and the rest is kept.
TEST_P(SettingsLenientTest, ABadValueGivesItsDefaultAndIsReported) {
    const LenientCase c = GetParam();
    const SettingsFile::Parsed parsed = SettingsFile::Parse(c.text);
    EXPECT_EQ(parsed.settings, c.expected) << c.what;
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // fault begins with the expected text. An empty expectation matches any fault, which is why
    // the next check compares emptiness.
    EXPECT_EQ(parsed.fault.rfind(c.fault, 0), 0u) << c.what << ": " << parsed.fault;
    EXPECT_EQ(parsed.fault.empty(), std::string(c.fault).empty()) << c.what << ": " << parsed.fault;
}

// Volumes go to the nearest ten: 44 gives 40 and 45 gives 50, while 250 ends at 100 and -30 at 0.
// Leaving out textSize, reducedMotion, frameRate or vibration is no fault, unlike a missing
// musicVolume. With several bad values the expected text is about the earliest. Cases are named by
// index because the descriptions hold spaces, which a gtest name may not, so a case added in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLenientTest,
    ::testing::Values(
        LenientCase{"cut off", R"({"musicVolume": 30, "effectsVol)", {}, "not JSON"},
        LenientCase{"empty", "", {}, "not JSON"}, LenientCase{"a list", "[1, 2]", {}, "not a JSON object"},
        LenientCase{"nothing in it", "{}", {}, "\"musicVolume\" is missing"},
        LenientCase{
            "a word for a volume",
            R"({"musicVolume": "loud", "effectsVolume": 40, "fullScreen": true, "firstVisitPages": true, "firstVisitsSeen": []})",
            With([](PlayerSettings& s) { s.effectsVolume = 40, s.fullScreen = true; }),
            "\"musicVolume\" is not a number"},
        LenientCase{
            "between two steps: the nearest",
            R"({"musicVolume": 44, "effectsVolume": 45, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": []})",
            With([](PlayerSettings& s) { s.musicVolume = 40, s.effectsVolume = 50; }), "\"musicVolume\" is not one of"},
        LenientCase{
            "beyond full and below mute",
            R"({"musicVolume": 250, "effectsVolume": -30, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": []})",
            With([](PlayerSettings& s) { s.effectsVolume = 0; }), "\"musicVolume\" is not one of"},
        LenientCase{
            "a number for a switch",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": 1, "firstVisitPages": false, "firstVisitsSeen": []})",
            With([](PlayerSettings& s) { s.firstVisitPages = false; }), "\"fullScreen\" is not true or false"},
        LenientCase{
            "odd entries among the places seen",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": ["Town", 3, "Town", "Cave"]})",
            With([](PlayerSettings& s) {
                // The number 3 and the second "Town" are dropped, and the places left keep their
                // order.
                s.firstVisitsSeen = {"Town", "Cave"};
            }),
            "\"firstVisitsSeen\" holds"},
        LenientCase{
            "the places seen not a list",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": "Town"})",
            {},
            "\"firstVisitsSeen\" is not a list"},
        LenientCase{
            "a text size between the choices",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [], "textSize": 110})",
            {},
            "\"textSize\" is not one of the choices"},
        LenientCase{
            "a word for the text size",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [], "textSize": "big"})",
            {},
            "\"textSize\" is not a number"},
        LenientCase{
            "a larger text size, and none (as before the setting was known)",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [], "textSize": 125.0})",
            With([](PlayerSettings& s) { s.textSize = 125; }), ""},
        LenientCase{
            "a setting this game does not know",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [],
                        "reducedMotion": false, "frameRate": 60, "vibration": true, "zoom": 2})",
            {},
            "\"zoom\" is not a setting"},
        LenientCase{
            "the settings for eyes and batteries, chosen",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [],
                        "reducedMotion": true, "frameRate": 30, "vibration": false})",
            With([](PlayerSettings& s) { s.reducedMotion = true, s.frameRate = 30, s.vibration = false; }), ""},
        LenientCase{
            "a frame rate the game does not draw at",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [],
                        "reducedMotion": true, "frameRate": 45, "vibration": false})",
            With([](PlayerSettings& s) { s.reducedMotion = true, s.vibration = false; }),
            "\"frameRate\" is not 60 or 30"},
        LenientCase{
            "a word for the frame rate and for a switch",
            R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [],
                        "reducedMotion": "yes", "frameRate": "30", "vibration": 0})",
            {},
            "\"reducedMotion\" is not true or false"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A real data folder: the file as the player's machine holds it.
class SettingsLoadTest : public ::testing::Test {
protected:
    SettingsLoadTest() : folder_(Fresh()), files_("", folder_) { log_.recording = true; }
    ~SettingsLoadTest() override { std::filesystem::remove_all(folder_); }
    // Names the folder after the running test, so tests of this fixture run side by side do not
    // share one. It clears what an interrupted run may have left, and returns the path without
    // making the folder.
    static std::string Fresh() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::path(::testing::TempDir()) / (std::string("furrow-settings-") + test->name());
        std::filesystem::remove_all(dir);
        return dir.string();
    }
    std::optional<std::string> OnDisk() { return files_.ReadFile(SettingsFile::Path(files_)); }
    // A failed ASSERT leaves this helper only; the calling test carries on with whatever is on
    // disk.
    void Write(const std::string& text) {
        std::string error;
        ASSERT_TRUE(files_.WriteFileAtomic(SettingsFile::Path(files_), text, error)) << error;
    }

    // Looks through the lines recorded since the fixture was built, not just those of the last
    // call.
    bool Logged(const std::string& fragment) const {
        const auto& lines = log_.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    // Must stay declared before files_: members are built in the order of declaration, and files_
    // is built from this path.
    std::string folder_;
    engine::DiskFileSystem files_;
    engine::DebugLog log_;
};

TEST_F(SettingsLoadTest, AMissingOrBrokenFileGivesTheDefaultsAndIsWrittenAfresh) {
    for (const char* broken : {"", "{\"musicVolume\": 30, \"eff", "\x01\x02 not text at all"}) {
        // The empty string stands for no file at all: the file the previous run may have left is
        // removed, not overwritten with nothing.
        if (*broken) Write(broken);
        else std::filesystem::remove(SettingsFile::Path(files_));
        EXPECT_EQ(SettingsFile::Load(files_, log_), PlayerSettings{}) << broken;
        EXPECT_EQ(OnDisk(), SettingsFile::Encode(PlayerSettings{})) << broken;
    }
}

// What the file does not say comes from the machine: a browser that asks for less motion
// starts with it on, until the player chooses.
TEST(SettingsFileTest, AMissingSettingTakesTheMachinesDefault) {
    PlayerSettings machine;
    machine.reducedMotion = true;
    const std::string older =
        R"({"musicVolume": 100, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": []})";
    // The second argument supplies what the text does not say. The older text has no
    // reducedMotion, so the machine's true is used; the encoded defaults say false outright, and
    // the file wins; text that cannot be parsed leaves the machine's value standing.
    EXPECT_TRUE(SettingsFile::Parse(older, machine).settings.reducedMotion);
    EXPECT_FALSE(SettingsFile::Parse(SettingsFile::Encode(PlayerSettings{}), machine).settings.reducedMotion);
    EXPECT_TRUE(SettingsFile::Parse("not JSON", machine).settings.reducedMotion);
}

TEST_F(SettingsLoadTest, AGoodFileIsReadAsItStandsAndNotRewritten) {
    // Holds all nine settings that Chosen sets, each with a valid value, so there is no fault to
    // put right and the bytes must stay the same.
    const std::string compact =
        R"({"musicVolume":30,"effectsVolume":0,"fullScreen":true,"firstVisitPages":false,"firstVisitsSeen":["Town","Chop"],)"
        R"("textSize":150,"reducedMotion":true,"frameRate":30,"vibration":false})";
    Write(compact);
    EXPECT_EQ(SettingsFile::Load(files_, log_), Chosen());
    EXPECT_EQ(OnDisk(), compact);

    // A faulty one keeps what was good in it, and the file is put right.
    Write(
        R"({"musicVolume":30,"effectsVolume":"none","fullScreen":true,"firstVisitPages":false,"firstVisitsSeen":["Town","Chop"],)"
        R"("textSize":150,"reducedMotion":true,"frameRate":30,"vibration":false})");
    PlayerSettings expected = Chosen();
    // The word "none" is no number, so this volume falls back to 100, not to the 0 that Chosen
    // has. The other eight values are kept.
    expected.effectsVolume = 100;
    EXPECT_EQ(SettingsFile::Load(files_, log_), expected);
    EXPECT_EQ(OnDisk(), SettingsFile::Encode(expected));
}

// What lies at the name and is no small regular file is never waited on nor read to its
// end: a FIFO, a link to an endless device, or a file far larger than settings grow
// (a list of a hundred thousand places) gives the defaults at once, as a broken file
// does, and a regular file is written afresh in its place.
TEST_F(SettingsLoadTest, WhatIsNoSmallRegularFileGivesTheDefaultsAtOnce) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Puts the awkward thing at the settings path, which must be free: neither mkfifo nor
        // create_symlink replaces an existing name.
        std::function<void(const fs::path&)> plant;
        const char* logged;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "is not a regular file"},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         "is not a regular file"},
        {"a hundred thousand places",
         [](const fs::path& at) {
             // The text is valid JSON of about 1.5 million bytes, so its size is the reason for
             // refusing it. Its music volume of 30 would show in the result if the content were
             // used after all.
             std::ofstream out(at);
             out << R"({"musicVolume": 30, "effectsVolume": 100, "fullScreen": false, "firstVisitPages": true, "firstVisitsSeen": [)";
             for (int i = 0; i < 100000; ++i) out << (i ? ", " : "") << "\"Place " << i << '"';
             out << "]}";
         },
         "is larger than"},
    };
    const fs::path path = SettingsFile::Path(files_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the regular file that Load wrote for the previous case.
        fs::remove(path);
        c.plant(path);
        PlayerSettings loaded;
        {
            // The inner block ends the unblocker's life as soon as Load returns, before the checks
            // look at the path. Opening a FIFO to read normally waits for a writer, so a Load that
            // did so could hang the test.
            furrow_test::FifoUnblocker unblocker(path);
            loaded = SettingsFile::Load(files_, log_);
        }
        EXPECT_EQ(loaded, PlayerSettings{});
        EXPECT_TRUE(Logged(c.logged));
        // symlink_status looks at the link itself. Following it would let a link to a regular file
        // pass, but the link must be replaced, not written through.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(OnDisk(), SettingsFile::Encode(PlayerSettings{}));
    }
}

// A folder where nothing can be written: the message says what failed, which is making
// the new file, not removing an old one that is not there.
TEST_F(SettingsLoadTest, AFolderThatCannotBeWrittenSaysThatTheFileCannotBeMade) {
    namespace fs = std::filesystem;
    fs::create_directories(folder_);
    // The temporary stream closes at the end of the statement, leaving a regular file where the
    // data folder needs a parent folder. This blocks the write even for a root user, whom
    // permission bits would not stop.
    std::ofstream(fs::path(folder_) / "a file") << "not a folder";
    engine::DiskFileSystem files("", (fs::path(folder_) / "a file" / "data").string());
    SettingsFile::Save(files, log_, PlayerSettings{});
    // Exactly one line: a failed save is reported once, with no second message from a later step.
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("Settings not saved: cannot create"), std::string::npos) << log_.lines()[0];
    EXPECT_EQ(log_.lines()[0].find("cannot remove"), std::string::npos) << log_.lines()[0];
}

}  // namespace
}  // namespace furrow
