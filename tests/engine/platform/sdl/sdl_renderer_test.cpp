/*
 * Draws small scenes through the SDL renderer, saves the presented frame as a PNG, loads it back
 * and compares pixels with hand-worked values. The parameterized fixture repeats its drawing tests
 * once with the render driver SDL picks and once with the software one, in a window whose shape
 * differs from the 1280 by 720 logical screen. In those tests a frame is drawn, presented, then
 * captured, since a screenshot is taken from the last presented frame. The plain tests at the end
 * build their own platform and cover failed screenshots, texture ids and the bounded cache of text
 * lines.
 */
#include "engine/platform/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/sdl/sdl_platform.hpp"
#include "tests/engine/platform/sdl/headless_sdl.hpp"

namespace engine {
namespace {

// Packed as red, green, blue, alpha from the high byte down, so the low FF means opaque. The
// background 0x000080FF therefore reads back as {0, 0, 128}.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
const Color kBackground = Color::FromHex(0x000080FF);

// Signed ints rather than bytes, so that subtracting two channels can go below zero before
// std::abs. Alpha is dropped.
struct Pixel {
    int r, g, b;
};

// A screenshot read back from disk, in a known byte order.
class Picture {
public:
    explicit Picture(const std::string& path) {
        // A file that can't be read or converted leaves surface_ null. The size getters and At
        // dereference it unchecked, so callers test loaded() first.
        SdlSurfacePtr loaded{IMG_Load(path.c_str())};
        // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is what
        // lets At index them by position.
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Pixel At(int x, int y) const {
        // Rows are pitch bytes apart, which may be more than width * 4 because of padding.
        // Coordinates are not range-checked.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
    // The smallest rectangle holding every pixel that differs from `background`, in the area given.
    SDL_Rect Ink(const SDL_Rect& area, Pixel background) const {
        // Starts inside out, so the first differing pixel sets all four edges. If none differs the
        // size comes out negative: for the area {100, 100, 500, 100}, left stays 600 and right 99,
        // giving a width of -500.
        int left = area.x + area.w, top = area.y + area.h, right = area.x - 1, bottom = area.y - 1;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const Pixel p = At(x, y);
                // An exact match is needed to count as background, so even faint smoothed glyph
                // edges are ink.
                if (p.r == background.r && p.g == background.g && p.b == background.b) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        return {left, top, right - left + 1, bottom - top + 1};
    }
    // True as soon as one pixel has all three channels within the tolerance, bounds included. The
    // area must lie inside the picture.
    bool Has(const SDL_Rect& area, Pixel wanted, int tolerance) const {
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const Pixel p = At(x, y);
                if (std::abs(p.r - wanted.r) <= tolerance && std::abs(p.g - wanted.g) <= tolerance &&
                    std::abs(p.b - wanted.b) <= tolerance)
                    return true;
            }
        return false;
    }

private:
    SdlSurfacePtr surface_;
};

// The default tolerance of 2 absorbs rounding differences between renderers: a blend of 127.5 may
// be stored as 127 or 128.
void ExpectPixel(const Picture& picture, int x, int y, Pixel want, const char* what, int tolerance = 2) {
    const Pixel got = picture.At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << what << " at " << x << "," << y;
}

// The same pictures must come out of the GPU renderer and the software one.
class SdlRendererDrawing : public ::testing::TestWithParam<const char*> {
protected:
    SdlRendererDrawing() : folder_("draw") {
        test::UseHeadlessDrivers();
        // SDL reads this hint when a renderer is created, so it has to be set before the platform
        // is built. An empty parameter leaves the choice to SDL. The reset afterwards keeps the
        // forced driver from leaking into later tests in the same process.
        if (*GetParam()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        platform_ = std::make_unique<SdlPlatform>(test::HiddenOptions(folder_.path(), folder_ / "data"));
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        renderer_ = platform_->renderer();
        // A window of another shape than the logical screen: drawing and screenshots
        // must still be in logical pixels.
        SDL_SetWindowSize(platform_->window(), 1000, 1000);
        // The input is thrown away; polling here lets the platform take in the resize before a
        // test draws.
        Input input;
        platform_->PollInput(input);
    }

    // Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. A
    // failed save thus still returns a Picture, possibly an empty one, and the tests stop at their
    // own loaded() check.
    Picture Shot(const std::string& name) {
        std::string error;
        const std::string path = folder_ / name;
        EXPECT_TRUE(renderer_->SaveScreenshot(path, error)) << error;
        return Picture(path);
    }

    // Members are destroyed in reverse order, so the platform goes before the folder whose paths
    // it was given. The renderer pointer is borrowed from the platform and must not be deleted.
    test::TempFolder folder_;
    std::unique_ptr<SdlPlatform> platform_;
    Renderer* renderer_ = nullptr;
};

TEST_P(SdlRendererDrawing, ShapesAndTexturesLandOnTheirLogicalPixels) {
    // Texels run row by row from the top: red, green, then blue, white.
    const std::uint32_t quadrants[] = {kRed, kGreen, kBlue, kWhite};
    const TextureId squares = renderer_->CreateTexture(2, 2, quadrants);
    const TextureId white = renderer_->CreateTexture(1, 1, &kWhite);

    renderer_->Clear(kBackground);
    renderer_->FillRect({0, 0, 100, 100}, Color::FromHex(kRed));
    // Half of white plus half of {0, 0, 128} is 127.5, 127.5, 191.5, hence the expected {128, 128,
    // 192}.
    renderer_->FillRect({100, 0, 100, 100}, {1, 1, 1, 0.5f});
    // Each texel covers 100 by 100 pixels, with the seams at x = 500 and y = 100. The checks at
    // 499,99 and 500,99 sit right against them, where smoothing would mix the colours.
    renderer_->DrawTexture(squares, {400, 0, 200, 200}, {}, false);
    // Mirrored left to right only: the green texel now fills x 700 to 799 of the top row, and blue
    // the right half of the bottom one.
    renderer_->DrawTexture(squares, {700, 0, 200, 200}, {}, true);
    renderer_->DrawTexture(white, {1000, 0, 100, 100}, {0, 1, 0, 1}, false);
    renderer_->DrawTexture(white, {1100, 0, 100, 100}, {1, 1, 1, 0}, false);
    // The fill below is 200 pixels wide but only the clip's 50 may show, so 25,325 turns yellow
    // and 100,325 keeps the background.
    renderer_->SetClip(Rect{0, 300, 50, 50});
    renderer_->FillRect({0, 300, 200, 200}, {1, 1, 0, 1});
    // The clip stays in force until it is lifted; otherwise the corner fill that follows would be
    // cut away.
    renderer_->SetClip(std::nullopt);
    renderer_->FillRect({1270, 710, 10, 10}, Color::FromHex(kGreen));
    renderer_->Present();

    const Picture picture = Shot("shapes.png");
    ASSERT_TRUE(picture.loaded());
    // The logical size, not the window's 1000 by 1000.
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    ExpectPixel(picture, 50, 50, {255, 0, 0}, "opaque fill");
    ExpectPixel(picture, 150, 50, {128, 128, 192}, "half-transparent white over the background");
    ExpectPixel(picture, 499, 99, {255, 0, 0}, "texel at the top-left, not smoothed into its neighbour");
    ExpectPixel(picture, 500, 99, {0, 255, 0}, "texel at the top-right");
    ExpectPixel(picture, 450, 150, {0, 0, 255}, "texel at the bottom-left");
    ExpectPixel(picture, 799, 50, {0, 255, 0}, "flipped: top-right texel on the left");
    ExpectPixel(picture, 800, 150, {0, 0, 255}, "flipped: bottom-left texel on the right");
    ExpectPixel(picture, 1050, 50, {0, 255, 0}, "white tinted green");
    ExpectPixel(picture, 1150, 50, {0, 0, 128}, "fully transparent tint draws nothing");
    ExpectPixel(picture, 25, 325, {255, 255, 0}, "inside the clip");
    ExpectPixel(picture, 100, 325, {0, 0, 128}, "outside the clip");
    ExpectPixel(picture, 1279, 719, {0, 255, 0}, "the last logical pixel");
    ExpectPixel(picture, 1265, 705, {0, 0, 128}, "next to it");
}

TEST_P(SdlRendererDrawing, TextIsTintedAlignedInItsBoxAndCentredVertically) {
    // The expected numbers below come from these boxes: the first is centred on y = 150, the
    // second ends at x = 600, and the third has its centre at 950, 250.
    const Rect left{100, 100, 500, 100};
    const Rect right{100, 300, 500, 100};
    const Rect twoLines{700, 100, 500, 300};
    renderer_->Clear(kBackground);
    renderer_->DrawText("Furrow", 40, left, {1, 0, 0, 1}, TextAlign::Left);
    renderer_->DrawText("Furrow", 40, right, {1, 1, 1, 1}, TextAlign::Right);
    renderer_->DrawText("Spring\nDay 1", 40, twoLines, {1, 1, 1, 1}, TextAlign::Center);
    renderer_->Present();
    const Picture picture = Shot("text.png");
    ASSERT_TRUE(picture.loaded());
    const Pixel background{0, 0, 128};

    const SDL_Rect leftInk = picture.Ink({100, 100, 500, 100}, background);
    // Has to be an ASSERT: with no ink the rectangle is inside out and the checks after it would
    // mean nothing.
    ASSERT_GT(leftInk.w, 60) << "text drew nothing";
    // A few pixels of slack, as a glyph's ink need not begin exactly where its line does.
    EXPECT_LT(leftInk.x - 100, 6) << "left aligned";
    EXPECT_NEAR(leftInk.y + leftInk.h / 2.0, 150, 8) << "centred vertically";
    EXPECT_TRUE(picture.Has({100, 100, 500, 100}, {255, 0, 0}, 10)) << "white glyphs tinted red";

    const SDL_Rect rightInk = picture.Ink({100, 300, 500, 100}, background);
    EXPECT_LT(600 - (rightInk.x + rightInk.w), 6) << "right aligned";
    // Same text and size, so neither alignment nor tint may change the width of the ink.
    EXPECT_EQ(rightInk.w, leftInk.w);

    const SDL_Rect blockInk = picture.Ink({700, 100, 500, 300}, background);
    EXPECT_GT(blockInk.h, 80) << "two lines, one below the other";
    EXPECT_NEAR(blockInk.x + blockInk.w / 2.0, 950, 4) << "centred";
    EXPECT_NEAR(blockInk.y + blockInk.h / 2.0, 250, 8) << "block centred vertically";

    // Nothing strays outside the boxes.
    const SDL_Rect all = picture.Ink({0, 0, 1280, 720}, background);
    // The three boxes together span x 100 to 1200 and y 100 to 400.
    EXPECT_GE(all.x, 100);
    EXPECT_GE(all.y, 100);
    EXPECT_LE(all.x + all.w, 1200);
    EXPECT_LE(all.y + all.h, 400);
}

TEST_P(SdlRendererDrawing, TheArtLayerDrawsWholeArtPixelsBelowTheScreensOwn) {
    const std::uint32_t quadrants[] = {kRed, kGreen, kBlue, kWhite};
    const TextureId squares = renderer_->CreateTexture(2, 2, quadrants);

    // One art pixel is 3 by 3 screen pixels. Positions round down to the grid: 301, 100 becomes
    // art pixel 100, 33, which starts at screen pixel 300, 99. The 6 by 6 picture is then 2 by 2
    // art pixels, one a texel, ending at 305, 104.
    renderer_->BeginArtLayer(3);
    renderer_->Clear(kBackground);
    renderer_->DrawTexture(squares, {301, 100, 6, 6}, {}, false);  // snaps to art pixel 100, 33
    // 1280 isn't a multiple of 3, so the last column, 426, starts at 1278 and only two of its
    // three screen pixels are visible.
    renderer_->FillRect({1278, 0, 3, 3}, Color::FromHex(kGreen));  // the layer's last column
    // The clip grows outwards to whole art pixels: its right edge 610 falls inside art column 203,
    // which ends at 611. So 611 is painted and 612 is not.
    renderer_->SetClip(Rect{600, 300, 10, 10});
    renderer_->FillRect({500, 200, 300, 300}, {1, 1, 0, 1});
    renderer_->EndArtLayer();
    // The clip set within the layer is still not lifted, yet this pixel far outside it must
    // appear: it doesn't carry over to the screen. Pixel 2,2 staying blue shows that the fill is
    // no longer enlarged threefold.
    renderer_->FillRect({1, 1, 1, 1}, Color::FromHex(kRed));  // the screen's own pixels again
    renderer_->Present();

    const Picture picture = Shot("art-layer.png");
    ASSERT_TRUE(picture.loaded());
    const struct {
        int x, y;
        Pixel want;
        const char* what;
    } pixels[] = {
        {300, 99, {255, 0, 0}, "top-left art pixel: its first screen pixel"},
        {302, 101, {255, 0, 0}, "top-left art pixel: its last screen pixel"},
        {303, 99, {0, 255, 0}, "top-right art pixel"},
        {300, 104, {0, 0, 255}, "bottom-left art pixel"},
        {305, 104, {255, 255, 255}, "bottom-right art pixel"},
        {299, 100, {0, 0, 128}, "left of the picture"},
        {306, 100, {0, 0, 128}, "right of the picture"},
        {1278, 1, {0, 255, 0}, "the last column's first screen pixel"},
        {1279, 2, {0, 255, 0}, "the last screen pixel it reaches"},
        {1277, 1, {0, 0, 128}, "left of the last column"},
        {600, 300, {255, 255, 0}, "inside the clip, in whole art pixels"},
        {611, 311, {255, 255, 0}, "the clip's last art pixel"},
        {599, 305, {0, 0, 128}, "left of the clip"},
        {612, 305, {0, 0, 128}, "right of the clip"},
        {1, 1, {255, 0, 0}, "drawn on the screen after the layer: one screen pixel"},
        {2, 2, {0, 0, 128}, "next to it"},
        {0, 0, {0, 0, 128}, "the layer's clear colour"},
        {1279, 719, {0, 0, 128}, "the layer's clear colour in the last corner"},
    };
    for (const auto& p : pixels) ExpectPixel(picture, p.x, p.y, p.want, p.what);
}

TEST_P(SdlRendererDrawing, TheScreenshotIsTheLastPresentedFrameNotTheOneBeingDrawn) {
    renderer_->Clear(Color::FromHex(kRed));
    renderer_->Present();
    // Must not show in the first screenshot, which has to stay red until the next Present.
    renderer_->Clear(Color::FromHex(kGreen));  // the next frame, half drawn
    const Picture presented = Shot("presented.png");
    ASSERT_TRUE(presented.loaded());
    ExpectPixel(presented, 640, 360, {255, 0, 0}, "last presented frame");

    renderer_->Present();
    const Picture next = Shot("next.png");
    ASSERT_TRUE(next.loaded());
    ExpectPixel(next, 640, 360, {0, 255, 0}, "the frame after it");
}

// The lambda names each run. Gtest doesn't accept an empty name, so the empty parameter is called
// "default".
INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererDrawing, ::testing::Values("", "software"), [](const auto& info) {
    return *info.param ? std::string(info.param) : std::string("default");
});

TEST(SdlRenderer, ScreenshotFailuresSayWhy) {
    test::TempFolder folder("shot-errors");
    SdlPlatform platform(test::HiddenOptions(folder.path(), folder / "data"));
    std::string error;
    // No frame has been presented yet, so there is nothing to save and the message has to say so.
    EXPECT_FALSE(platform.renderer()->SaveScreenshot(folder / "early.png", error));
    EXPECT_NE(error.find("presented"), std::string::npos) << error;

    platform.renderer()->Clear({});
    platform.renderer()->Present();
    // The parent folder doesn't exist, so writing fails, and the error must name the full path.
    const std::string unwritable = folder / "no-such-folder/shot.png";
    error.clear();
    EXPECT_FALSE(platform.renderer()->SaveScreenshot(unwritable, error));
    EXPECT_NE(error.find(unwritable), std::string::npos) << error;
}

TEST(SdlRenderer, BadTexturesAreRefusedAndUnknownOnesDrawNothing) {
    test::TempFolder folder("textures");
    SdlPlatform platform(test::HiddenOptions(folder.path(), folder / "data"));
    Renderer& renderer = *platform.renderer();
    // A zero dimension or null pixels throws instead of returning an id. Valid ids are distinct
    // and never 0, so 0 can stand for no texture.
    EXPECT_THROW(renderer.CreateTexture(0, 4, &kWhite), std::invalid_argument);
    EXPECT_THROW(renderer.CreateTexture(4, 4, nullptr), std::invalid_argument);
    const TextureId first = renderer.CreateTexture(1, 1, &kWhite);
    const TextureId second = renderer.CreateTexture(1, 1, &kWhite);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);

    renderer.Clear(kBackground);
    renderer.DrawTexture(0, {0, 0, 1280, 720}, {}, false);
    // One past the newest id, taken as one not handed out. Both draws cover the whole screen, so
    // if either painted anything opaque the centre pixel would change.
    renderer.DrawTexture(second + 1, {0, 0, 1280, 720}, {}, false);
    renderer.Present();
    std::string error;
    ASSERT_TRUE(renderer.SaveScreenshot(folder / "unknown.png", error)) << error;
    const Picture picture(folder / "unknown.png");
    ExpectPixel(picture, 640, 360, {0, 0, 128}, "background untouched");
}

TEST(SdlTextCache, KeepsTheMostRecentlyDrawnLinesUpToItsBound) {
    test::TempFolder folder("text-cache");
    SdlPlatform platform(test::HiddenOptions(folder.path(), folder / "data"));
    // Casting to a reference throws std::bad_cast if the platform has another kind of renderer,
    // which fails the test at once.
    auto& sdlRenderer = dynamic_cast<SdlRenderer&>(*platform.renderer());
    SdlTextCache cache(sdlRenderer.sdl(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 3);

    ASSERT_NE(cache.Get("06:00", 20), nullptr);
    ASSERT_NE(cache.Get("06:10", 20), nullptr);
    ASSERT_NE(cache.Get("06:00", 32), nullptr);  // same text at another size is another line
    // Without this call "06:00" at 20 would be the oldest of the three. Now "06:10" is, and the
    // fourth line pushes it out.
    ASSERT_NE(cache.Get("06:00", 20), nullptr);  // drawn again: now the most recent
    ASSERT_NE(cache.Get("06:20", 20), nullptr);

    EXPECT_EQ(cache.size(), 3u);
    EXPECT_TRUE(cache.Contains("06:00", 20));
    EXPECT_FALSE(cache.Contains("06:10", 20));
    EXPECT_TRUE(cache.Contains("06:00", 32));
    EXPECT_TRUE(cache.Contains("06:20", 20));

    const auto* line = cache.Get("06:20", 20);
    EXPECT_GT(line->width, 0);
    EXPECT_GT(line->height, 0);
    // Empty text and size zero give null and take no slot, so nothing is evicted and the count
    // stays at 3.
    EXPECT_EQ(cache.Get("", 20), nullptr);
    EXPECT_EQ(cache.Get("06:00", 0), nullptr);
    EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
}  // namespace engine
