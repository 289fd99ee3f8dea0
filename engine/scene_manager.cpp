/*
 * A load is a swap: surviving root objects move to the new scene, the old one is destroyed, and
 * only then does the builder fill the new one.
 */
#include "engine/scene_manager.hpp"

#include <stdexcept>
#include <vector>

namespace engine {

Scene* SceneManager::running_ = nullptr;

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!builders_.count(name)) throw std::runtime_error("no scene named \"" + name + "\"");
    pending_ = name;
    if (!active_) ApplyPendingLoad();
}

void SceneManager::ApplyPendingLoad() {
    if (pending_.empty()) return;
    // Emptied before the builder runs, so a load it requests stays queued for the next call.
    const std::string name = std::exchange(pending_, {});
    auto next = std::make_unique<Scene>(engine_, name);

    if (active_) {
        std::vector<GameObject*> survivors;
        for (const auto& object : active_->objects())
            if (object->persistent() && !object->transform.parent && !object->destroyPending())
                survivors.push_back(object.get());
        // A separate pass, because Release takes objects out of the list walked above.
        for (GameObject* survivor : survivors) next->Adopt(active_->Release(*survivor));
    }
    std::swap(active_, next);
    running_ = active_.get();
    next.reset();  // the old scene's objects are destroyed with it
    builders_.at(name)(*active_);
    active_->Activate();
}

void SceneManager::UnloadAll() {
    active_.reset();
    // The static pointer outlives this manager and would otherwise keep a freed scene's address.
    running_ = nullptr;
}

}  // namespace engine
