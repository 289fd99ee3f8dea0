/*
 * Checks the two text helpers that split a line into words and join a range of strings with a
 * separator between them.
 */
#include "engine/words.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// White space at either end yields no empty words, and carriage return, vertical tab and form feed
// separate words just as blanks and tabs do.
TEST(WordsTest, SplitsAtEveryRunOfWhiteSpace) {
    const struct {
        const char* line;
        Lines words;
    } cases[] = {
        {"", {}},
        {" \t \r", {}},
        {"tap", {"tap"}},
        {"tap Tutorial Close", {"tap", "Tutorial", "Close"}},
        {"  drag\tLane To Forest   40 -3\r", {"drag", "Lane", "To", "Forest", "40", "-3"}},
        {"pattern a:\v c4 \f e4", {"pattern", "a:", "c4", "e4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(engine::Words(c.line), c.words);
    }
}

TEST(WordsTest, JoinsARangeWithItsSeparator) {
    const Lines words{"drag", "Lane", "To", "Forest", "40", "-3"};
    // The end is exclusive: starting at 1 drops "drag" and stopping 2 early drops "40" and "-3".
    EXPECT_EQ(engine::Join(words.begin() + 1, words.end() - 2, " "), "Lane To Forest");
    EXPECT_EQ(engine::Join(words.begin() + 1, words.begin() + 2, " "), "Lane");
    EXPECT_EQ(engine::Join(words.begin(), words.begin(), " "), "");
    EXPECT_EQ(engine::Join(Lines{"\"a\"", "\"b\""}, ", "), "\"a\", \"b\"");
    EXPECT_EQ(engine::Join(Lines{}, ", "), "");
}

}  // namespace
