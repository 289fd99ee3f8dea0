#include "app/furrow/headless_driver.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

struct ScriptCase {
    const char* name;
    const char* script;
    int status;
    const char* stderrFragment;  // empty: nothing to check
};

class HeadlessScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HeadlessScriptTest, ExitStatusAndMessage) {
    const ScriptCase c = GetParam();
    furrow::LaunchOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::path(::testing::TempDir()) / (std::string("furrow-driver-") + c.name)).string();
    std::filesystem::remove_all(options.dataDir);
    ::testing::internal::CaptureStderr();
    const int status = furrow::HeadlessDriver(options).Run(c.script);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << err;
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
        ScriptCase{"noVideo", "screenshot out.png\n", 2, "needs a video driver"}),
    [](const auto& info) { return info.param.name; });

// Points the system's temporary folder somewhere else for the life of the object.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() {
        if (old_) ::setenv("TMPDIR", old_->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> old_;
};

// A run without a data folder plays in a scratch folder of its own, which it removes
// when it ends, whether the script ran through or stopped on an error.
TEST(HeadlessScratchTest, ARunWithoutADataFolderLeavesNoScratchFolderBehind) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "furrow-scratch-test";
    std::filesystem::remove_all(root);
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
        std::ofstream(script) << c.script;
        furrow::LaunchOptions options;
        options.headless = true;
        options.script = script.string();
        ::testing::internal::CaptureStderr();
        int status = -1;
        {
            TemporaryFolderAt redirect(temporary);
            status = furrow::RunHeadless(options);
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << err;
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << std::filesystem::directory_iterator(temporary)->path();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
