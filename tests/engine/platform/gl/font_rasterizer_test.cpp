// The browser's text rasterizer against SDL_ttf, which draws the desktop's labels: the
// same font must come out at the same size, so labels fit their boxes on both.
#include "engine/platform/gl/font_rasterizer.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/disk_file_system.hpp"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontRasterizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static std::string FontBytes() {
        engine::DiskFileSystem files("/", "/tmp");
        auto bytes = files.ReadFile(kFont);
        if (!bytes) throw std::runtime_error(std::string("no font at ") + kFont);
        return *bytes;
    }

    engine::FontRasterizer font{FontBytes(), kFont};
};

TEST_F(FontRasterizerTest, LinesMeasureAsOnTheDesktop) {
    const std::string lines[] = {"Start",
                                 "Tap the bag to open it, then tap the hoe.",
                                 "500 G",
                                 "06:20 AM",
                                 "Spring (1, Mon)",
                                 "Got it",
                                 "Wätering Cän – 10/10",
                                 "AVAWAY To"};
    for (int size : {12, 18, 24, 28, 40, 84}) {
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> desktop(TTF_OpenFont(kFont, size), TTF_CloseFont);
        ASSERT_TRUE(desktop) << TTF_GetError();
        const engine::FontRasterizer::Metrics metrics = font.MetricsAt(size);
        EXPECT_NEAR(metrics.height, TTF_FontHeight(desktop.get()), 1) << "size " << size;
        EXPECT_NEAR(metrics.lineSkip, TTF_FontLineSkip(desktop.get()), 1) << "size " << size;
        for (const std::string& line : lines) {
            int width = 0, height = 0;
            ASSERT_EQ(TTF_SizeUTF8(desktop.get(), line.c_str(), &width, &height), 0);
            // Rounding may differ by a pixel or so along a line; pairs such as AV are not kerned.
            EXPECT_NEAR(font.LineWidth(line, size), width, 2 + width / 50) << '"' << line << "\" at " << size;
        }
    }
}

TEST_F(FontRasterizerTest, RendersWhiteGlyphsWithCoverageAsAlpha) {
    const engine::FontRasterizer::Bitmap line = font.RenderLine("Furrow", 28);
    ASSERT_GT(line.width, font.LineWidth("Furrow", 28) - 1);
    EXPECT_EQ(line.height, font.MetricsAt(28).height);
    ASSERT_EQ(line.rgba.size(), static_cast<std::size_t>(line.width) * line.height);
    int inked = 0, solid = 0;
    for (std::uint32_t pixel : line.rgba) {
        EXPECT_EQ(pixel >> 8, 0xFFFFFFu) << "glyphs are white, tinted when drawn";
        inked += (pixel & 0xFF) > 0;
        solid += (pixel & 0xFF) == 0xFF;
    }
    EXPECT_GT(inked, line.width * line.height / 10);
    EXPECT_GT(solid, 0) << "stems are fully covered";
    // The first column holds the F's stem, the top rows above the cap height are clear.
    EXPECT_EQ(line.rgba[0] & 0xFF, 0u);
}

TEST_F(FontRasterizerTest, EmptyTextAndBrokenBytes) {
    EXPECT_EQ(font.RenderLine("", 20).width, 0);
    EXPECT_EQ(font.RenderLine("text", 0).width, 0);
    // A cut multibyte sequence and a stray continuation byte draw as replacement glyphs.
    const engine::FontRasterizer::Bitmap broken = font.RenderLine("ab\xC3", 20);
    EXPECT_GT(broken.width, font.LineWidth("ab", 20));
    EXPECT_EQ(font.LineWidth("\x80", 20), font.LineWidth("\xEF\xBF\xBD", 20));
}

TEST(FontRasterizer, RefusesBytesThatAreNoFont) {
    for (const std::string& bytes : {std::string(), std::string("not a font at all"), std::string(64, '\0')})
        EXPECT_THROW(engine::FontRasterizer(bytes, "junk.ttf"), std::runtime_error) << bytes.size() << " bytes";
}

}  // namespace
