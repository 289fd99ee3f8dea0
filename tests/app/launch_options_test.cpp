/*
 * Feeds command lines to the launch option parser the way main would and checks which --fps texts
 * it takes. A helper turns strings into argc and argv, and one table-driven test compares the
 * outcome, the parsed value and the error text.
 */
#include "app/furrow/launch_options.hpp"

#include <gtest/gtest.h>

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
    // 1e39 is written as a finite number but exceeds the largest float, about 3.4e38, so it is
    // refused like inf.
    const FpsCase cases[] = {
        {"60", true},     {"0.5", true},    {"240", true},      {"0", false},    {"-30", false},
        {"nan", false},   {"NaN", false},   {"inf", false},     {"-inf", false}, {"infinity", false},
        {"1e39", false},  {"fast", false},  {"", false},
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

}  // namespace
