#include <gtest/gtest.h>

#include "engine/platform/null/null_renderer.hpp"
#include "engine/ui/label.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

using LabelDrawTest = furrow_test::EngineTest;

// Every character 10 px wide, so widths read as columns.
class TenPixelFont : public engine::NullRenderer {
public:
    engine::TextSize MeasureText(const std::string& utf8, int) override {
        return {static_cast<int>(utf8.size()) * 10, 20};
    }
};

TEST(LabelWrapTest, BreaksBetweenWordsWhereTheMeasuredLineWouldPassTheWidth) {
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Tap the bag to open it", 1000, "Tap the bag to open it"},
        {"Tap the bag to open it", 110, "Tap the bag\nto open it"},
        {"Tap the bag to open it", 109, "Tap the\nbag to\nopen it"},
        {"a verylongwordindeed b", 50, "a\nverylongwordindeed\nb"},                // a long word stands alone
        {"First line\nthen a second one", 120, "First line\nthen a\nsecond one"},  // authored breaks stay
        {"", 10, ""},
    };
    TenPixelFont font;
    for (const Case& c : cases) EXPECT_EQ(engine::Label::Wrap(font, c.text, 24, c.width), c.wrapped) << c.text;
}

// The label wraps to its own rect's width, in the size it draws at, only when asked.
TEST_F(LabelDrawTest, ALabelWrapsToTheWidthOfItsRect) {
    auto& label = Create("label").AddComponent<engine::Label>();
    label.rect = {0, 0, 110, 100};
    label.text = "Tap the bag to open it";
    furrow_test::RecordingRenderer renderer;
    scene().Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].text, label.text);

    label.wrap = true;
    scene().Draw(renderer);
    ASSERT_EQ(renderer.calls.size(), 1u);
    const std::string& shown = renderer.calls[0].text;
    EXPECT_EQ(shown, engine::Label::Wrap(renderer, label.text, label.fontSize, 110));
    EXPECT_NE(shown.find('\n'), std::string::npos);
    EXPECT_LE(renderer.MeasureText(shown, label.fontSize).width, 110);
}

// A value wider than its rect is drawn smaller until it fits, but never below the
// smallest share of the label's size; one that fits keeps the size.
TEST_F(LabelDrawTest, AShrinkingLabelDrawsAWideValueSmallerDownToItsSmallestSize) {
    auto& label = Create("label").AddComponent<engine::Label>();
    label.rect = {0, 0, 150, 40};
    label.fontSize = 30;
    label.shrinkToFit = true;
    furrow_test::RecordingRenderer renderer;
    struct Case {
        const char* text;
        bool fits;
    };
    for (const Case c :
         {Case{"500 G", true}, Case{"2147483647 G", true}, Case{"2147483647214748364721474836 G", false}}) {
        SCOPED_TRACE(c.text);
        label.text = c.text;
        scene().Draw(renderer);
        ASSERT_EQ(renderer.calls.size(), 1u);
        const int size = renderer.calls[0].pixelSize;
        EXPECT_EQ(renderer.calls[0].text, c.text);
        EXPECT_GE(size, 18);
        EXPECT_EQ(renderer.MeasureText(c.text, size).width <= 150, c.fits);
        if (c.fits && size < 30) {
            EXPECT_GT(renderer.MeasureText(c.text, size + 1).width, 150);  // as large as fits
        }
    }
    label.text = "500 G";
    scene().Draw(renderer);
    EXPECT_EQ(renderer.calls[0].pixelSize, 30);
}

}  // namespace
