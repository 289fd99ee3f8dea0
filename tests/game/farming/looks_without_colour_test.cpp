// What the player must tell apart is told apart without colour too: dry and wet soil, a
// crop a day short of ripe and the ripe one, the reeling game's hook zone and the fish.
// Each pair is put together from the game's own sprites, as the game places them, turned
// to grey (the luminance a screen without colour would show), and must differ clearly on
// at least a fifth of its pixels. With FURROW_SHOTS naming a folder, the grey pictures are
// written there as PNG files for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/furrow/tappable_objects.hpp"
#include "engine/game_object.hpp"
#include "engine/platform/sdl/png_encoder.hpp"
#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/plant.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow::test {
namespace {

constexpr double kClearly = 0.10;      // luminance, 0 to 1
constexpr double kEnoughShare = 0.20;  // of the pixels

// A picture in grey: luminance 0 to 1 per pixel, rows from the top.
struct Grey {
    int width = 0;
    int height = 0;
    std::vector<double> luminance;
};

// An RGBA canvas that sprites are laid onto, over an opaque background.
struct Canvas {
    int width;
    int height;
    std::vector<double> r, g, b;

    Canvas(int w, int h, std::uint32_t background) : width(w), height(h), r(w * h), g(w * h), b(w * h) {
        for (int i = 0; i < w * h; ++i) Blend(i, background);
    }
    // Draws `sprite` stretched to the box at (x, y) of size w by h, nearest pixel.
    void Draw(const engine::Sprite& sprite, double x, double y, double w, double h) {
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                const double u = (px + 0.5 - x) / w, v = (py + 0.5 - y) / h;
                if (u < 0 || v < 0 || u >= 1 || v >= 1) continue;
                const int sx = static_cast<int>(u * sprite.width), sy = static_cast<int>(v * sprite.height);
                Blend(py * width + px, sprite.pixels[static_cast<std::size_t>(sy * sprite.width + sx)]);
            }
    }
    // The screen's luminance of each pixel (Rec. 709 weights on the 8-bit values).
    Grey ToGrey() const {
        Grey grey{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            grey.luminance.push_back(0.2126 * r[i] + 0.7152 * g[i] + 0.0722 * b[i]);
        return grey;
    }

private:
    void Blend(int i, std::uint32_t rgba) {
        const double a = (rgba & 0xff) / 255.0;
        r[i] = r[i] * (1 - a) + ((rgba >> 24) & 0xff) / 255.0 * a;
        g[i] = g[i] * (1 - a) + ((rgba >> 16) & 0xff) / 255.0 * a;
        b[i] = b[i] * (1 - a) + ((rgba >> 8) & 0xff) / 255.0 * a;
    }
};

double ShareClearlyDifferent(const Grey& a, const Grey& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.luminance.size(); ++i) differ += std::abs(a.luminance[i] - b.luminance[i]) > kClearly;
    return static_cast<double>(differ) / static_cast<double>(a.luminance.size());
}

// The pair side by side, each pixel blown up to a block, as a grey PNG in FURROW_SHOTS.
void WritePair(const std::string& name, const Grey& a, const Grey& b) {
    const char* folder = std::getenv("FURROW_SHOTS");
    if (!folder) return;
    constexpr int kBlock = 8, kGap = 4;
    const int width = (a.width * 2 + kGap) * kBlock, height = a.height * kBlock;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int column = x / kBlock;
            const Grey* side = column < a.width ? &a : column >= a.width + kGap ? &b : nullptr;
            if (!side) continue;
            const int sx = side == &a ? column : column - a.width - kGap;
            const auto level =
                static_cast<std::uint8_t>(std::lround(side->luminance[(y / kBlock) * side->width + sx] * 255));
            std::fill_n(rgb.begin() + (y * width + x) * 3, 3, level);
        }
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        << engine::EncodePng(rgb.data(), width, height, width * 3);
}

void ExpectApart(const std::string& name, const Grey& a, const Grey& b) {
    WritePair(name, a, b);
    const double share = ShareClearlyDifferent(a, b);
    EXPECT_GE(share, kEnoughShare) << name << ": only " << share * 100 << "% of the pixels differ by more than "
                                   << kClearly * 100 << "% in luminance";
}

class LooksWithoutColourTest : public ::testing::Test {
protected:
    const engine::Sprite& Sprite(const std::string& name) { return game.engine().assets.GetSprite(name); }
    furrow_test::GameFixture game;
};

TEST_F(LooksWithoutColourTest, DryAndWetSoil) {
    const auto alone = [&](const char* soil) {
        Canvas canvas(16, 16, 0x000000ff);
        canvas.Draw(Sprite(soil), 0, 0, 16, 16);
        return canvas.ToGrey();
    };
    ExpectApart("soil-dry-wet", alone("soil/dry"), alone("soil/wet"));
}

// Every crop of the catalogue, grown on a watered plot of the farm by the nights as it
// grows in play: the look a day before its harvest against the look on the day, the ripe
// mark included, each on the same wet soil.
TEST_F(LooksWithoutColourTest, EveryCropADayShortOfRipeAndRipe) {
    GameManager& hub = game.game();
    DirtController& plot = *furrow::FindTappable(game.scene(), "Block A Plot 1")->GetComponent<DirtController>();
    // The plot's square as the player sees it: the soil, the plant over it, the mark on top.
    const auto picture = [&] {
        game.RunFrame();  // the ripe mark follows the plot
        Canvas canvas(16, 16, 0x000000ff);
        canvas.Draw(*plot.spriteComponent->sprite, 0, 0, 16, 16);
        const auto lay = [&](const engine::SpriteRenderer& part) {
            if (!part.sprite) return;
            const engine::Vec2 at = part.gameObject().transform.localPosition * 16;
            const double w = part.sprite->width, h = part.sprite->height;
            canvas.Draw(*part.sprite, 8 + at.x - w / 2, 8 - at.y - h / 2, w, h);
        };
        lay(*plot.plantSprite);
        lay(*plot.ripeMark);
        return canvas.ToGrey();
    };
    for (const Plant* plant : PlantDataBase::buat->plants) {
        SCOPED_TRACE(plant->name);
        hub.season = plant->seasonType;
        plot.DestroyPlant();
        plot.SetDirtStatus(DirtType::Wet);
        Tools* seeds = nullptr;
        for (Tools* tool : ItemToolDataBase::buat->tools)
            if (tool->name == plant->name) seeds = tool;
        ASSERT_NE(seeds, nullptr);
        seeds->seedStock = 9;
        hub.toolEquip = seeds;
        plot.Planting();
        hub.weather = "Rainy";  // every night leaves the soil wet, and the crop grows
        for (int night = 1; night < plant->harvestAge; ++night) plot.NextDay();
        ASSERT_FALSE(plot.Ripe());
        const Grey unripe = picture();
        plot.NextDay();
        ASSERT_TRUE(plot.Ripe());
        std::string name = plant->name;
        std::replace(name.begin(), name.end(), ' ', '-');
        ExpectApart("crop-" + name, unripe, picture());
    }
}

// The hook zone and the fish as the reeling bar shows them: each alone on the bar, and
// the fish inside the zone against the zone without it.
TEST_F(LooksWithoutColourTest, TheHookZoneAndTheFish) {
    constexpr double kWidth = 56, kZoneHeight = 67;  // the fish's box and the zone's height, in screen pixels
    const engine::Sprite& bar = Sprite("ui/fishing_bar");
    const std::uint32_t water = bar.pixels[static_cast<std::size_t>(bar.height / 2 * bar.width + bar.width / 2)];
    const auto scene = [&](bool zone, bool fish) {
        Canvas canvas(static_cast<int>(kWidth), static_cast<int>(kZoneHeight), water);
        if (zone) canvas.Draw(Sprite("ui/hook"), 4, 0, kWidth - 8, kZoneHeight);
        if (fish) canvas.Draw(Sprite("fish/shadow"), 0, (kZoneHeight - 30) / 2, kWidth, 30);
        return canvas.ToGrey();
    };
    ExpectApart("reel-zone-fish", scene(true, false), scene(false, true));
    ExpectApart("reel-zone-fish-inside", scene(true, false), scene(true, true));
}

}  // namespace
}  // namespace furrow::test
