#pragma once

#include <string>
#include <vector>

#include "engine/platform/null/null_renderer.hpp"
#include "engine/rect.hpp"

namespace engine {
class GameObject;
class Label;
class Scene;
}  // namespace engine

namespace furrow_test {

// Checks that texts fit where they are shown, at the size they are shown in.
//
// A text is laid out as its label lays it out (wrapped or shrunk by the label's settings,
// aligned in its rect and centred vertically) and measured by the null renderer, whose
// estimate is never smaller than the real font: what fits here fits on every screen.
// Every text must lie inside its label's rect. Body text (a label that wraps) must also
// lie on the writing surface of the panel under it: inside the frame of a framed sprite
// (the parchment of "ui/panel", not its wooden border), else inside the panel or button
// that draws under it, else on the screen.
//
//   TextFitCheck check(fixture.scene());
//   check.AddEveryLabel();                      // every label with what it holds now
//   check.Add("Tutorial Text", page.text);      // a text that label will be given
//   EXPECT_EQ(check.Misfits(), std::vector<std::string>{});
class TextFitCheck {
public:
    // `framedSprites`: the panel sprites drawn as a frame round a writing surface.
    explicit TextFitCheck(const engine::Scene& scene, std::vector<std::string> framedSprites = {"ui/panel"});

    // `text` as the label of that name (shown or hidden) shows it; a missing label is
    // itself a misfit.
    void Add(const std::string& labelName, const std::string& text);
    void Add(const engine::Label& label, const std::string& text);
    // Every label of the scene, shown or hidden, with the text it holds now.
    void AddEveryLabel();

    // One line for each text that does not fit, naming the label, the text and the room.
    const std::vector<std::string>& Misfits() const { return misfits_; }

private:
    engine::Rect SurfaceUnder(const engine::Label& label) const;

    const engine::Scene& scene_;
    std::vector<std::string> framedSprites_;
    engine::NullRenderer measure_;
    std::vector<std::string> misfits_;
};

// Where a UI element's rect lies on the scene's screen as laid out, in logical pixels
// (scroll offsets left out), whether or not it is shown now.
engine::Rect LaidOutRect(const engine::Scene& scene, const engine::GameObject& object);

}  // namespace furrow_test
