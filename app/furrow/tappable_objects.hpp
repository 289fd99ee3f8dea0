#pragma once

#include <string>
#include <vector>

#include "engine/rect.hpp"
#include "engine/vec2.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace furrow {

// The objects a finger can act on now: active, with an enabled collider or a UI widget
// that catches the pointer. In creation order.
std::vector<engine::GameObject*> TappableObjects(const engine::Scene& scene);
// The first of them with this name, or null.
engine::GameObject* FindTappable(const engine::Scene& scene, const std::string& name);
// Where to put a finger on it: its collider's centre, or its widget's centre, on screen.
engine::Vec2 TapPoint(const engine::Scene& scene, const engine::GameObject& object);

// Where a finger can touch it, in the canvas's logical pixels: its widget's rectangle, or
// the box around its collider on screen. `widget` says which of the two it is.
engine::Rect TapRect(const engine::Scene& scene, const engine::GameObject& object, bool& widget);

}  // namespace furrow
