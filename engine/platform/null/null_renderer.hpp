#pragma once

#include <string>

#include "engine/platform/renderer.hpp"

namespace engine {

// Draws nothing and keeps nothing: textures are only numbered. Text is measured without
// the font, the same on every machine, by an estimate of DejaVu Sans that is never
// narrower or lower than the font draws it, so a text that fits by this measure fits on
// screen too. Layout tests measure with it.
class NullRenderer : public Renderer {
public:
    // The estimate: per character, the font's advance at `pixelSize` plus half a pixel of
    // hinting, and two pixels for the ends of the line; characters outside ASCII count
    // as a full em. Each line is 1.165 em high, plus a pixel of rounding.
    static TextSize EstimateText(const std::string& utf8, int pixelSize);

    TextureId CreateTexture(int, int, const std::uint32_t*) override { return ++textures_; }
    void SetCanvas(Vec2) override {}
    void Clear(Color) override {}
    void DrawTexture(TextureId, const Rect&, Color, bool) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawText(const std::string&, int, const Rect&, Color, TextAlign) override {}
    TextSize MeasureText(const std::string& utf8, int pixelSize) override { return EstimateText(utf8, pixelSize); }
    void SetClip(std::optional<Rect>) override {}
    void BeginArtLayer(int) override {}
    void EndArtLayer() override {}
    void Present() override {}
    bool SaveScreenshot(const std::string& path, std::string& error) override;

private:
    TextureId textures_ = 0;
};

}  // namespace engine
