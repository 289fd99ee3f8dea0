#pragma once

#include "engine/rect.hpp"
#include "engine/screen.hpp"
#include "engine/vec2.hpp"

namespace engine {

// How a frame lies on its screen. The world keeps its 1280x720 picture, as large as fits
// and centred; the canvas is the whole screen in the picture's logical pixels, so the
// width or height beyond 16:9 is canvas too, where the widgets go instead of black bars.
// Widgets are sized in UI units: one is a logical pixel on a 1280x720 desktop window, and
// more on a small screen, so that a widget of `kFingerUnits` is a fingertip wide there.
struct ScreenLayout {
    static constexpr float kPictureWidth = 1280;  // the world's picture, logical pixels
    static constexpr float kPictureHeight = 720;
    static constexpr float kFingerUnits = 64;  // UI units of the smallest tap target
    static constexpr float kFingerCss = 44;    // CSS pixels a fingertip needs
    // The square in the top-right corner that a web page keeps for its own menu button
    // (its edge, CSS pixels); the widgets leave it free on every platform.
    static constexpr float kPageCornerCss = 52;

    Screen screen;
    Vec2 canvas{kPictureWidth, kPictureHeight};       // logical pixels of the whole screen
    Rect world{0, 0, kPictureWidth, kPictureHeight};  // the world's picture in the canvas
    float cssPerLogical = 1;                          // CSS pixels per logical pixel
    float uiScale = 1;                                // logical pixels per UI unit

    static ScreenLayout For(const Screen& screen);
    // The canvas in UI units: the room the widgets have.
    Vec2 UiSize() const { return {canvas.x / uiScale, canvas.y / uiScale}; }
    // A rectangle of the canvas in the screen's CSS pixels.
    Rect ToCss(const Rect& logical) const;
};

}  // namespace engine
