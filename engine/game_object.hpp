#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.hpp"
#include "engine/transform.hpp"

namespace engine {

class Scene;
class UIElement;

// A named node of the scene tree. It owns its components; the scene owns the object.
class GameObject {
public:
    std::string name;
    std::string tag;
    Transform transform;

    GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // The first UI element on this object (the one that frames its children), or null.
    UIElement* ui() const { return ui_; }
    // Shows or hides the object and its subtree; wakes components seen for the first time.
    void SetActive(bool on);
    void SetParent(GameObject* parent);
    // Its place among its parent's children: siblings are drawn in that order, so it
    // comes over those before it and under those after.
    std::size_t SiblingIndex() const;
    bool destroyPending() const { return destroyPending_; }
    bool persistent() const { return persistent_; }
    const Lifetime& lifetime() const { return lifetime_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        // Only components that override Update join the scene's per-frame list.
        owned->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Scene* scene_;
    Lifetime lifetime_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;  // survives scene loads
    UIElement* ui_ = nullptr;  // the first UI element on this object: it frames the children
};

// Inline: the frame loop asks it of every component it updates.
inline bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
