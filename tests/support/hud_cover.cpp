/*
 * Finds tappable world objects that the HUD covers. It first lets the visible widgets draw into a
 * recorder, which yields their screen rectangles in drawing order. It then walks a grid of screen
 * points, maps each into the world and tallies, per collider hit, whether a widget lies over it.
 * Those tallies, together with a separate test of the tap point, decide which objects get a line
 * in the result.
 */
#include "tests/support/hud_cover.hpp"

#include <cmath>
#include <map>
#include <optional>

#include "app/furrow/tappable_objects.hpp"
#include "engine/collider.hpp"
#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/ui/ui_element.hpp"
#include "game/scene/scene_kit.hpp"
#include "tests/support/recording_renderer.hpp"

namespace furrow_test {
namespace {

// Sampling starts half a step in, at 2, 6, 10 and so on, so each sample is the middle of a 4x4
// cell. A collider thinner than a step can fall between samples.
constexpr int kStep = 4;               // screen pixels between samples
constexpr float kHiddenShare = 0.25f;  // more than this of an object hidden is too much

// One recorded draw call. A widget that draws several things has several entries, and their order
// in the list must stay the drawing order because WidgetOver relies on it.
struct Drawn {
    std::string widget;
    engine::Rect where;
};

// Where each shown widget draws, found by letting it draw into a recorder.
std::vector<Drawn> HudDrawing(const engine::Scene& scene) {
    std::vector<Drawn> drawn;
    for (engine::UIElement* element : scene.FindObjectsOfType<engine::UIElement>()) {
        if (!element->isActiveAndEnabled()) continue;
        const float alpha = scene.EffectiveAlpha(*element);
        if (alpha <= 0.001f) continue;
        RecordingRenderer recorder;
        element->Draw(recorder, scene.ScreenRectOf(*element), alpha);
        for (const RecordingRenderer::Call& call : recorder.calls)
            if (call.color.a > 0.001f) drawn.push_back({element->gameObject().name, call.dst});
    }
    return drawn;
}

std::optional<std::string> WidgetOver(const std::vector<Drawn>& hud, engine::Vec2 point) {
    std::optional<std::string> over;
    for (const Drawn& d : hud)
        if (d.where.Contains(point)) over = d.widget;  // the last drawn is on top
    return over;
}

// Tally for one object. A hidden sample is charged to the topmost widget alone, so the counts in
// `by` add up to `hidden`.
struct Sampled {
    int samples = 0;
    int hidden = 0;
    std::map<std::string, int> by;  // hidden samples per widget
};

}  // namespace

std::vector<std::string> TappablesUnderTheHud(const engine::Scene& scene) {
    const std::vector<Drawn> hud = HudDrawing(scene);
    std::vector<std::pair<engine::GameObject*, const engine::Collider*>> world;
    for (engine::GameObject* object : furrow::TappableObjects(scene))
        if (const auto* collider = object->GetComponent<engine::Collider>(); collider && collider->isActiveAndEnabled())
            world.push_back({object, collider});

    std::map<const engine::GameObject*, Sampled> seen;
    const int width = static_cast<int>(furrow::kFullScreen.w), height = static_cast<int>(furrow::kFullScreen.h);
    for (int y = kStep / 2; y < height; y += kStep)
        for (int x = kStep / 2; x < width; x += kStep) {
            const engine::Vec2 screen{static_cast<float>(x), static_cast<float>(y)};
            const engine::Vec2 point = scene.ScreenToWorld(screen);
            const std::optional<std::string> over = WidgetOver(hud, screen);
            for (const auto& [object, collider] : world) {
                // Overlapping colliders each count the same sample, whichever of them would catch
                // the tap.
                if (!collider->OverlapPoint(point)) continue;
                Sampled& s = seen[object];
                ++s.samples;
                if (over) ++s.hidden, ++s.by[*over];
            }
        }

    std::vector<std::string> covered;
    for (const auto& [object, collider] : world) {
        const auto found = seen.find(object);
        // Skipping here also keeps the division below from meeting zero samples.
        if (found == seen.end()) continue;  // off the screen
        const Sampled& s = found->second;
        const std::optional<std::string> overAim = WidgetOver(hud, furrow::TapPoint(scene, *object));
        const float share = static_cast<float>(s.hidden) / static_cast<float>(s.samples);
        // With the aim point clear, 25 hidden samples of 100 pass and 26 are reported. A covered
        // aim point is reported whatever the share, even at 0%.
        if (!overAim && share <= kHiddenShare) continue;
        std::string line = object->name + ": " + std::to_string(static_cast<int>(std::lround(share * 100))) + "% under";
        for (const auto& [widget, count] : s.by) line += " " + widget;
        if (overAim) line += ", aimed at under " + *overAim;
        covered.push_back(line);
    }
    return covered;
}

}  // namespace furrow_test
