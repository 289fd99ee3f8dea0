#include <gtest/gtest.h>

#include "engine/ui/label.hpp"

namespace {

TEST(LabelWrapTest, BreaksBetweenWordsWithinTheColumns) {
    struct Case {
        const char* text;
        int columns;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Tap the bag to open it", 0, "Tap the bag to open it"},
        {"Tap the bag to open it", 11, "Tap the bag\nto open it"},
        {"Tap the bag to open it", 100, "Tap the bag to open it"},
        {"a verylongwordindeed b", 5, "a\nverylongwordindeed\nb"},  // a long word stands alone
        {"", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Label::Wrap(c.text, c.columns), c.wrapped) << c.text;
}

}  // namespace
