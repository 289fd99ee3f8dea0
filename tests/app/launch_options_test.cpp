#include "app/furrow/launch_options.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::optional<furrow::LaunchOptions> Parse(std::vector<std::string> args, std::string& error) {
    // The inserted name stands where argv holds the program. It must go in before the pointers are
    // gathered, since inserting moves the strings.
    args.insert(args.begin(), "furrow");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return furrow::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), error);
}

struct FpsCase {
    const char* text;
    bool accepted;
};

// A frame rate sets the length of every headless frame: only a finite positive number
// gives frames that move time forward at all.
TEST(LaunchOptionsTest, FpsTakesOnlyAFinitePositiveNumber) {
    const FpsCase cases[] = {
        {"60", true},    {"0.5", true},   {"240", true},  {"0", false},    {"-30", false},
        {"nan", false},  {"NaN", false},  {"inf", false}, {"-inf", false}, {"infinity", false},
        {"1e39", false}, {"fast", false}, {"", false},
    };
    for (const FpsCase& c : cases) {
        SCOPED_TRACE(std::string("--fps \"") + c.text + "\"");
        std::string error;
        const auto options = Parse({"--headless", "--script", "-", "--fps", c.text}, error);
        EXPECT_EQ(options.has_value(), c.accepted) << error;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(options->fps, std::stof(c.text));
        } else {
            EXPECT_NE(error.find("--fps takes a positive number"), std::string::npos) << error;
        }
    }
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game run from a shell: asked for help it prints the usage to standard output and
// exits 0, as command-line tools do, whatever follows on the line; a wrong option still
// gets the usage on standard error and exit 2.
TEST(LaunchOptionsTest, HelpPrintsTheUsageToStandardOutputAndSucceeds) {
    struct Case {
        const char* arguments;
        int status;
        bool usageOnOut;
    };
    const Case cases[] = {
        {"--help", 0, true},        {"-h", 0, true},      {"--headless --help", 0, true},
        {"--help --frob", 0, true}, {"--frob", 2, false},
    };
    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "furrow-help.out";
    const std::filesystem::path err = std::filesystem::path(::testing::TempDir()) / "furrow-help.err";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string command =
            std::string(FURROW_GAME) + " " + c.arguments + " >" + out.string() + " 2>" + err.string() + " </dev/null";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), c.status);
        const std::string shown = c.usageOnOut ? Contents(out) : Contents(err);
        EXPECT_NE(shown.find(furrow::kUsage), std::string::npos) << shown;
        EXPECT_EQ(c.usageOnOut ? Contents(err) : Contents(out), "");
    }
}

}  // namespace
