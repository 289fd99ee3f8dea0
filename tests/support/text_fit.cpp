/*
 * Checks label texts against the space they are drawn in and collects a line for each that sticks
 * out. Each text is laid out by its own label, measured, and placed as a block in the label's
 * rectangle. The block is compared with that rectangle first and, for wrapping labels, with the
 * surface found by walking up the label's parents. Rectangles are computed from the parent chain
 * rather than from what is shown, so hidden labels can be checked too.
 */
#include "tests/support/text_fit.hpp"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/engine.hpp"
#include "game/scene/scene_kit.hpp"

namespace furrow_test {
namespace {

// Touching edges count as inside, and there is no tolerance for rounding.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << r.w << "x" << r.h << " at (" << r.x << ", " << r.y << ")";
    return out.str();
}

// A framed sprite's inside: the run of its centre pixel's colour from the centre out to
// each edge, along the middle row and column, stretched over `screen` as it is drawn.
engine::Rect SpriteInside(const engine::Sprite& sprite, const engine::Rect& screen) {
    const int w = sprite.width, h = sprite.height;
    // Without a full set of pixels there is no frame to find, so the whole drawn rectangle counts
    // as the inside.
    if (w <= 0 || h <= 0 || sprite.pixels.size() != static_cast<std::size_t>(w * h)) return screen;
    auto at = [&](int x, int y) { return sprite.pixels[static_cast<std::size_t>(y * w + x)]; };
    const int cx = w / 2, cy = h / 2;
    const std::uint32_t inside = at(cx, cy);
    // Each scan stops at the first pixel that differs at all from the centre one, so a mark or
    // shading on the middle row or column would shrink the result.
    int left = cx, right = cx, top = cy, bottom = cy;
    while (left > 0 && at(left - 1, cy) == inside) --left;
    while (right < w - 1 && at(right + 1, cy) == inside) ++right;
    while (top > 0 && at(cx, top - 1) == inside) --top;
    while (bottom < h - 1 && at(cx, bottom + 1) == inside) ++bottom;
    // A sprite 16 pixels wide with a 2 pixel frame, drawn 160 wide, has a scale of 10, left 2 and
    // right 13. The inside starts 20 in and is 120 wide; the +1 counts both end pixels.
    const float sx = screen.w / static_cast<float>(w), sy = screen.h / static_cast<float>(h);
    return {screen.x + static_cast<float>(left) * sx, screen.y + static_cast<float>(top) * sy,
            static_cast<float>(right - left + 1) * sx, static_cast<float>(bottom - top + 1) * sy};
}

// Where the block of `size` lands in `box`, as the renderer places text.
engine::Rect Placed(engine::TextSize size, const engine::Rect& box, engine::TextAlign align) {
    // A block larger than its box is not clamped: 120 wide centred in 100 starts 10 before the
    // box, which Inside then rejects.
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    float x = box.x;
    if (align == engine::TextAlign::Center) x = box.x + (box.w - w) * 0.5f;
    if (align == engine::TextAlign::Right) x = box.x + box.w - w;
    return {x, box.y + (box.h - h) * 0.5f, w, h};
}

}  // namespace

engine::Rect LaidOutRect(const engine::Scene& scene, const engine::GameObject& object) {
    const engine::ScreenLayout& screen = scene.screen();
    if (!object.ui()) return {};
    // Ancestors without a UI element have no rectangle, so the nearest one that has it sets the
    // room. The recursion ends at the full canvas.
    const engine::GameObject* parent = object.transform.parent;
    while (parent && !parent->ui()) parent = parent->transform.parent;
    const engine::Rect room =
        parent ? LaidOutRect(scene, *parent) : engine::Rect{0, 0, screen.canvas.x, screen.canvas.y};
    return object.ui()->PlacedIn(room, screen.uiScale);
}

TextFitCheck::TextFitCheck(const engine::Scene& scene, std::vector<std::string> framedSprites)
    : scene_(scene), framedSprites_(std::move(framedSprites)) {}

engine::Rect TextFitCheck::SurfaceUnder(const engine::Label& label) const {
    // The nearest surface wins. A panel with neither a sprite nor a visible colour is passed over,
    // and the search goes on above it.
    for (const engine::GameObject* o = label.gameObject().transform.parent; o; o = o->transform.parent) {
        if (const auto* panel = dynamic_cast<const engine::Panel*>(o->ui())) {
            if (panel->sprite &&
                std::find(framedSprites_.begin(), framedSprites_.end(), panel->sprite->name) != framedSprites_.end())
                return SpriteInside(*panel->sprite, LaidOutRect(scene_, *o));
            if (panel->sprite || panel->color.a > 0) return LaidOutRect(scene_, *o);
        }
        if (dynamic_cast<const engine::Button*>(o->ui())) return LaidOutRect(scene_, *o);
    }
    const engine::Vec2 canvas = scene_.screen().canvas;
    return {0, 0, canvas.x, canvas.y};
}

void TextFitCheck::Add(const std::string& labelName, const std::string& text) {
    // Only the first label of that name is checked if several share it.
    for (const engine::Label* label : scene_.FindObjectsOfType<engine::Label>(true))
        if (label->gameObject().name == labelName) return Add(*label, text);
    misfits_.push_back("no label named \"" + labelName + "\" for \"" + text + "\"");
}

void TextFitCheck::Add(const engine::Label& label, const std::string& text) {
    if (text.empty()) return;
    const engine::Rect box = LaidOutRect(scene_, label.gameObject());
    const float uiScale = scene_.screen().uiScale;
    const engine::Label::Layout shown =
        label.LayOut(measure_, text, {box.w, box.h}, uiScale * scene_.engine().textScale, uiScale);
    // Measures the text and size that the layout returned, since wrapping or shrinking may have
    // changed them from what was passed in.
    const engine::Rect block = Placed(measure_.MeasureText(shown.text, shown.pixelSize), box, label.align);
    if (!Inside(block, box)) {
        misfits_.push_back(label.gameObject().name + ": \"" + text + "\" takes " + Describe(block) + " at " +
                           std::to_string(shown.pixelSize) + " px, past its label's " + Describe(box));
        // A text past its own label is reported once, without the surface check.
        return;
    }
    if (!label.wrap) return;
    const engine::Rect surface = SurfaceUnder(label);
    if (!Inside(block, surface))
        misfits_.push_back(label.gameObject().name + ": \"" + text + "\" takes " + Describe(block) +
                           ", past the surface it is written on, " + Describe(surface));
}

void TextFitCheck::AddEveryLabel() {
    // Passes the label itself rather than its name, so labels that share a name are each checked.
    for (const engine::Label* label : scene_.FindObjectsOfType<engine::Label>(true)) Add(*label, label->text);
}

}  // namespace furrow_test
