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

Rgba8 Bytes(Color color) {
    const std::uint32_t packed = color.ToRGBA8();
    return {static_cast<Uint8>(packed >> 24), static_cast<Uint8>(packed >> 16), static_cast<Uint8>(packed >> 8),
            static_cast<Uint8>(packed)};
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The whole pixels that a clip rectangle touches.
SDL_Rect Covering(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.w));
    const int bottom = static_cast<int>(std::ceil(r.y + r.h));
    return {left, top, right - left, bottom - top};
}

// Writes an RGB24 surface as a PNG file through SDL's file layer.
bool WritePng(const SDL_Surface& picture, const std::string& path, std::string& error) {
    const std::string bytes = EncodePng(static_cast<const std::uint8_t*>(picture.pixels), picture.w, picture.h, picture.pitch);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    bool written = file && SDL_RWwrite(file, bytes.data(), 1, bytes.size()) == bytes.size();
    if (file && SDL_RWclose(file) != 0) written = false;
    if (!written) error = "cannot write " + path + ": " + SDL_GetError();
    return written;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, const Options& options)
    : renderer_(CreateRenderer(window, options.vsync)), capture_(options.captureFrames) {
    if (SDL_RenderSetLogicalSize(renderer_.get(), kLogicalWidth, kLogicalHeight) != 0) throw SdlFailure("cannot letterbox");
    text_ = std::make_unique<SdlTextCache>(renderer_.get(), options.fontPath, options.textCacheSize);
    if (!capture_) return;
    if (!SDL_RenderTargetSupported(renderer_.get())) throw std::runtime_error("the renderer cannot draw into textures");
    for (auto& frame : frames_) frame = CreateFrame();
    TargetDrawingFrame();
}

SdlRendererPtr SdlRenderer::CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SdlRendererPtr accelerated{SDL_CreateRenderer(window, -1, flags)}) return accelerated;
    std::fprintf(stderr, "furrow: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
    SdlRendererPtr software{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)};
    if (!software) throw SdlFailure("cannot create a renderer");
    return software;
}

SdlTexturePtr SdlRenderer::CreateFrame() {
    SdlTexturePtr frame{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                          kLogicalWidth, kLogicalHeight)};
    if (!frame) throw SdlFailure("cannot create the frame texture");
    // The frame replaces the window's pixels; pixel art is scaled up without smoothing.
    SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeNearest);
    return frame;
}

// Switching targets drops the clip, so the one asked for is set again.
void SdlRenderer::TargetDrawingFrame() {
    SDL_SetRenderTarget(renderer_.get(), frames_[drawing_].get());
    SetClip(clip_);
}

TextureId SdlRenderer::CreateTexture(int width, int height, const std::uint32_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba)
        throw std::invalid_argument("a texture needs pixels and a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    // SDL's RGBA8888 is a 32-bit value with red in the top byte: our 0xRRGGBBAA as is.
    SdlTexturePtr texture{
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height)};
    if (!texture) throw SdlFailure("cannot create a texture of " + std::to_string(width) + "x" + std::to_string(height));
    if (SDL_UpdateTexture(texture.get(), nullptr, rgba, width * 4) != 0) throw SdlFailure("cannot fill a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    textures_.push_back(std::move(texture));
    return static_cast<TextureId>(textures_.size());
}

void SdlRenderer::Clear(Color color) {
    const Rgba8 c = Bytes(color);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_.get());
}

void SdlRenderer::DrawTintedTexture(SDL_Texture* texture, const SDL_FRect& dst, Color tint, bool flipX) {
    const Rgba8 c = Bytes(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &dst, 0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawTexture(TextureId texture, const Rect& dst, Color tint, bool flipX) {
    if (texture == 0 || texture > textures_.size()) return;
    DrawTintedTexture(textures_[texture - 1].get(), ToSdl(dst), tint, flipX);
}

void SdlRenderer::FillRect(const Rect& dst, Color color) {
    const Rgba8 c = Bytes(color);
    const SDL_FRect rect = ToSdl(dst);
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
        y += static_cast<float>(lineSkip);
    }
}

TextSize SdlRenderer::MeasureText(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return {};
    const std::vector<std::string> lines = SplitLines(utf8);
    TextSize size{0, TextBlockHeight(lines.size(), text_->LineSkip(pixelSize), text_->FontHeight(pixelSize))};
    for (const std::string& line : lines) size.width = std::max(size.width, text_->Width(line, pixelSize));
    return size;
}

void SdlRenderer::DrawTextLine(const std::string& line, int pixelSize, const Rect& box, float y, Color color,
                               TextAlign align) {
    const SdlTextCache::Line* rendered = text_->Get(line, pixelSize);
    if (!rendered) return;
    const SDL_FRect dst{std::round(AlignedX(box, static_cast<float>(rendered->width), align)), std::round(y),
                        static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
    DrawTintedTexture(rendered->texture, dst, color, false);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    const SDL_Rect rect = Covering(*clip);
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlRenderer::Present() {
    SDL_Renderer* r = renderer_.get();
    if (!capture_) {
        SDL_RenderPresent(r);
        return;
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(r);
    SDL_RenderCopy(r, frames_[drawing_].get(), nullptr, nullptr);
    SDL_RenderPresent(r);
    presentedAny_ = true;
    drawing_ = 1 - drawing_;
    TargetDrawingFrame();
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    if (!capture_) {
        error = "this window is drawn directly; screenshots are taken of hidden-window runs (SDL_VIDEODRIVER=offscreen)";
        return false;
    }
    if (!presentedAny_) {
        error = "no frame has been presented yet";
        return false;
    }
    // The screen shows no transparency, so neither does the picture of it.
    SdlSurfacePtr picture{SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 24, SDL_PIXELFORMAT_RGB24)};
    if (!picture) {
        error = std::string("cannot hold the picture: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderTarget(renderer_.get(), frames_[1 - drawing_].get());
    const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch);
    if (read != 0) error = std::string("cannot read the frame back: ") + SDL_GetError();
    TargetDrawingFrame();
    if (read != 0) return false;
    return WritePng(*picture, path, error);
}

}  // namespace engine
