#pragma once

#include <cstdint>

#include "engine/lifetime.hpp"

namespace engine {

class Engine;
class GameObject;
class Scene;

// Base of every behaviour attached to a GameObject. The scene calls the hooks below;
// game code never calls them itself.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Once, the first time the object is active in the hierarchy (at scene start for
    // objects that start active). References wired by the scene are already set.
    virtual void Awake() {}
    // Each time the component becomes active and enabled, right after Awake the first time.
    virtual void OnEnable() {}
    // Each time it stops being active and enabled, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, before the first Update, at the start of the frame after it was enabled.
    virtual void Start() {}
    // Every frame while started, active and enabled, in creation order.
    virtual void Update() {}
    // When the object is removed at the end of a frame.
    virtual void OnDestroy() {}

    // Pointer callbacks for the topmost collider on this object under the pointer, which
    // is a finger: it is over a collider only while it touches the screen.
    virtual void OnPointerEnter() {}  // the pointer came over it: on its press, or sliding onto it
    virtual void OnPointerDown() {}   // primary pointer went down over it (after its enter)
    virtual void OnPointerUp() {}     // primary pointer released while over it
    virtual void OnPointerOver() {}   // every frame the pointer is over it
    virtual void OnPointerExit() {}   // the pointer left it (or something on top took it)

    GameObject& gameObject() const { return *gameObject_; }
    Scene& scene() const;
    Engine& engine() const;
    const Lifetime& lifetime() const { return lifetime_; }

    // Active and enabled: the state in which Update runs.
    bool isActiveAndEnabled() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // A timed part of the game: while the scene is paused its Update does not run. Parts
    // that count with scaled time stop anyway; this is for those that step per frame or
    // watch the pointer.
    bool pausable = false;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startPending_ = false;
    bool hasUpdate_ = false;   // the concrete class overrides Update
    std::uint64_t order_ = 0;  // creation order in its scene, the order of Updates
};

}  // namespace engine

// Component::GetComponent is defined with GameObject.
#include "engine/game_object.hpp"
