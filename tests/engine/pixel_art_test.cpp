/*
 * Checks the loader that turns text sheets of palettes and character grids into sprites. Texts go
 * in directly or through an index file read from the test data folder, and results are looked up
 * by name in Assets. A recording renderer keeps the uploaded pixels so that colours can be
 * compared; where only sizes or faults matter, a null renderer is passed. Faults arrive as
 * std::runtime_error, and their exact messages are compared.
 */
#include "engine/pixel_art.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

using engine::Assets;
using engine::LoadPixelArt;
using furrow_test::RecordingRenderer;

// The message a loader fault gives, or "" when it loads.
std::string LoadError(const std::string& text, Assets& assets) {
    try {
        // No palettes are passed in, so a text can use only those it defines itself. An exception
        // of another type is not caught here and fails the calling test.
        LoadPixelArt(text, "sheet.txt", nullptr, assets);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(PixelArt, FolderLoadsSheetsInIndexOrderSharingPalettes) {
    engine::DiskFileSystem files(FURROW_TEST_DIR "/engine/data", ::testing::TempDir());
    RecordingRenderer renderer;
    Assets assets;
    engine::LoadPixelArtFolder(files, "sprites/index.txt", &renderer, assets);

    const engine::Sprite& turnip = assets.GetSprite("item/turnip");
    EXPECT_EQ(turnip.width, 4);
    EXPECT_EQ(turnip.height, 4);
    EXPECT_FLOAT_EQ(turnip.pixelsPerUnit, 8);
    // Texture 0 means none, and texture n is kept at index n - 1 by the recorder, so a 0 has to
    // stop the test before the subtraction below.
    ASSERT_GE(turnip.texture, 1u);
    const auto& pixels = renderer.textures.at(turnip.texture - 1);
    // Pixels are 0xRRGGBBAA, row after row: with 4 to a row, index 9 is 2 * 4 + 1, the third row's
    // second pixel.
    ASSERT_EQ(pixels.rgba.size(), 16u);
    EXPECT_EQ(pixels.rgba[0], 0x00000000u);  // '.' transparent
    EXPECT_EQ(pixels.rgba[1], 0x5f9e3fffu);  // RRGGBB gets full alpha, from palette "leaf"
    EXPECT_EQ(pixels.rgba[2], 0x9ccc5affu);  // RRGGBBAA as written
    EXPECT_EQ(pixels.rgba[8], 0x4a2c3affu);  // third row, first pixel: outline
    EXPECT_EQ(pixels.rgba[9], 0xfff3d6ffu);  // the sprite's own colour

    const engine::Sprite& dot = assets.GetSprite("icon/dot");
    EXPECT_FLOAT_EQ(dot.pixelsPerUnit, 16);
    EXPECT_EQ(renderer.textures.at(dot.texture - 1).rgba, std::vector<std::uint32_t>{0xff000080u});
}

TEST(PixelArt, WithoutRendererSizesAreRightAndTextureIsZero) {
    Assets assets;
    // The size comes from the grid alone: two rows of three characters give 3 by 2 even though
    // nothing is uploaded.
    LoadPixelArt("sprite a\n---\n...\n...\nend\n", "a.txt", nullptr, assets);
    const engine::Sprite& a = assets.GetSprite("a");
    EXPECT_EQ(a.texture, 0u);
    EXPECT_EQ(a.width, 3);
    EXPECT_EQ(a.height, 2);
}

TEST(PixelArt, CommentsBlankLinesAndRedefinedDotAndLaterColoursWin) {
    RecordingRenderer renderer;
    Assets assets;
    engine::PixelPalettes palettes;
    // Both calls share one palettes object; without it the second text could not find "p".
    LoadPixelArt("palette p\nx 111111\n. 222222 # dot is opaque here\nend\n", "p.txt", &renderer, assets, palettes);
    // The sprite's own x replaces the 111111 it took from p, while the dot keeps p's 222222.
    // Spaces around the row and the blank line after it are no pixels, so exactly two remain.
    LoadPixelArt("# a comment\n\n   sprite s   # trailing\nuse p\nx 333333\n---\n  x.  \n\nend\n", "s.txt", &renderer,
                 assets, palettes);
    const engine::Sprite& s = assets.GetSprite("s");
    EXPECT_EQ(renderer.textures.at(s.texture - 1).rgba, (std::vector<std::uint32_t>{0x333333ffu, 0x222222ffu}));
}

TEST(PixelArt, FaultsNameFileLineAndCause) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"sprite item/turnip\na 123456\n---\naa\nax\nend\n",
         "sheet.txt: unknown colour char 'x' in sprite \"item/turnip\" at line 5"},
        {"sprite s\n---\n..\n...\nend\n",
         "sheet.txt: ragged row in sprite \"s\": 3 pixels where the first row has 2 at line 4"},
        {"sprite s\n---\n.\nend\nsprite s\n---\n.\nend\n", "sheet.txt: duplicate sprite name \"s\" at line 5"},
        {"sprite s\nuse nowhere\n---\n.\nend\n", "sheet.txt: unknown palette \"nowhere\" in sprite \"s\" at line 2"},
        {"\nsprite s\n---\n.\n", "sheet.txt: missing end of sprite \"s\" at line 2"},
        {"palette p\na 000000\n", "sheet.txt: missing end of palette \"p\" at line 1"},
        {"palette p\nend\npalette p\nend\n", "sheet.txt: duplicate palette name \"p\" at line 3"},
        {"sprite s\na 12345g\n---\n", "sheet.txt: bad colour \"12345g\" for 'a' in sprite \"s\" at line 2"},
        {"sprite s ppu 0\n---\n.\nend\n", "sheet.txt: bad ppu \"0\" in sprite \"s\" at line 1"},
        {"sprite s\nend\n", "sheet.txt: no pixel rows in sprite \"s\" at line 2"},
        {"spirte s\n", "sheet.txt: expected \"palette NAME\" or \"sprite NAME [ppu N]\" at line 1"},
    };
    for (const Case& c : cases) {
        // Many cases reuse the name "s", so each gets its own Assets and cannot depend on the one
        // before.
        Assets assets;
        EXPECT_EQ(LoadError(c.text, assets), c.message) << c.text;
    }
}

TEST(PixelArt, FaultAddsNothingAndNameAlreadyLoadedIsDuplicate) {
    Assets assets;
    // The first sprite is complete; the fault is the undefined 'z' in the second. Nothing may be
    // stored until the whole text has proved good.
    EXPECT_NE(LoadError("sprite good\n---\n.\nend\nsprite bad\n---\nz\nend\n", assets), "");
    EXPECT_EQ(assets.FindSprite("good"), nullptr);

    // This load would itself throw a duplicate fault if the failed one had left "good" behind. The
    // next then shows that names are also checked against sprites from earlier loads.
    LoadPixelArt("sprite good\n---\n.\nend\n", "first.txt", nullptr, assets);
    EXPECT_EQ(LoadError("sprite good\n---\n.\nend\n", assets), "sheet.txt: duplicate sprite name \"good\" at line 1");
}

TEST(PixelArt, FolderFaultsNameTheMissingFileAndPalettesStayPerLoad) {
    engine::DiskFileSystem files(FURROW_TEST_DIR "/engine/data", ::testing::TempDir());
    Assets assets;
    EXPECT_THROW(engine::LoadPixelArtFolder(files, "sprites/no_index.txt", nullptr, assets), std::runtime_error);
    try {
        engine::LoadPixelArtFolder(files, "sprites/broken_index.txt", nullptr, assets);
        // Records the failure without leaving the test, so the palette check below still runs.
        ADD_FAILURE() << "a listed file that is missing must fail the load";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "sprites/broken_index.txt: cannot read \"sprites/missing.txt\" at line 3");
    }
    // Palettes of one file are not visible to a file loaded on its own.
    const auto items = files.ReadAsset("sprites/items.txt");
    // The text is dereferenced next, so an unreadable file must end the test here.
    ASSERT_TRUE(items);
    EXPECT_EQ(LoadError(*items, assets), "sheet.txt: unknown palette \"outline\" in sprite \"item/turnip\" at line 2");
}

}  // namespace
