/*
 * Owns the objects of a scene and drives them through a frame: starts, updates, animation, pointer
 * dispatch, drawing and, at the end, destruction. Register sorts a component into typed lists that
 * the stages run over, and Unregister takes it out of them again. RefreshComponent turns changes
 * of active and enabled state into Awake, OnEnable and OnDisable, and queues the first Start.
 * Destroy only queues, so pointers stay good until FlushDestroyed; pointers kept between frames
 * are paired with a lifetime watch. Hit tests and drawing share WalkUI, so they agree on where an
 * element lies.
 */
#include "engine/scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animator.hpp"
#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/light_2d.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/ui/ui_element.hpp"
#include "engine/world_drawable.hpp"

namespace engine {

Scene::Scene(Engine& engine, std::string sceneName) : engine_(engine), name_(std::move(sceneName)) {}

Scene::~Scene() {
    // Tear down in reverse creation order; listeners of dying owners stop at once.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        GameObject& object = **it;
        for (auto& c : object.components_) {
            if (c->enabledCalled_) c->OnDisable();
            if (c->awoken_) c->OnDestroy();
            c->lifetime_.End();
        }
        object.lifetime_.End();
    }
}

// ---- creation and lifecycle ------------------------------------------------------------

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    // The object joins objects_ before it gets its parent. Nothing is woken here; components wake
    // through RefreshComponent.
    auto owned = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject& object = *owned;
    objects_.push_back(std::move(owned));
    if (parent) object.SetParent(parent);
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec2 position, GameObject* parent) {
    // A counter rather than a flag, since a prefab may instantiate others while it builds.
    ++instantiating_;
    GameObject& root = prefab(*this, parent);
    --instantiating_;
    // The position is set before the subtree wakes, so Awake and OnEnable already see the object
    // in its place.
    root.transform.SetPosition(position);
    if (!deferringWake()) WakeSubtree(root);
    return root;
}

// The mark goes on the topmost ancestor, so asking for a child keeps the whole tree it hangs in.
void Scene::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform.parent) root = root->transform.parent;
    root->persistent_ = true;
}

void Scene::Activate() {
    activated_ = true;
    // Awake and OnEnable may create objects and components, so both loops go by index and read the
    // size anew on each pass; iterators could dangle when a vector grows. Components met twice are
    // harmless, as RefreshComponent acts only on a change.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t k = 0; k < objects_[i]->components_.size(); ++k)
            RefreshComponent(*objects_[i]->components_[k]);
}

void Scene::WakeSubtree(GameObject& object) {
    for (std::size_t k = 0; k < object.components_.size(); ++k) RefreshComponent(*object.components_[k]);
    // Copied, because a callback may add or reparent children while this loop runs.
    const auto children = object.transform.children;
    for (GameObject* child : children) WakeSubtree(*child);
}

// Compares what the component should be with what it was last told and calls only the callbacks
// that close the gap, so it can be called again at no cost. An object waiting for destruction
// wakes nothing new, but a component already enabled there can still get its OnDisable.
void Scene::RefreshComponent(Component& c) {
    if (deferringWake() || (c.gameObject_->destroyPending_ && !c.enabledCalled_)) return;
    const bool active = c.gameObject_->activeInHierarchy_;
    if (active && !c.awoken_) {
        // Set before the call, so that a refresh from inside Awake does not call Awake again. The
        // flags below are set ahead of their callbacks for the same reason.
        c.awoken_ = true;
        c.Awake();
    }
    const bool shouldRun = active && c.enabled_;
    if (shouldRun && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        // Does nothing on the first enabling, as JoinUpdates wants started_; RunPendingStarts
        // joins the component then. It matters when a started component is enabled again.
        JoinUpdates(c);
        c.OnEnable();
        // startPending_ stays set while the component sits in the queue, so switching it off and
        // on before its Start does not queue it twice.
        if (!c.started_ && !c.startPending_) {
            c.startPending_ = true;
            pendingStarts_.push_back(&c);
        }
    } else if (!shouldRun && c.enabledCalled_) {
        c.enabledCalled_ = false;
        LeaveUpdates(c);
        c.OnDisable();
    }
}

void Scene::JoinUpdates(Component& c) {
    if (!c.hasUpdate_ || !c.started_ || !c.enabledCalled_) return;
    // updates_ is kept sorted by order_, the order of registration, so a component enabled again
    // returns to its old place instead of the end.
    const auto at = std::lower_bound(updates_.begin(), updates_.end(), c.order_,
                                     [](const Component* entry, std::uint64_t order) { return entry->order_ < order; });
    if (at != updates_.end() && *at == &c) return;
    const auto index = static_cast<std::size_t>(at - updates_.begin());
    updates_.insert(at, &c);
    // An insertion at or before the cursor pushes the running entry one place on, and the cursor
    // goes with it or that entry would run twice. With the cursor at 3, an insertion at 1 moves
    // the running entry to 4.
    if (updating_ && index <= updateCursor_) ++updateCursor_;
}

void Scene::LeaveUpdates(Component& c) {
    const auto at = std::find(updates_.begin(), updates_.end(), &c);
    if (at == updates_.end()) return;
    const auto index = static_cast<std::size_t>(at - updates_.begin());
    updates_.erase(at);
    if (updating_ && index <= updateCursor_) --updateCursor_;
}

// Also runs for components adopted from another scene. They get a fresh order_, so they update
// after those already here, and their started and enabled flags still stand, so JoinUpdates can
// take them in at once.
void Scene::Register(Component& c) {
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    JoinUpdates(c);
    if (auto* d = dynamic_cast<WorldDrawable*>(&c)) drawables_.push_back(d);
    if (auto* col = dynamic_cast<Collider*>(&c)) colliders_.push_back(col);
    if (auto* ui = dynamic_cast<UIElement*>(&c)) {
        uiElements_.push_back(ui);
        // The first UI element of an object becomes its ui_, the one whose placement, alpha and
        // clipping WalkUI uses for the object and its children.
        if (!c.gameObject_->ui_) c.gameObject_->ui_ = ui;
    }
    if (auto* a = dynamic_cast<Animator*>(&c)) animators_.push_back(a);
    if (auto* cam = dynamic_cast<Camera*>(&c); cam && !mainCamera) mainCamera = cam;
    if (auto* light = dynamic_cast<Light2D*>(&c); light && !globalLight) globalLight = light;
    // Unregister took a waiting component out of the old scene's queue; this puts it into the new
    // one's, so its Start is not lost.
    if (c.startPending_) pendingStarts_.push_back(&c);
}

void Scene::Unregister(Component& c) {
    // The slot is blanked, not erased, so the positions of the other components hold until Compact
    // runs.
    std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
    compactNeeded_ = true;
    LeaveUpdates(c);
    std::erase(pendingStarts_, &c);
    // The cast gives null for a component of another type, and the lists hold no nulls, so nothing
    // is erased then. The same goes for the three lines below.
    std::erase(drawables_, static_cast<WorldDrawable*>(dynamic_cast<WorldDrawable*>(&c)));
    std::erase(colliders_, static_cast<Collider*>(dynamic_cast<Collider*>(&c)));
    std::erase(uiElements_, static_cast<UIElement*>(dynamic_cast<UIElement*>(&c)));
    std::erase(animators_, static_cast<Animator*>(dynamic_cast<Animator*>(&c)));
    if (mainCamera == &c) mainCamera = nullptr;
    if (globalLight == &c) globalLight = nullptr;
    if (hovered_ == &c) hovered_ = nullptr;
    if (pressedUI_ == &c) pressedUI_ = nullptr;
    if (uiUnderPointer_ == &c) uiUnderPointer_ = nullptr;
}

void Scene::Compact() {
    if (!compactNeeded_) return;
    std::erase(components_, static_cast<Component*>(nullptr));
    compactNeeded_ = false;
}

// ---- finding -------------------------------------------------------------------------

GameObject* Scene::Find(const std::string& objectName) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->name == objectName) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& objectTag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag == objectTag) return o.get();
    return nullptr;
}

// ---- destruction and scene transfer --------------------------------------------------------

void Scene::Destroy(GameObject& object, float delay) {
    // The watch lets the flush recognise an object that has died in the meantime, for instance one
    // queued twice or destroyed along with its parent.
    destroyQueue_.push_back({&object, object.lifetime_.watch(), delay});
    // Marked at once, so Find and ColliderAt skip the object for the rest of the frame although it
    // still exists.
    if (delay <= 0) object.destroyPending_ = true;
}

void Scene::RunAtEndOfFrame(const Lifetime& owner, std::function<void()> work) {
    endOfFrame_.push_back({owner.watch(), std::move(work)});
}

void Scene::FlushDestroyed(float dt) {
    std::vector<EndOfFrameWork> due;
    // Swapped out first, so work that queues more work does not disturb this loop; the new items
    // wait for the next flush.
    due.swap(endOfFrame_);
    for (auto& item : due)
        if (!item.owner.expired()) item.work();

    // A delay of 0.5 with frames of 0.2 leaves 0.3, then 0.1, then falls below zero, so the object
    // goes in the third flush.
    for (auto& pending : destroyQueue_) pending.delay -= dt;
    // OnDestroy may destroy more objects; those go in the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // A copy, because OnDestroy may add to destroyQueue_ and a reference into it would dangle.
        PendingDestroy pending = destroyQueue_[i];
        if (pending.delay > 0 || pending.watch.expired()) continue;
        DestroyNow(*pending.object);
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return p.delay <= 0 || p.watch.expired(); });
    Compact();
}

// Children go before their parent, and each component gets OnDisable before OnDestroy. A component
// that never woke gets neither.
void Scene::DestroyNow(GameObject& object) {
    // Copied, since each child erases itself from this list on its way out.
    const auto children = object.transform.children;
    for (GameObject* child : children) DestroyNow(*child);
    for (auto& c : object.components_) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            LeaveUpdates(*c);
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->lifetime_.End();
        // Must come before the object is freed, or the scene's lists and pointer state would keep
        // a dangling pointer.
        Unregister(*c);
    }
    object.lifetime_.End();
    if (object.transform.parent) std::erase(object.transform.parent->transform.children, &object);
    // This frees the object, so nothing may use the reference after it.
    std::erase_if(objects_, [&object](const auto& o) { return o.get() == &object; });
}

// Hands over an object with all its descendants, parents before children. No OnDisable or
// OnDestroy is called and the components keep their flags, so for them the move passes unnoticed.
// The link to a parent of the root is not cut here.
std::vector<std::unique_ptr<GameObject>> Scene::Release(GameObject& root) {
    // The list grows while it is walked: the children of each entry are appended until no entry
    // adds more.
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* child : subtree[i]->transform.children) subtree.push_back(child);

    std::vector<std::unique_ptr<GameObject>> released;
    for (GameObject* object : subtree) {
        for (auto& c : object->components_) Unregister(*c);
        auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
        released.push_back(std::move(*it));
        objects_.erase(it);
    }
    Compact();
    return released;
}

void Scene::Adopt(std::vector<std::unique_ptr<GameObject>> subtree) {
    for (auto& object : subtree) {
        // The scene is switched before the components register, so whatever they ask of their
        // object from then on refers to the new one.
        object->scene_ = this;
        for (auto& c : object->components_) Register(*c);
        objects_.push_back(std::move(object));
    }
}

// ---- frame stages -----------------------------------------------------------------------

// Components that a Start adds wait for the next frame. The two lists trade places and
// keep their room, so a frame with disabled components waiting allocates nothing.
void Scene::RunPendingStarts() {
    startsDue_.swap(pendingStarts_);
    for (Component* c : startsDue_) {
        if (!c->isActiveAndEnabled()) {
            // startPending_ stays true here, so RefreshComponent does not queue the component a
            // second time.
            pendingStarts_.push_back(c);  // starts once it is enabled again
            continue;
        }
        c->startPending_ = false;
        // Must precede JoinUpdates, which turns away components that have not started.
        c->started_ = true;
        JoinUpdates(*c);
        c->Start();
    }
    startsDue_.clear();
}

// An Update may enable, disable or destroy components: the cursor follows the list, so
// every entry is visited once and one enabled behind the cursor waits for the next frame.
void Scene::RunUpdates() {
    updating_ = true;
    for (updateCursor_ = 0; updateCursor_ < updates_.size(); ++updateCursor_) {
        Component* c = updates_[updateCursor_];
        if (c->isActiveAndEnabled() && !(c->pausable && paused())) c->Update();
    }
    updating_ = false;
}

void Scene::StepAnimation(float dt, float unscaledDt) {
    sequences_.Step(dt);
    tweens_.Step(dt, unscaledDt, engine_.reducedMotion);
    // The count is taken first, so animators added by a step wait for the next frame; the second
    // test in the loop covers a list that has shrunk.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count && i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a->isActiveAndEnabled()) a->Step(a->unscaledTime ? unscaledDt : dt, engine_.reducedMotion);
    }
}

// ---- pointer --------------------------------------------------------------------------

template <class Fn>
void Scene::CallOnObject(GameObject& object, Fn fn) {
    // By index, because a callback may add a component to the object it is called on.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.isActiveAndEnabled()) fn(c);
    }
}

void Scene::DispatchPointer(const Input& input) {
    const Vec2 delta = input.pointerPosition - lastPointer_;
    const bool moved = !(delta == Vec2{});
    lastPointer_ = input.pointerPosition;
    // The UI tree is walked only when the pointer moves or changes state.
    if (moved || input.pointerDown || input.pointerUp || (uiUnderPointer_ && uiUnderPointerWatch_.expired())) {
        uiUnderPointer_ = UIElementAt(input.pointerPosition);
        // With the watch, the death of the element under a resting pointer also triggers a new
        // search, so the pointer then finds what lay beneath.
        uiUnderPointerWatch_ = uiUnderPointer_ ? uiUnderPointer_->lifetime().watch() : Lifetime::Watch{};
    }
    UIElement* uiHit = uiUnderPointer_;
    DispatchUI(input, uiHit, delta);
    if (input.wheel != 0 && uiHit) ScrollUnder(*uiHit, input.wheel);
    // A gesture that began on the UI belongs to the UI until it ends.
    const bool worldBlocked = uiHit || (pressBeganOnUI_ && !input.pointerDown) || paused();
    // The pointer is a finger: it is over a collider only while it touches the screen
    // (a mouse hovering with no button down touches nothing), so the world is searched
    // only during a touch and on the frame it ends.
    const bool touching = input.pointerHeld || input.pointerUp;
    DispatchWorld(input, worldBlocked || !touching ? nullptr : ColliderAt(input.pointerPosition));
    // Cleared only after the world has been served, so the release that ends a gesture on the UI
    // does not reach a collider either.
    if (input.pointerUp || input.pointerCancelled) pressBeganOnUI_ = false;
}

void Scene::DispatchUI(const Input& input, UIElement* hit, Vec2 delta) {
    if (pressedUI_ && pressedUIWatch_.expired()) pressedUI_ = nullptr;
    if (input.pointerDown) {
        pressBeganOnUI_ = hit != nullptr;
        pressedUI_ = hit;
        pressTravel_ = 0;
        if (hit) {
            pressedUIWatch_ = hit->lifetime().watch();
            hit->OnUIPress();
        }
    }
    if (pressedUI_ && input.pointerHeld && !input.pointerDown && !(delta == Vec2{})) {
        // Adds up the length of the path, not the distance from the start: a move by (3, 4) counts
        // 5, and moving straight back makes it 10.
        pressTravel_ += std::hypot(delta.x, delta.y);
        HandDragToCatcher();
        // After a handover this is already the catcher, which gets this frame's movement. Canvas
        // pixels become UI units: at a uiScale of 2, a move of 10 is passed on as 5.
        pressedUI_->OnUIDrag(delta * (1 / screen().uiScale));
    }
    // A cancelled press ends as a release does, but nothing is clicked.
    if ((input.pointerUp || input.pointerCancelled) && pressedUI_) {
        // Cleared before the callbacks run, so the press is over by the time they see the scene.
        // The watch is copied because OnUIRelease may end the element, which then must not be
        // clicked.
        UIElement* pressed = std::exchange(pressedUI_, nullptr);
        Lifetime::Watch watch = pressedUIWatch_;
        pressed->OnUIRelease();
        if (input.pointerUp && !watch.expired() && hit == pressed) pressed->OnUIClick();
    }
}

// A finger that travels from a row of a scroll view scrolls the view: the row lets go
// (it will not be clicked) and the view takes the rest of the gesture. Below the
// threshold the jitter of a tap stays a tap.
void Scene::HandDragToCatcher() {
    constexpr float kDragThreshold = 8;
    if (pressTravel_ < kDragThreshold || pressedUI_->CatchesDrags()) return;
    // The search begins at the parent, as the pressed element has just said that it does not take
    // drags.
    UIElement* catcher = DragCatcherFrom(pressedUI_->gameObject().transform.parent);
    if (!catcher) return;
    UIElement* released = std::exchange(pressedUI_, catcher);
    pressedUIWatch_ = pressedUI_->lifetime().watch();
    released->OnUIRelease();
}

// The wheel scrolls the scroll view under the pointer, as dragging the content up would.
void Scene::ScrollUnder(UIElement& hit, float notches) {
    constexpr float kPixelsPerNotch = 60;
    if (UIElement* catcher = DragCatcherFrom(&hit.gameObject())) catcher->OnUIDrag({0, notches * kPixelsPerNotch});
}

// The nearest element from `object` upwards that takes drags, or null.
UIElement* Scene::DragCatcherFrom(GameObject* object) {
    for (GameObject* o = object; o; o = o->transform.parent)
        if (o->ui_ && o->ui_->CatchesDrags()) return o->ui_;
    return nullptr;
}

void Scene::DispatchWorld(const Input& input, Collider* hit) {
    // A collider that has died gets no exit call; it is simply forgotten.
    if (hovered_ && hoveredWatch_.expired()) hovered_ = nullptr;
    if (hovered_ != hit) {
        if (hovered_) CallOnObject(hovered_->gameObject(), [](Component& c) { c.OnPointerExit(); });
        hovered_ = hit;
        if (hit) {
            hoveredWatch_ = hit->lifetime().watch();
            CallOnObject(hit->gameObject(), [](Component& c) { c.OnPointerEnter(); });
        }
    }
    if (!hit) return;
    GameObject& object = hit->gameObject();
    // A touch that begins and ends within one frame gives Enter, Down, Over and Up in that order.
    // Exit follows in a later frame, when no touch is left and the hit is null.
    if (input.pointerDown) CallOnObject(object, [](Component& c) { c.OnPointerDown(); });
    CallOnObject(object, [](Component& c) { c.OnPointerOver(); });
    if (input.pointerUp) CallOnObject(object, [](Component& c) { c.OnPointerUp(); });
}

const ScreenLayout& Scene::screen() const { return engine_.screen; }

// The camera sees the world's picture, which lies inside the canvas.
Vec2 Scene::ScreenToWorld(Vec2 screen) const {
    // With the world's picture starting at x = 100, a point at 150 on the canvas is 50 for the
    // camera. WorldToScreen adds the same origin back.
    const Vec2 origin{this->screen().world.x, this->screen().world.y};
    return mainCamera ? mainCamera->ScreenToWorld(screen - origin) : screen;
}

Vec2 Scene::WorldToScreen(Vec2 world) const {
    const Vec2 origin{screen().world.x, screen().world.y};
    return mainCamera ? mainCamera->WorldToScreen(world) + origin : world;
}

float Scene::PixelsPerWorldUnit() const { return mainCamera ? mainCamera->PixelsPerUnit() : 1; }

Color Scene::LightTint() const {
    return globalLight && globalLight->isActiveAndEnabled() ? globalLight->Tint() : Color{};
}

Collider* Scene::ColliderAt(Vec2 screen) const {
    // Beside the world's picture there is no world to touch.
    if (!this->screen().world.Contains(screen)) return nullptr;
    const Vec2 world = ScreenToWorld(screen);
    Collider* best = nullptr;
    for (Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || c->gameObject().destroyPending()) continue;
        // On equal sortingOrder the later collider wins, just as Draw paints later drawables over
        // earlier ones. The order is compared first, which spares the shape test for colliders
        // that could not win.
        if ((!best || c->sortingOrder >= best->sortingOrder) && c->OverlapPoint(world)) best = c;
    }
    return best;
}

// ---- UI tree ----------------------------------------------------------------------------

Scene::UIFrame Scene::RootFrame() const {
    const Vec2 canvas = screen().canvas;
    return {{0, 0, canvas.x, canvas.y}, 1, true, std::nullopt};
}

// Visits the elements of an object before its children, so whatever is drawn later lies on top.
// Each call works on its own copy of the parent's frame, which keeps siblings apart, and an object
// without a UI element hands the frame on unchanged. An inactive object ends the walk for its
// whole subtree.
void Scene::WalkUI(GameObject& object, const UIFrame& parent,
                   const std::function<void(UIElement&, const UIFrame&)>& visit) const {
    if (!object.activeInHierarchy_) return;
    UIFrame frame = parent;
    if (UIElement* ui = object.ui_) {
        const float scale = screen().uiScale;
        frame.screen = ui->PlacedIn(parent.screen, scale);
        // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25.
        frame.alpha = parent.alpha * ui->alpha;
        frame.interactable = parent.interactable && ui->interactable;
        for (auto& c : object.components_)
            if (auto* element = dynamic_cast<UIElement*>(c.get()); element && element->isActiveAndEnabled())
                visit(*element, frame);
        // Set after the visits, so the clip and the offset below apply to the children and not to
        // the element itself.
        if (ui->ClipsChildren()) frame.clip = frame.screen;
        const Vec2 offset = ui->ChildOffset();
        frame.screen.x += offset.x * scale;
        frame.screen.y += offset.y * scale;
    }
    for (GameObject* child : object.transform.children) WalkUI(*child, frame, visit);
}

UIElement* Scene::UIElementAt(Vec2 screen) const {
    UIElement* hit = nullptr;  // the last one drawn is on top
    const UIFrame root = RootFrame();
    for (const auto& object : objects_) {
        // Only roots start a walk; the children are reached from them.
        if (object->transform.parent || !object->activeInHierarchy_) continue;
        WalkUI(*object, root, [&](UIElement& element, const UIFrame& frame) {
            // The same limit as in Draw, so an element too faint to be drawn cannot be hit.
            if (!element.raycastTarget || frame.alpha <= 0.001f) return;
            if (frame.clip && !frame.clip->Contains(screen)) return;
            if (frame.screen.Contains(screen)) hit = &element;
        });
    }
    return hit;
}

Rect Scene::ScreenRectOf(const UIElement& target) const {
    // Stays an empty rectangle when the walk does not reach the target, as when it is disabled or
    // under an inactive object.
    Rect found{};
    const UIFrame root = RootFrame();
    for (const auto& object : objects_) {
        if (object->transform.parent) continue;
        WalkUI(*object, root, [&](UIElement& element, const UIFrame& frame) {
            if (&element == &target) found = frame.screen;
        });
    }
    return found;
}

// Climbs from the element to the root instead of walking the whole tree, and arrives at the
// product that WalkUI builds on the way down.
float Scene::EffectiveAlpha(const UIElement& element) const {
    float alpha = 1;
    for (const GameObject* o = &element.gameObject(); o; o = o->transform.parent)
        if (o->ui_) alpha *= o->ui_->alpha;
    return alpha;
}

bool Scene::EffectiveInteractable(const UIElement& element) const {
    for (const GameObject* o = &element.gameObject(); o; o = o->transform.parent)
        if (o->ui_ && !o->ui_->interactable) return false;
    return true;
}

// ---- drawing -----------------------------------------------------------------------------

void Scene::Draw(Renderer& renderer) {
    const int artScale = mainCamera ? mainCamera->artPixelScale : 1;
    if (artScale > 1) renderer.BeginArtLayer(artScale);
    renderer.Clear(clearColor);
    // The world keeps its picture; the canvas beside it is the widgets' alone.
    const bool wider = !(screen().world == Rect{0, 0, screen().canvas.x, screen().canvas.y});
    if (wider) renderer.SetClip(screen().world);
    // A member, so the list keeps its room from frame to frame.
    drawList_.clear();
    for (WorldDrawable* d : drawables_)
        if (d->isActiveAndEnabled() && d->HasContent()) drawList_.push_back(d);
    // Stable, so drawables with equal sortingOrder keep their order of registration and do not
    // flicker over each other.
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const WorldDrawable* a, const WorldDrawable* b) { return a->sortingOrder < b->sortingOrder; });
    for (const WorldDrawable* d : drawList_) d->DrawWorld(renderer, *this);
    if (wider) renderer.SetClip(std::nullopt);
    // The art layer ends before the widgets are drawn, so only the world is drawn at the coarse
    // art scale.
    if (artScale > 1) renderer.EndArtLayer();

    const UIFrame root = RootFrame();
    std::optional<Rect> currentClip;
    for (const auto& object : objects_) {
        if (object->transform.parent || !object->activeInHierarchy_) continue;
        WalkUI(*object, root, [&](UIElement& element, const UIFrame& frame) {
            if (frame.alpha <= 0.001f) return;
            // The clip is passed on only when it changes, since WebRenderer flushes its batch on
            // each SetClip.
            if (frame.clip != currentClip) {
                currentClip = frame.clip;
                renderer.SetClip(currentClip);
            }
            element.Draw(renderer, frame.screen, frame.alpha);
        });
    }
    // Takes off the last widget's clip, which would otherwise carry over to later drawing.
    if (currentClip) renderer.SetClip(std::nullopt);
}

}  // namespace engine
