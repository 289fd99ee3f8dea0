/*
 * Runs a table of texts through the float parser, checking that a text is accepted only when all
 * of it is one finite decimal, with or without an exponent.
 */
#include "engine/number_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParseFloat, ReadsWholeDecimalsOnly) {
    const struct {
        std::string text;
        bool ok;
        float value;
    } cases[] = {
        {"1.5", true, 1.5f}, {"-2", true, -2.0f}, {"0", true, 0.0f},  {"3e-2", true, 0.03f}, {".25", true, 0.25f},
        {"60", true, 60.0f}, {"", false, 0},      {"abc", false, 0},  {"1.5x", false, 0},    {" 1", false, 0},
        {"+1", false, 0},    {"1 ", false, 0},    {"0x10", false, 0}, {"inf", false, 0},     {"nan", false, 0},
        {"1e999", false, 0}, {"-", false, 0},     {"1..2", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects 42, so an untouched output can be told from one overwritten with 0.
        float value = 42;
        EXPECT_EQ(engine::ParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) EXPECT_FLOAT_EQ(value, c.value) << c.text;
        else EXPECT_EQ(value, 42) << "a refused text leaves the value alone: " << c.text;
    }
}

}  // namespace
