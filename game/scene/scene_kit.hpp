#pragma once

#include <string>

#include "engine/color.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/rect.hpp"
#include "engine/vec2.hpp"

namespace engine {
class Assets;
class Button;
class GameObject;
class Icon;
class Label;
class Panel;
class Scene;
class UIElement;
class SpriteRenderer;
}  // namespace engine

namespace furrow {

// A widget that covers its parent: a canvas over the whole screen, a backdrop. Its rect
// is the 1280x720 desktop screen it covers there; whatever the screen, it fills it.
inline constexpr engine::Rect kFullScreen{0, 0, 1280, 720};

// Anchors a widget authored at its place on the 1280x720 desktop screen to `anchor` of
// its full-screen parent (engine::UIElement::anchor): it stays where it was authored on
// that screen, and keeps its distance to the anchored edges, or its centre, on others.
void AnchorAuthored(engine::UIElement& widget, engine::Vec2 anchor);

// The HUD's two text colours: dark ink on the wooden panels, pale paper over pictures.
inline constexpr engine::Color kInk{0.28f, 0.17f, 0.10f, 1};
inline constexpr engine::Color kPaper{1, 0.96f, 0.85f, 1};

// Shorthands for building scenes: each makes one named object with one widget or sprite.
class SceneKit {
public:
    explicit SceneKit(engine::Scene& scene);

    engine::Scene& scene() const { return scene_; }
    const engine::Assets& assets() const { return assets_; }

    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr,
                               engine::Vec2 position = {});
    engine::SpriteRenderer& Sprite(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                   const std::string& sprite, int sortingOrder);

    engine::Panel& Panel(const std::string& name, engine::GameObject* parent, engine::Rect rect, engine::Color color,
                         const std::string& sprite = "");
    engine::Label& Label(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                         const std::string& text, int fontSize, engine::TextAlign align = engine::TextAlign::Left,
                         engine::Color color = {1, 1, 1, 1});
    engine::Icon& Icon(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                       const std::string& sprite);
    // A button with its caption as a child label.
    engine::Button& Button(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                           const std::string& caption, const std::string& sprite = "ui/button");

private:
    engine::Scene& scene_;
    const engine::Assets& assets_;
};

}  // namespace furrow
