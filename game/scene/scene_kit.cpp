/*
 * Creates scene objects one at a time: Object makes the named GameObject, and the other makers add
 * one component to it, fill in its fields and return a reference the caller can adjust further.
 * The scene supplies the objects and its engine's assets supply the sprites. A captioned button is
 * the exception, as it gets a second, child object.
 */
#include "game/scene/scene_kit.hpp"

#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace furrow {

SceneKit::SceneKit(engine::Scene& scene) : scene_(scene), assets_(scene.engine().assets) {}

engine::GameObject& SceneKit::Object(const std::string& name, engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject& object = scene_.CreateObject(name, parent);
    object.transform.localPosition = position;
    return object;
}

engine::SpriteRenderer& SceneKit::Sprite(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                         const std::string& sprite, int sortingOrder) {
    auto& renderer = Object(name, parent, position).AddComponent<engine::SpriteRenderer>();
    renderer.sprite = &assets_.GetSprite(sprite);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

engine::Panel& SceneKit::Panel(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                               engine::Color color, const std::string& sprite) {
    auto& panel = Object(name, parent).AddComponent<engine::Panel>();
    panel.rect = rect;
    // The rect's value alone decides this: a literal {0, 0, 1280, 720} fills the parent just as
    // the constant does, while a rect one pixel smaller does not.
    panel.fillParent = rect == kFullScreen;
    panel.color = color;
    if (!sprite.empty()) panel.sprite = &assets_.GetSprite(sprite);
    return panel;
}

engine::Label& SceneKit::Label(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                               const std::string& text, int fontSize, engine::TextAlign align, engine::Color color) {
    auto& label = Object(name, parent).AddComponent<engine::Label>();
    label.rect = rect;
    label.text = text;
    label.fontSize = fontSize;
    label.align = align;
    label.color = color;
    return label;
}

engine::Icon& SceneKit::Icon(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                             const std::string& sprite) {
    auto& icon = Object(name, parent).AddComponent<engine::Icon>();
    icon.rect = rect;
    if (!sprite.empty()) icon.sprite = &assets_.GetSprite(sprite);
    return icon;
}

engine::Button& SceneKit::Button(const std::string& name, engine::GameObject* parent, engine::Rect rect,
                                 const std::string& caption, const std::string& sprite) {
    auto& button = Object(name, parent).AddComponent<engine::Button>();
    button.rect = rect;
    if (!sprite.empty()) button.sprite = &assets_.GetSprite(sprite);
    // The caption's rect starts at 0, 0 because its parent is the button. Its font follows the
    // button's height: 64 gives 28.8, cut to 28.
    if (!caption.empty())
        Label(name + " Caption", &button.gameObject(), {0, 0, rect.w, rect.h}, caption,
              static_cast<int>(rect.h * 0.45f), engine::TextAlign::Center, {0.25f, 0.15f, 0.1f, 1});
    return button;
}

// Takes the anchor's share of the free space off the position, so the size must be final first and
// the call made only once. With anchor x 1, a widget 150 wide at x 1100 gets 1100 - (1280 - 150) =
// -30, thirty pixels in from the right edge.
void AnchorAuthored(engine::UIElement& widget, engine::Vec2 anchor) {
    widget.anchor = anchor;
    widget.rect.x -= anchor.x * (kFullScreen.w - widget.rect.w);
    widget.rect.y -= anchor.y * (kFullScreen.h - widget.rect.h);
}

}  // namespace furrow
