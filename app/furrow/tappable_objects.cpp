/*
 * Finds the objects in a scene that a finger can act on and where on screen to touch them.
 * Tappable decides for one object, TappableObjects and FindTappable search with it, and TapPoint
 * and TapRect prefer a collider to a widget. Those last two need an object that has one or the
 * other, since the widget is dereferenced unchecked.
 */
#include "app/furrow/tappable_objects.hpp"

#include "engine/collider.hpp"
#include "engine/scene.hpp"
#include "engine/ui/ui_element.hpp"

namespace furrow {
namespace {

// A widget that has faded out catches no finger, so it is not listed.
bool Tappable(const engine::Scene& scene, const engine::GameObject& object) {
    // One enabled component that qualifies is enough, so a faded widget does not rule out an
    // object that also has a collider.
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const engine::Collider*>(c.get())) return true;
        if (auto* ui = dynamic_cast<const engine::UIElement*>(c.get());
            ui && ui->raycastTarget && scene.EffectiveAlpha(*ui) > 0.001f)
            return true;
    }
    return false;
}

}  // namespace

std::vector<engine::GameObject*> TappableObjects(const engine::Scene& scene) {
    std::vector<engine::GameObject*> found;
    for (const auto& object : scene.objects())
        if (object->activeInHierarchy() && !object->destroyPending() && Tappable(scene, *object))
            found.push_back(object.get());
    return found;
}

engine::GameObject* FindTappable(const engine::Scene& scene, const std::string& name) {
    for (engine::GameObject* object : TappableObjects(scene))
        if (object->name == name) return object;
    return nullptr;
}

engine::Vec2 TapPoint(const engine::Scene& scene, const engine::GameObject& object) {
    if (auto* collider = object.GetComponent<engine::Collider>()) {
        const engine::Vec2 scale = object.transform.lossyScale();
        // The offset is in the object's own units: 0.5 at scale 2 moves the point 1 world unit.
        return scene.WorldToScreen(object.transform.position() +
                                   engine::Vec2{collider->offset.x * scale.x, collider->offset.y * scale.y});
    }
    return scene.ScreenRectOf(*object.GetComponent<engine::UIElement>()).Center();
}

engine::Rect TapRect(const engine::Scene& scene, const engine::GameObject& object, bool& widget) {
    const auto* collider = object.GetComponent<engine::Collider>();
    widget = collider == nullptr;
    if (widget) return scene.ScreenRectOf(*object.GetComponent<engine::UIElement>());
    const engine::Rect box = collider->WorldBounds();
    // World y grows upwards here: a box with y 1 and h 2 has its top edge at 3, which becomes the
    // rectangle's upper side on screen.
    const engine::Vec2 topLeft = scene.WorldToScreen({box.x, box.y + box.h});
    const engine::Vec2 bottomRight = scene.WorldToScreen({box.x + box.w, box.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace furrow
