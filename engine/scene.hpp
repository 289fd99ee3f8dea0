#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/game_object.hpp"
#include "engine/rect.hpp"
#include "engine/screen_layout.hpp"
#include "engine/sequencer.hpp"
#include "engine/tweener.hpp"
#include "engine/vec2.hpp"

namespace engine {

class Animator;
class Camera;
class Collider;
class Engine;
class Light2D;
class Renderer;
class UIElement;
class WorldDrawable;
struct Input;

// Builds one object (with children) for Scene::Instantiate.
using Prefab = std::function<GameObject&(Scene&, GameObject* parent)>;

// Owns the objects of one loaded scene and runs the per-frame stages on them.
// Destruction is deferred to the end of the frame so that nothing disappears in the
// middle of an update.
class Scene {
public:
    Scene(Engine& engine, std::string sceneName);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
    // Builds a copy of a template at a world position; its components wake after it is built.
    GameObject& Instantiate(const Prefab& prefab, Vec2 position, GameObject* parent = nullptr);
    // Removes the object and its subtree at the end of the frame in which `delay`
    // seconds of scaled time have passed.
    void Destroy(GameObject& object, float delay = 0);
    // Runs `work` once at the end of this frame, before destroyed objects are removed,
    // unless its owner is gone by then; work for the frame after can be queued from it.
    void RunAtEndOfFrame(const Lifetime& owner, std::function<void()> work);
    // The object and its subtree survive SceneManager loads.
    void DontDestroyOnLoad(GameObject& object);

    // Searches of active objects, in creation order.
    GameObject* Find(const std::string& objectName) const;
    GameObject* FindWithTag(const std::string& objectTag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && c->gameObject().activeInHierarchy() && !c->gameObject().destroyPending())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (c && (includeInactive || c->gameObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Wakes the objects that start active; called once the scene has been built.
    void Activate();
    bool activated() const { return activated_; }

    // Frame stages, in the order Engine::RunFrame calls them.
    void RunPendingStarts();
    void DispatchPointer(const Input& input);
    void RunUpdates();
    void StepAnimation(float dt, float unscaledDt);
    void FlushDestroyed(float dt);
    void Draw(Renderer& renderer);

    // Paused while any ScenePause is active: scaled time stands still, pausable components
    // get no Update and world colliders no pointer events; the UI works on.
    bool paused() const { return pauseHolds_ > 0; }

    Sequencer& sequences() { return sequences_; }
    Tweener& tweens() { return tweens_; }

    Camera* mainCamera = nullptr;
    Light2D* globalLight = nullptr;

    // Where this frame lies on the screen: the canvas, the world's picture, the UI's scale.
    const ScreenLayout& screen() const;

    // The UI element or collider object the pointer would hit now (for drivers and tests).
    UIElement* UIElementAt(Vec2 screen) const;
    Collider* ColliderAt(Vec2 screen) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // Screen pixels per world unit through the main camera (1 without one).
    float PixelsPerWorldUnit() const;
    // The global light's tint for lit world drawables (white without a light).
    Color LightTint() const;
    // Screen rectangle of a UI element, following its parents and scroll offsets.
    Rect ScreenRectOf(const UIElement& element) const;
    float EffectiveAlpha(const UIElement& element) const;
    bool EffectiveInteractable(const UIElement& element) const;

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class ScenePause;

    // Brings a component's lifecycle in line with its object's active state: Awake the
    // first time it is active, OnEnable / OnDisable on changes, Start queued once.
    void RefreshComponent(Component& component);

    void Register(Component& component);
    void Unregister(Component& component);
    // Keeps `updates_` to the started, enabled components that have an Update.
    void JoinUpdates(Component& component);
    void LeaveUpdates(Component& component);
    void WakeSubtree(GameObject& object);
    void DestroyNow(GameObject& object);
    void Compact();
    bool deferringWake() const { return !activated_ || instantiating_ > 0; }
    std::vector<std::unique_ptr<GameObject>> Release(GameObject& root);
    void Adopt(std::vector<std::unique_ptr<GameObject>> subtree);

    // Walks the UI tree in drawing order with each element's screen frame.
    struct UIFrame {
        Rect screen;
        float alpha;
        bool interactable;
        std::optional<Rect> clip;
    };
    void WalkUI(GameObject& object, const UIFrame& parent,
                const std::function<void(UIElement&, const UIFrame&)>& visit) const;
    UIFrame RootFrame() const;
    void DispatchUI(const Input& input, UIElement* hit, Vec2 delta);
    void HandDragToCatcher();
    void ScrollUnder(UIElement& hit, float notches);
    static UIElement* DragCatcherFrom(GameObject* object);
    void DispatchWorld(const Input& input, Collider* hit);
    template <class Fn>
    static void CallOnObject(GameObject& object, Fn fn);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startsDue_;  // RunPendingStarts' own list, kept for its room
    // What RunUpdates walks, in creation order, so a frame never visits the many
    // components that are idle or have no Update.
    std::vector<Component*> updates_;
    std::size_t updateCursor_ = 0;  // RunUpdates' place, moved with entries added or removed before it
    bool updating_ = false;
    std::uint64_t nextOrder_ = 0;
    std::vector<WorldDrawable*> drawables_;
    std::vector<Collider*> colliders_;
    std::vector<UIElement*> uiElements_;
    std::vector<Animator*> animators_;
    struct PendingDestroy {
        GameObject* object;
        Lifetime::Watch watch;
        float delay;
    };
    std::vector<PendingDestroy> destroyQueue_;
    struct EndOfFrameWork {
        Lifetime::Watch owner;
        std::function<void()> work;
    };
    std::vector<EndOfFrameWork> endOfFrame_;
    std::vector<WorldDrawable*> drawList_;  // reused each frame
    Sequencer sequences_;
    Tweener tweens_;
    bool activated_ = false;
    bool compactNeeded_ = false;
    int pauseHolds_ = 0;  // active ScenePause components
    int instantiating_ = 0;

    // Pointer state carried between frames.
    Lifetime::Watch hoveredWatch_;
    Collider* hovered_ = nullptr;
    Lifetime::Watch pressedUIWatch_;
    UIElement* pressedUI_ = nullptr;
    float pressTravel_ = 0;  // how far the pointer moved since the press, in pixels
    Lifetime::Watch uiUnderPointerWatch_;
    UIElement* uiUnderPointer_ = nullptr;
    Vec2 lastPointer_{-1, -1};
    bool pressBeganOnUI_ = false;

public:
    Color clearColor{0, 0, 0, 1};
};

}  // namespace engine
