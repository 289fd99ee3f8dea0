/*
 * Draws pictures, rectangles and text with an SDL renderer, straight into the window or, when
 * frames are captured, into two textures that take turns. SetCanvas fixes the size drawn at, and
 * drawing calls go to whichever target is current. Between BeginArtLayer and EndArtLayer they are
 * snapped to the art layer's pixels: a software renderer gathers them in a texture that
 * EndArtLayer copies to the screen, any other draws them in place at once. Present shows the frame
 * and swaps the two textures, which leaves the finished one for SaveScreenshot.
 */
#include "engine/platform/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/platform/sdl/png_encoder.hpp"
#include "engine/platform/text_layout.hpp"

namespace engine {
namespace {

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

struct Rgba8 {
    Uint8 r, g, b, a;
};

// Red sits in the top byte and alpha in the lowest, and each cast drops the bits above its byte:
// 0x11223344 gives r 0x11 and a 0x44.
Rgba8 Bytes(Color color) {
    const std::uint32_t packed = color.ToRGBA8();
    return {static_cast<Uint8>(packed >> 24), static_cast<Uint8>(packed >> 16), static_cast<Uint8>(packed >> 8),
            static_cast<Uint8>(packed)};
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The whole pixels that a clip rectangle touches.
SDL_Rect Covering(const Rect& r) {
    // Near edges round down and far edges up, so a partly touched pixel is kept: x 10.4 with w 5.2
    // ends at 15.6 and gives left 10, right 16, width 6.
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.w));
    const int bottom = static_cast<int>(std::ceil(r.y + r.h));
    return {left, top, right - left, bottom - top};
}

// Writes an RGB24 surface as a PNG file through SDL's file layer.
bool WritePng(const SDL_Surface& picture, const std::string& path, std::string& error) {
    // Rows of a surface may be padded, so the pitch goes along with the width.
    const std::string bytes =
        EncodePng(static_cast<const std::uint8_t*>(picture.pixels), picture.w, picture.h, picture.pitch);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    bool written = file && SDL_RWwrite(file, bytes.data(), 1, bytes.size()) == bytes.size();
    // Closing may be what pushes the last bytes out, so a failed close counts as a failed write.
    if (file && SDL_RWclose(file) != 0) written = false;
    if (!written) error = "cannot write " + path + ": " + SDL_GetError();
    return written;
}

// Targets in the window's format are copied to it plainly; any other 32-bit format
// would do, so an unusual window falls back to SDL's everyday ARGB.
Uint32 TargetFormatFor(SDL_Window* window) {
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    const bool plain = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    return plain ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

// A renderer that SDL cannot describe counts as not software, and art layers are then drawn in
// place.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// Members are initialised in the order they are declared, and artOnTarget_ asks renderer_, so
// renderer_ must be declared ahead of it.
SdlRenderer::SdlRenderer(SDL_Window* window, const Options& options)
    : renderer_(CreateRenderer(window, options.vsync)),
      targetFormat_(TargetFormatFor(window)),
      capture_(options.captureFrames),
      artOnTarget_(IsSoftware(renderer_.get())) {
    text_ = std::make_unique<SdlTextCache>(renderer_.get(), options.fontPath, options.textCacheSize);
    if (capture_ && !SDL_RenderTargetSupported(renderer_.get()))
        throw std::runtime_error("the renderer cannot draw into textures");
    SetCanvas({kLogicalWidth, kLogicalHeight});
}

// The canvas has the window's shape, so SDL's logical size scales it without bars but
// for a pixel of rounding. A new size gets new frames and a new art layer.
void SdlRenderer::SetCanvas(Vec2 size) {
    // Held to at least one pixel, as a texture cannot be empty: 1279.6 becomes 1280 and 0.2
    // becomes 1.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    // Sizes that round to the same canvas keep the frames, the art layer and the last presented
    // picture.
    if (width == canvasWidth_ && height == canvasHeight_) return;
    canvasWidth_ = width;
    canvasHeight_ = height;
    // The window's own logical size: SDL keeps it apart from a texture target's, and maps
    // the pointer by it.
    Target(nullptr);
    if (SDL_RenderSetLogicalSize(renderer_.get(), width, height) != 0) throw SdlFailure("cannot scale the canvas");
    // Only dropped here; BeginArtLayer makes it again when it next needs it.
    art_.reset();
    if (capture_) {
        for (auto& frame : frames_) frame = CreateTarget(width, height);
        // The new frames hold no picture yet, so SaveScreenshot refuses until the next Present.
        presentedAny_ = false;
    }
    Target(ScreenTarget());
}

// Failing to get an accelerated renderer is not fatal: the reason is printed and software is
// tried, and only a second failure throws.
SdlRendererPtr SdlRenderer::CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SdlRendererPtr accelerated{SDL_CreateRenderer(window, -1, flags)}) return accelerated;
    std::fprintf(stderr, "furrow: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
    SdlRendererPtr software{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)};
    if (!software) throw SdlFailure("cannot create a renderer");
    return software;
}

SdlTexturePtr SdlRenderer::CreateTarget(int width, int height) {
    SdlTexturePtr target{SDL_CreateTexture(renderer_.get(), targetFormat_, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!target) throw SdlFailure("cannot create a texture to draw into");
    // A target replaces the pixels it is copied onto; pixel art is scaled up without smoothing.
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
    return target;
}

// The frame being drawn when frames are captured, else the window itself.
SDL_Texture* SdlRenderer::ScreenTarget() const { return capture_ ? frames_[drawing_].get() : nullptr; }

// Every target starts unclipped: SDL drops the clip when the target changes.
void SdlRenderer::Target(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_.get(), target);
    clip_.reset();
}

TextureId SdlRenderer::CreateTexture(int width, int height, const std::uint32_t* rgba) {
    // Checked before the pixel count is worked out, since a negative size cast to size_t would
    // become huge.
    if (width <= 0 || height <= 0 || !rgba)
        throw std::invalid_argument("a texture needs pixels and a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    SdlTexturePtr texture{
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)};
    if (!texture)
        throw SdlFailure("cannot create a texture of " + std::to_string(width) + "x" + std::to_string(height));
    // Our 0xRRGGBBAA turned into SDL's 0xAARRGGBB.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> argb(count);
    bool opaque = true;
    for (std::size_t i = 0; i < count; ++i) {
        // Alpha moves from the lowest byte to the top and the colours slide down by one:
        // 0x11223344 becomes 0x00112233 | 0x44000000, which is 0x44112233.
        argb[i] = rgba[i] >> 8 | rgba[i] << 24;
        // A single pixel with alpha below 255 makes the whole picture count as transparent, and it
        // is then blended at every draw.
        opaque = opaque && (rgba[i] & 0xFFu) == 0xFFu;
    }
    if (SDL_UpdateTexture(texture.get(), nullptr, argb.data(), width * 4) != 0)
        throw SdlFailure("cannot fill a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    textures_.push_back({std::move(texture), opaque});
    // An id is the position in textures_ plus one, so the first picture gets 1 and 0 means none.
    // Removing or reordering entries would make ids already handed out point at other pictures.
    return static_cast<TextureId>(textures_.size());
}

// SDL_RenderClear takes no notice of the clip, so this fills the whole current target even while a
// clip is set.
void SdlRenderer::Clear(Color color) {
    const Rgba8 c = Bytes(color);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
}

// A rectangle of the art layer's pixels where it is drawn: on the layer's own picture,
// or on the screen.
Rect SdlRenderer::FromArtPixels(const Rect& inLayer) const {
    // Without a layer picture drawingArt_ is dereferenced, so an art layer must be open; Place and
    // SetClip both test that first.
    return artOnTarget_ ? inLayer : drawingArt_->OnScreen(inLayer);
}

// On the art layer, snapped to its pixels; else as given.
SDL_FRect SdlRenderer::Place(const Rect& logical) const {
    return ToSdl(drawingArt_ ? FromArtPixels(drawingArt_->Snap(logical)) : logical);
}

void SdlRenderer::DrawTintedTexture(SDL_Texture* texture, const Rect& dst, Color tint, bool flipX, bool opaque) {
    const Rgba8 c = Bytes(tint);
    const SDL_FRect placed = Place(dst);
    // Tints stay on the texture after a draw, so colour and alpha are set each time, or the last
    // tint would carry over.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Blending is left out only when neither picture nor tint lets anything through: an opaque
    // picture with tint alpha 128 is still blended.
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &placed, 0, nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawTexture(TextureId texture, const Rect& dst, Color tint, bool flipX) {
    // An id of 0 or past the last texture draws nothing; with three textures, 1 to 3 are valid.
    if (texture == 0 || texture > textures_.size()) return;
    const Picture& picture = textures_[texture - 1];
    DrawTintedTexture(picture.texture.get(), dst, tint, flipX, picture.opaque);
}

void SdlRenderer::FillRect(const Rect& dst, Color color) {
    const Rgba8 c = Bytes(color);
    const SDL_FRect rect = Place(dst);
    // The blend mode belongs to the renderer and is set here so that a half-transparent colour
    // mixes with what lies below.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_.get(), &rect);
}

void SdlRenderer::DrawText(const std::string& utf8, int pixelSize, const Rect& box, Color color, TextAlign align) {
    if (utf8.empty() || pixelSize < 1) return;
    const std::vector<std::string> lines = SplitLines(utf8);
    const int lineSkip = text_->LineSkip(pixelSize);
    float y = FirstLineTop(box, lines.size(), lineSkip, text_->FontHeight(pixelSize));
    for (const std::string& line : lines) {
        DrawTextLine(line, pixelSize, box, y, color, align);
        // A line that yields no picture still moves y on, so blank lines keep their height.
        y += static_cast<float>(lineSkip);
    }
}

// Uses the same line split, line skip and font height as DrawText, so both agree on the block's
// height; the width is that of the widest line, 95 for lines of 40, 95 and 60.
TextSize SdlRenderer::MeasureText(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return {};
    const std::vector<std::string> lines = SplitLines(utf8);
    TextSize size{0, TextBlockHeight(lines.size(), text_->LineSkip(pixelSize), text_->FontHeight(pixelSize))};
    for (const std::string& line : lines) size.width = std::max(size.width, text_->Width(line, pixelSize));
    return size;
}

void SdlRenderer::DrawTextLine(const std::string& line, int pixelSize, const Rect& box, float y, Color color,
                               TextAlign align) {
    // The cache is asked by text and size alone; colour is added later as a tint, so one picture
    // can serve several colours.
    const SdlTextCache::Line* rendered = text_->Get(line, pixelSize);
    if (!rendered) return;
    // Whole canvas pixels keep the letters from being resampled between two: a left edge of 100.5
    // goes to 101.
    const Rect dst{std::round(AlignedX(box, static_cast<float>(rendered->width), align)), std::round(y),
                   static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
    DrawTintedTexture(rendered->texture, dst, color, false, false);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    // The clip takes the same way through the layer as Place does, so that its edges and the
    // snapped pictures share one grid.
    const SDL_Rect rect = Covering(drawingArt_ ? FromArtPixels(drawingArt_->Covering(*clip)) : *clip);
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlRenderer::BeginArtLayer(int scale) {
    drawingArt_ = ArtLayer{scale, canvasWidth_, canvasHeight_};
    if (!artOnTarget_) {
        // The target stays the same here, so an earlier clip would carry on into the layer unless
        // lifted.
        SetClip(std::nullopt);
        return;
    }
    // The texture is kept from frame to frame and made anew only for another scale or after
    // SetCanvas dropped it. It is not cleared, so old pixels stay until something is drawn over
    // them.
    if (!art_ || artLayer_.scale != scale) {
        artLayer_ = *drawingArt_;
        art_ = CreateTarget(artLayer_.Width(), artLayer_.Height());
    }
    Target(art_.get());
}

void SdlRenderer::EndArtLayer() {
    // Closed first, so that drawing after this is placed as given, without snapping.
    drawingArt_.reset();
    if (!artOnTarget_) {
        SetClip(std::nullopt);
        return;
    }
    Target(ScreenTarget());
    // The window's letterbox bars are cleared here; a captured frame has none.
    if (!capture_) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
    }
    const SDL_FRect screen = ToSdl(artLayer_.Covers());
    // CreateTarget turned blending off, so the layer replaces whatever lay under it on the screen;
    // what should appear on top has to be drawn after this call.
    SDL_RenderCopyF(renderer_.get(), art_.get(), nullptr, &screen);
}

void SdlRenderer::Present() {
    SDL_Renderer* r = renderer_.get();
    if (!capture_) {
        SDL_RenderPresent(r);
        return;
    }
    // The frame is in a texture, so it must be copied to the window before SDL can show it.
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(r);
    SDL_RenderCopy(r, frames_[drawing_].get(), nullptr, nullptr);
    SDL_RenderPresent(r);
    presentedAny_ = true;
    // If frame 0 was just shown, drawing_ becomes 1, and 1 - drawing_ leads SaveScreenshot back to
    // frame 0.
    drawing_ = 1 - drawing_;
    Target(ScreenTarget());
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    if (!capture_) {
        error =
            "this window is drawn directly; screenshots are taken of hidden-window runs (SDL_VIDEODRIVER=offscreen)";
        return false;
    }
    if (!presentedAny_) {
        error = "no frame has been presented yet";
        return false;
    }
    // The screen shows no transparency, so neither does the picture of it.
    SdlSurfacePtr picture{SDL_CreateRGBSurfaceWithFormat(0, canvasWidth_, canvasHeight_, 24, SDL_PIXELFORMAT_RGB24)};
    if (!picture) {
        error = std::string("cannot hold the picture: ") + SDL_GetError();
        return false;
    }
    // SDL reads from the current target, so the last presented frame is made the target for a
    // moment; the one being drawn is left alone.
    SDL_SetRenderTarget(renderer_.get(), frames_[1 - drawing_].get());
    const int read =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch);
    // The reason is fetched before the target changes, as a further SDL call could replace it.
    if (read != 0) error = std::string("cannot read the frame back: ") + SDL_GetError();
    // Goes back on failure too, so drawing continues in the current frame. A clip set before the
    // screenshot is gone and must be set again.
    Target(ScreenTarget());
    if (read != 0) return false;
    return WritePng(*picture, path, error);
}

}  // namespace engine
