/*
 * Plays short text scripts through the headless game driver and checks what a caller sees: exit
 * status, printed text and files left behind. A script reaches HeadlessDriver as text through Run
 * or line by line from a stream through RunInteractive, each time with a data folder emptied
 * beforehand. The scratch-folder test instead writes its scripts to disk, names them in
 * LaunchOptions and calls RunHeadless with no data folder set. Output is caught with gtest's
 * capture, which allows one capture per stream at a time, so each one must be read back before the
 * next starts.
 */
#include "app/furrow/headless_driver.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

struct ScriptCase {
    // Serves as both the gtest name suffix and part of the data folder's name, so it must be
    // unique in the table and hold only letters, digits or underscores.
    const char* name;
    const char* script;
    // 0 when the script ran through, 1 when an expect did not hold, 2 when a line could not be
    // carried out or understood.
    int status;
    const char* stderrFragment;  // empty: nothing to check
};

class HeadlessScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HeadlessScriptTest, ExitStatusAndMessage) {
    const ScriptCase c = GetParam();
    furrow::LaunchOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::path(::testing::TempDir()) / (std::string("furrow-driver-") + c.name)).string();
    // Leftovers from an earlier run would be loaded as a saved game, and cases that count on date
    // 1 or a clock at 0 need a new one.
    std::filesystem::remove_all(options.dataDir);
    ::testing::internal::CaptureStderr();
    const int status = furrow::HeadlessDriver(options).Run(c.script);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << err;
    // An empty fragment is found at position 0 of any text, so cases that expect no message pass
    // here without a special branch.
    EXPECT_NE(err.find(c.stderrFragment), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HeadlessScriptTest,
    ::testing::Values(
        ScriptCase{"ok", "# a comment\nframes 3\nexpect /date 1 # trailing comment\nexpect /day \"Mon\"\n", 0, ""},
        ScriptCase{"mismatch", "frames 1\n\nexpect /date 9\n", 1, "script line 3: expect /date: expected 9, got 1"},
        ScriptCase{"missing", "expect /noSuchField 1\n", 1, "no such value"},
        ScriptCase{"unknown", "frames 1\ntapp Start\n", 2, "script line 2: unknown command \"tapp\""},
        ScriptCase{"badNumber", "frames many\n", 2, "script line 1: N must be a number"},
        ScriptCase{"noObject", "tap Nothing Here\n", 2, "no tappable object named \"Nothing Here\""},
        ScriptCase{"badJson", "expect /date {\n", 2, "not JSON"},
        ScriptCase{"noVideo", "screenshot out.png\n", 2, "needs a video driver"},
        // Four passes of three seconds: four ten-minute steps of the clock, no more.
        ScriptCase{"nestedRepeat",
                   "tap Tutorial Close\nrepeat 2\n  repeat 2\n    seconds 3\n  end\nend\nexpect /timeMinut 40\n", 0,
                   ""},
        ScriptCase{"repeatNothing", "tap Tutorial Close\nrepeat 0\nseconds 3\nend\nexpect /timeMinut 0\n", 0, ""},
        ScriptCase{"errorInBlock", "repeat 2\nframes 1\nfrob\nend\n", 2, "script line 3: unknown command \"frob\""},
        ScriptCase{"expectInBlock", "repeat 2\nexpect /date 2\nend\n", 1,
                   "script line 2: expect /date: expected 2, got 1"},
        ScriptCase{"endAlone", "frames 1\nend\n", 2, "script line 2: end without a repeat"},
        ScriptCase{"unclosed", "repeat 2\nrepeat 3\nend\nframes 1\n", 2, "script line 1: repeat without an end"},
        ScriptCase{"negativeCount", "repeat -1\nend\n", 2, "script line 1: repeat N takes a whole number"},
        ScriptCase{"partCount", "repeat 1.5\nend\n", 2, "script line 1: repeat N takes a whole number"},
        ScriptCase{"stateKey", "state date nope\n", 2, "script line 1: state has no key \"nope\""}),
    [](const auto& info) { return info.param.name; });

furrow::LaunchOptions ScratchOptions(const std::string& name) {
    furrow::LaunchOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::path(::testing::TempDir()) / ("furrow-driver-" + name)).string();
    std::filesystem::remove_all(options.dataDir);
    return options;
}

TEST(HeadlessState, NamedKeysGiveOnlyThosePartsAndTheFishingMarkers) {
    ::testing::internal::CaptureStdout();
    const int status = furrow::HeadlessDriver(ScratchOptions("stateKeys")).Run("state date money\nstate fishing\n");
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Stops here on failure, because parsing a missing line as JSON would throw and hide the real
    // cause.
    ASSERT_EQ(status, 0);
    std::istringstream lines(out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // Comparing the whole object, not just two members, is what proves that no unrequested key was
    // printed.
    EXPECT_EQ(nlohmann::json::parse(first), (nlohmann::json{{"date", 1}, {"money", 500}}));
    const nlohmann::json fishing = nlohmann::json::parse(second).at("fishing");
    EXPECT_TRUE(fishing.contains("fishPosition"));
    EXPECT_TRUE(fishing.contains("hookPosition"));
}

// Every line read gets its answer before the next is read: what it printed, then `ok` or
// `error: MESSAGE` naming the line; an error does not end the session, and a block runs at its end.
TEST(HeadlessInteractive, AnswersEveryLineAndCarriesOnAfterAnError) {
    std::istringstream in("state date\nfrob\n\nrepeat 2\nstate date\nend\nexpect /date 2\nend\nframes 1\n");
    std::ostringstream out;
    // The return is 0 although three lines fail: errors show in the answers, not in the session's
    // status.
    EXPECT_EQ(furrow::HeadlessDriver(ScratchOptions("interactive")).RunInteractive(in, out), 0);
    EXPECT_EQ(out.str(),
              "{\"date\":1}\nok\n"
              "error: line 2: unknown command \"frob\"\n"
              "ok\n"
              "ok\nok\n{\"date\":1}\n{\"date\":1}\nok\n"
              "error: line 7: expect /date: expected 2, got 1\n"
              "error: line 8: end without a repeat\n"
              "ok\n");
}

struct OptionCase {
    std::vector<const char*> args;
    const char* error;  // empty: the line is accepted
};

TEST(LaunchOptions, InteractiveNeedsAHeadlessRunReadingStandardInput) {
    const OptionCase cases[] = {
        {{"furrow", "--headless", "--interactive", "--script", "-"}, ""},
        {{"furrow", "--headless", "--interactive", "--script", "play.txt"},
         "--interactive goes with --headless --script -"},
        {{"furrow", "--interactive"}, "--interactive goes with --headless --script -"},
    };
    for (const OptionCase& c : cases) {
        std::vector<char*> argv;
        // The parser takes argv as main receives it, as char*, but these point at string literals,
        // so nothing may write through them.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        std::string error;
        const auto options = furrow::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), error);
        EXPECT_EQ(options.has_value(), std::string(c.error).empty()) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (options) {
            EXPECT_TRUE(options->interactive);
        }
    }
}

// Points the system's temporary folder somewhere else for the life of the object.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const std::filesystem::path& folder) {
        // The value is copied into a string before setenv runs, since the pointer from getenv may
        // not survive a change to the variable.
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() {
        if (old_) ::setenv("TMPDIR", old_->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }

private:
    // Empty when TMPDIR was not set at all, which the destructor restores by unsetting it; a
    // variable set to an empty string is kept as such.
    std::optional<std::string> old_;
};

// A run without a data folder plays in a scratch folder of its own, which it removes
// when it ends, whether the script ran through or stopped on an error.
TEST(HeadlessScratchTest, ARunWithoutADataFolderLeavesNoScratchFolderBehind) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "furrow-scratch-test";
    std::filesystem::remove_all(root);
    // Kept apart from the scripts, which sit directly in root, so that anything found in it after
    // a run was left by the game.
    const auto temporary = root / "tmp";
    std::filesystem::create_directories(temporary);
    const struct {
        const char* name;
        const char* script;
        int status;
    } cases[] = {
        {"saves", "tap Tutorial Close\ntap Tool Slot 1\nrestart\nexpect /toolEquip \"Hoe\"\n", 0},
        {"fails", "frames 2\nexpect /date 9\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto script = root / (std::string(c.name) + ".txt");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(script) << c.script;
        furrow::LaunchOptions options;
        options.headless = true;
        options.script = script.string();
        ::testing::internal::CaptureStderr();
        int status = -1;
        {
            // The inner scope puts TMPDIR back before the checks; the variable belongs to the
            // whole process, so later tests would otherwise inherit it.
            TemporaryFolderAt redirect(temporary);
            status = furrow::RunHeadless(options);
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << err;
        // The iterator is evaluated only when the check fails, and then the folder has at least
        // one entry to name.
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << std::filesystem::directory_iterator(temporary)->path();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
