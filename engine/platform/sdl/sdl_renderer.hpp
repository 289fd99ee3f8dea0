#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/art_layer.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/platform/sdl/sdl_handle.hpp"
#include "engine/platform/sdl/sdl_text_cache.hpp"

namespace engine {

// Draws with SDL's 2D renderer. Each frame is drawn into a texture of the canvas's
// size and only copied to the window, letterboxed, on Present; two such textures take
// turns, so the last presented frame stays readable, at exactly the canvas's size, for
// screenshots, whichever renderer SDL gave us and whatever size the window has.
// Pictures are kept in SDL's 32-bit ARGB, and those without a see-through pixel are
// copied without blending when drawn untinted or tinted opaque: the formats and modes for
// which SDL's software renderer has its fast copies. That renderer draws an art layer on
// a picture of its own, a ninth of the screen's pixels at a scale of three; a GPU fills
// pixels faster than it changes targets, so there the layer's pixels are drawn straight
// onto the screen, snapped alike, and look the same.
class SdlRenderer : public Renderer {
public:
    struct Options {
        bool vsync = true;
        // Draw each frame into a texture first, so that the last presented frame can be
        // read back at any time (screenshots of offscreen runs). A window drawn directly
        // is cheaper, above all on software GL, and takes no screenshots.
        bool captureFrames = false;
        std::string fontPath;
        std::size_t textCacheSize = 256;
    };

    // Throws std::runtime_error when no renderer at all can be made, or the font fails.
    SdlRenderer(SDL_Window* window, const Options& options);

    TextureId CreateTexture(int width, int height, const std::uint32_t* rgba) override;
    void SetCanvas(Vec2 size) override;
    void Clear(Color color) override;
    void DrawTexture(TextureId texture, const Rect& dst, Color tint, bool flipX) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawText(const std::string& utf8, int pixelSize, const Rect& box, Color color, TextAlign align) override;
    TextSize MeasureText(const std::string& utf8, int pixelSize) override;
    void SetClip(std::optional<Rect> clip) override;
    void BeginArtLayer(int scale) override;
    void EndArtLayer() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    SDL_Renderer* sdl() const { return renderer_.get(); }
    SdlTextCache& text() { return *text_; }

private:
    struct Picture {
        SdlTexturePtr texture;
        bool opaque = false;  // no pixel lets what is below show through
    };

    static SdlRendererPtr CreateRenderer(SDL_Window* window, bool vsync);
    SdlTexturePtr CreateTarget(int width, int height);
    void DrawTintedTexture(SDL_Texture* texture, const Rect& dst, Color tint, bool flipX, bool opaque);
    void DrawTextLine(const std::string& line, int pixelSize, const Rect& box, float y, Color color, TextAlign align);
    Rect FromArtPixels(const Rect& inLayer) const;
    SDL_FRect Place(const Rect& logical) const;
    void Target(SDL_Texture* target);
    SDL_Texture* ScreenTarget() const;

    SdlRendererPtr renderer_;
    int canvasWidth_ = 0;  // logical pixels; none until the first SetCanvas
    int canvasHeight_ = 0;
    Uint32 targetFormat_;  // the window's own, so frames reach it by plain copies
    std::array<SdlTexturePtr, 2> frames_;
    int drawing_ = 0;
    bool presentedAny_ = false;
    bool capture_ = false;
    bool artOnTarget_ = false;  // the art layer has a picture of its own
    std::optional<Rect> clip_;
    std::optional<ArtLayer> drawingArt_;  // set between BeginArtLayer and EndArtLayer
    ArtLayer artLayer_;                   // the layer `art_` was made for
    SdlTexturePtr art_;
    std::vector<Picture> textures_;  // TextureId n is textures_[n - 1]; 0 is no texture
    std::unique_ptr<SdlTextCache> text_;
};

}  // namespace engine
