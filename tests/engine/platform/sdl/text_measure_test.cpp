// The text measure of the SDL renderer against what it draws, and the null renderer's
// estimate against the real font: layout tests measure with the estimate, so it must
// never come out smaller than the font.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/platform/null/null_renderer.hpp"
#include "engine/platform/sdl/sdl_platform.hpp"
#include "tests/engine/platform/sdl/headless_sdl.hpp"

namespace engine {
namespace {

class SdlTextMeasure : public ::testing::Test {
protected:
    SdlTextMeasure() : folder_("measure"), platform_(test::HiddenOptions(folder_.path(), folder_ / "data")) {}
    Renderer& renderer() { return *platform_.renderer(); }

    test::TempFolder folder_;
    SdlPlatform platform_;
};

TEST_F(SdlTextMeasure, MeasuresLinesAsTheyAreLaidOut) {
    Renderer& r = renderer();
    EXPECT_EQ(r.MeasureText("", 24).width, 0);
    EXPECT_EQ(r.MeasureText("", 24).height, 0);
    const TextSize one = r.MeasureText("Spring", 24);
    const TextSize wider = r.MeasureText("Spring Summer", 24);
    const TextSize two = r.MeasureText("Spring\nSummer Autumn", 24);
    const TextSize bigger = r.MeasureText("Spring", 48);
    EXPECT_GT(one.width, 40);
    EXPECT_GT(wider.width, one.width);
    EXPECT_EQ(two.width, r.MeasureText("Summer Autumn", 24).width);  // the widest line
    EXPECT_GT(two.height, one.height * 3 / 2);
    EXPECT_GT(bigger.width, one.width * 3 / 2);
    EXPECT_GT(bigger.height, one.height * 3 / 2);
}

// Every character alone and beside every other, random runs of words, and text beyond
// ASCII, at every size from 8 to 64 pixels.
TEST_F(SdlTextMeasure, TheNullEstimateIsNeverSmallerThanTheFont) {
    std::vector<std::string> texts;
    for (char a = ' '; a <= '~'; ++a) {
        texts.push_back(std::string(1, a));
        for (char b = ' '; b <= '~'; ++b) texts.push_back(std::string{a, b});
    }
    std::mt19937 random(10);
    std::uniform_int_distribution<int> length(1, 70), printable(' ', '~'), letter('a', 'z'), kind(0, 9);
    for (int i = 0; i < 400; ++i) {
        std::string run;
        for (int n = length(random); n > 0; --n) {
            const int k = kind(random);
            run += static_cast<char>(k < 2 ? ' ' : k < 7 ? letter(random) : printable(random));
        }
        texts.push_back(run);
    }
    texts.push_back("Café — déjà vu… “quoted” ½ ×");
    texts.push_back("Two lines\nof text, the second longer");

    NullRenderer estimate;
    Renderer& font = renderer();
    for (int size = 8; size <= 64; size += size < 32 ? 1 : 4) {
        for (const std::string& text : texts) {
            const TextSize real = font.MeasureText(text, size);
            const TextSize guess = estimate.MeasureText(text, size);
            ASSERT_GE(guess.width, real.width) << '"' << text << "\" at " << size << " px";
            ASSERT_GE(guess.height, real.height) << '"' << text << "\" at " << size << " px";
        }
    }
}

// The estimate is meant for wrapping: not so generous that lines break far too early.
TEST(NullRendererEstimate, StaysCloseToTheFontForOrdinaryText) {
    test::TempFolder folder("estimate");
    SdlPlatform platform(test::HiddenOptions(folder.path(), folder / "data"));
    const std::string sentence = "Tap a plot with the hoe to till it, then sow seeds and water them every day.";
    for (int size : {16, 24, 32}) {
        const TextSize real = platform.renderer()->MeasureText(sentence, size);
        const TextSize guess = NullRenderer::EstimateText(sentence, size);
        EXPECT_LT(guess.width, real.width * 1.15) << size;
        EXPECT_LT(guess.height, real.height * 1.15 + 2) << size;
    }
}

}  // namespace
}  // namespace engine
