#pragma once

#include "engine/instance_ref.hpp"
#include "engine/scene.hpp"
#include "engine/scene_manager.hpp"

namespace furrow {

// The one live instance of T: the cached one while it lives, else the first active one
// of the running scene (which is then cached). A destroyed instance counts as absent,
// so after a scene reload this finds the new scene's instance.
template <class T>
T* SceneInstance(engine::InstanceRef<T>& cache) {
    if (T* live = cache.get()) return live;
    engine::Scene* scene = engine::SceneManager::running();
    if (!scene) return nullptr;
    T* found = scene->FindObjectOfType<T>();
    cache = found;
    return found;
}

}  // namespace furrow
