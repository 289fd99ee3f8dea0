/*
 * Keeps the object tree and its cached activeInHierarchy_ flags in step. SetActive and SetParent
 * both end in RefreshActiveInHierarchy, which has the scene refresh this object's components
 * before it goes down to the children.
 */
#include "engine/game_object.hpp"

#include <algorithm>

#include "engine/scene.hpp"

namespace engine {

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the scene sees the component, since isActiveAndEnabled dereferences it.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    scene_->RefreshComponent(c);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* newParent) {
    if (transform.parent == newParent) return;
    if (transform.parent) std::erase(transform.parent->transform.children, this);
    transform.parent = newParent;
    if (newParent) newParent->transform.children.push_back(this);
    RefreshActiveInHierarchy();
}

std::size_t GameObject::SiblingIndex() const {
    if (!transform.parent) return 0;
    const auto& siblings = transform.parent->transform.children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::RefreshActiveInHierarchy() {
    const bool parentActive = !transform.parent || transform.parent->activeInHierarchy_;
    const bool now = parentActive && activeSelf_;
    // An unchanged flag ends the walk: a child switched off itself stays inactive when its parent
    // is shown, and its subtree is not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Indexed, because a hook that adds a component would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) scene_->RefreshComponent(*components_[i]);
    const auto children = transform.children;  // a callback may re-parent
    for (GameObject* child : children) child->RefreshActiveInHierarchy();
}

}  // namespace engine
