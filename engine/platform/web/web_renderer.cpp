// clang-format off: the JavaScript in this file's EM_JS and EM_ASM blocks keeps its own form.
#include "engine/platform/web/web_renderer.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/platform/text_layout.hpp"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec4 toClip;  // scale x, y and offset x, y
out vec2 texel;
out vec4 colour;
void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    texel = uv;
    colour = tint;
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 texel;
in vec4 colour;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, texel) * colour; }
)";

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("cannot compile a shader: ") + log);
    }
    return shader;
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("cannot link the drawing program");
    return program;
}

}  // namespace

WebRenderer::WebRenderer(const Options& options)
    : canvas_(options.canvas), font_(options.fontBytes, options.fontName) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;  // the page behind never shows through
    attributes.antialias = false;  // drawn pixel-exact, so nothing to smooth
    attributes.depth = false;
    attributes.stencil = false;
    // The drawing needs WebGL 2's core alone; turning on every extension the browser has
    // costs a start on a cold browser up to a fifth of a second.
    attributes.enableExtensionsByDefault = false;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context_ <= 0) throw std::runtime_error("this browser has no WebGL 2");
    emscripten_webgl_make_context_current(context_);

    program_ = LinkProgram();
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    toClip_ = glGetUniformLocation(program_, "toClip");
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    // Straight alpha, as SDL blends: colour over what is there, alpha adding up.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    const std::uint32_t white = 0xFFFFFFFFu;
    white_.emplace(1, 1, &white, false);
    text_ = std::make_unique<GlTextCache>(font_, options.textCacheSize);
    FitCanvas();
    UseCanvas();
}

WebRenderer::~WebRenderer() {
    art_.reset();
    text_.reset();
    textures_.clear();
    white_.reset();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
    emscripten_webgl_destroy_context(context_);
}

// The canvas's pixels follow its size on the page, so it is sharp on any screen.
void WebRenderer::FitCanvas() {
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth_, &cssHeight_);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    if (width != canvasWidth_ || height != canvasHeight_) {
        emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
        canvasWidth_ = width;
        canvasHeight_ = height;
    }
    box_ = Letterbox::Fit(width, height, logical_);
}

void WebRenderer::SetCanvas(Vec2 size) {
    if (size == logical_) return;
    logical_ = size;
    box_ = Letterbox::Fit(canvasWidth_, canvasHeight_, logical_);
    art_.reset();
}

Screen WebRenderer::screen() const {
    const float ratio = cssWidth_ > 0 ? static_cast<float>(canvasWidth_ / cssWidth_) : 1.0f;
    return {static_cast<float>(std::max(cssWidth_, 1.0)), static_cast<float>(std::max(cssHeight_, 1.0)), ratio};
}

Vec2 WebRenderer::ToLogical(Vec2 cssPixel) const {
    const float toCanvas = cssWidth_ > 0 ? static_cast<float>(canvasWidth_ / cssWidth_) : 1.0f;
    return box_.ToLogical({cssPixel.x * toCanvas, cssPixel.y * toCanvas});
}

TextureId WebRenderer::CreateTexture(int width, int height, const std::uint32_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba)
        throw std::invalid_argument("a texture needs pixels and a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    textures_.emplace_back(width, height, rgba, false);
    return static_cast<TextureId>(textures_.size());
}

// Draws on the canvas from here: the logical canvas scaled onto it, and the canvas
// counts its rows from the bottom.
void WebRenderer::UseCanvas() {
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(std::lround(box_.x)), static_cast<GLint>(std::lround(box_.y)),
               canvasWidth_ - 2 * static_cast<int>(std::lround(box_.x)),
               canvasHeight_ - 2 * static_cast<int>(std::lround(box_.y)));
    glUniform4f(toClip_, 2.0f / logical_.x, -2.0f / logical_.y, -1, 1);
}

// Draws on the art layer from here, in its own pixels, its first row at the top as in
// textures made from pictures.
void WebRenderer::UseArtLayer() {
    Flush();
    const int width = artLayer_.Width();
    const int height = artLayer_.Height();
    glBindFramebuffer(GL_FRAMEBUFFER, art_->framebuffer());
    glViewport(0, 0, width, height);
    glUniform4f(toClip_, 2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height), -1, -1);
}

// The whole canvas black: the bars around the picture.
void WebRenderer::ClearCanvas() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// On the screen the bars go black and the picture takes the colour; on the art layer
// the whole layer does. The clip stays as it was asked.
void WebRenderer::Clear(Color color) {
    Flush();
    if (!drawingArt_) {
        UseCanvas();  // the canvas may have been resized since the last frame
        ClearCanvas();
    }
    const std::optional<Rect> asked = std::exchange(clip_, std::nullopt);
    ApplyClip();
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    clip_ = asked;
    ApplyClip();
}

void WebRenderer::Quad(GLuint texture, const Rect& logical, float u0, float u1, Color tint) {
    const Rect dst = drawingArt_ ? drawingArt_->Snap(logical) : logical;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    const std::uint8_t r = Byte(tint.r), g = Byte(tint.g), b = Byte(tint.b), a = Byte(tint.a);
    const Vertex topLeft{dst.x, dst.y, u0, 0, r, g, b, a};
    const Vertex topRight{dst.x + dst.w, dst.y, u1, 0, r, g, b, a};
    const Vertex bottomLeft{dst.x, dst.y + dst.h, u0, 1, r, g, b, a};
    const Vertex bottomRight{dst.x + dst.w, dst.y + dst.h, u1, 1, r, g, b, a};
    batch_.insert(batch_.end(), {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
}

void WebRenderer::Flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

void WebRenderer::DrawTexture(TextureId texture, const Rect& dst, Color tint, bool flipX) {
    if (texture == 0 || texture > textures_.size()) return;
    Quad(textures_[texture - 1].id(), dst, flipX ? 1.0f : 0.0f, flipX ? 0.0f : 1.0f, tint);
}

void WebRenderer::FillRect(const Rect& dst, Color color) { Quad(white_->id(), dst, 0, 1, color); }

void WebRenderer::DrawText(const std::string& utf8, int pixelSize, const Rect& box, Color color, TextAlign align) {
    if (utf8.empty() || pixelSize < 1) return;
    const std::vector<std::string> lines = SplitLines(utf8);
    const FontRasterizer::Metrics metrics = font_.MetricsAt(pixelSize);
    float y = FirstLineTop(box, lines.size(), metrics.lineSkip, metrics.height);
    for (const std::string& line : lines) {
        DrawTextLine(line, pixelSize, box, y, color, align);
        y += static_cast<float>(metrics.lineSkip);
    }
}

TextSize WebRenderer::MeasureText(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return {};
    const std::vector<std::string> lines = SplitLines(utf8);
    const FontRasterizer::Metrics metrics = font_.MetricsAt(pixelSize);
    TextSize size{0, TextBlockHeight(lines.size(), metrics.lineSkip, metrics.height)};
    for (const std::string& line : lines) size.width = std::max(size.width, font_.LineWidth(line, pixelSize));
    return size;
}

// The line is laid out at its logical size, as on the desktop, and rasterized at the
// size it has on the screen, so it stays sharp on a phone's dense pixels.
void WebRenderer::DrawTextLine(const std::string& line, int pixelSize, const Rect& box, float y, Color color,
                               TextAlign align) {
    const int screenSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * box_.scale)));
    const GlTexture* rendered = text_->Get(line, screenSize);
    if (!rendered) return;
    const float toLogical = static_cast<float>(pixelSize) / static_cast<float>(screenSize);
    const float width = static_cast<float>(rendered->width()) * toLogical;
    const Rect dst{std::round(AlignedX(box, width, align)), std::round(y), width,
                   static_cast<float>(rendered->height()) * toLogical};
    Quad(rendered->id(), dst, 0, 1, color);
}

void WebRenderer::SetClip(std::optional<Rect> clip) {
    Flush();
    clip_ = clip;
    ApplyClip();
}

// The clip in pixels of what is drawn on, the whole of it without one. The canvas
// counts its rows from the bottom; the art layer keeps the top row first.
void WebRenderer::ApplyClip() {
    Rect area;
    float height = 0;
    if (drawingArt_) {
        area = drawingArt_->Covering(clip_.value_or(Rect{0, 0, logical_.x, logical_.y}));
    } else {
        area = box_.ToWindow(clip_.value_or(Rect{0, 0, logical_.x, logical_.y}));
        height = static_cast<float>(canvasHeight_);
    }
    const float left = std::floor(area.x);
    const float top = std::floor(area.y);
    const float right = std::ceil(area.x + area.w);
    const float bottom = std::ceil(area.y + area.h);
    const float firstRow = drawingArt_ ? top : height - bottom;
    glScissor(static_cast<GLint>(left), static_cast<GLint>(firstRow), static_cast<GLsizei>(std::max(0.0f, right - left)),
              static_cast<GLsizei>(std::max(0.0f, bottom - top)));
}

void WebRenderer::BeginArtLayer(int scale) {
    if (!art_ || artLayer_.scale != scale) {
        artLayer_ = {scale, static_cast<int>(std::lround(logical_.x)), static_cast<int>(std::lround(logical_.y))};
        art_ = std::make_unique<GlTarget>(artLayer_.Width(), artLayer_.Height());
    }
    UseArtLayer();
    drawingArt_ = artLayer_;
    clip_.reset();
    glEnable(GL_SCISSOR_TEST);
    ApplyClip();
}

// The layer replaces the picture it covers; the bars around it go black.
void WebRenderer::EndArtLayer() {
    UseCanvas();
    drawingArt_.reset();
    clip_.reset();
    ClearCanvas();
    ApplyClip();
    glDisable(GL_BLEND);
    Quad(art_->texture().id(), artLayer_.Covers(), 0, 1, {1, 1, 1, 1});
    Flush();
    glEnable(GL_BLEND);
}

// The browser shows the canvas when the frame's callback returns; the next frame is
// drawn for the canvas's size then.
void WebRenderer::Present() {
    Flush();
    FitCanvas();
}

bool WebRenderer::SaveScreenshot(const std::string&, std::string& error) {
    error = "screenshots in the browser are taken by the browser itself";
    return false;
}

}  // namespace engine
