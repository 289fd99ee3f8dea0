#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene.hpp"

namespace engine {

class Engine;

// Loads scenes by name from registered builders. A load asked for during a frame takes
// place at the end of that frame; objects marked to survive move to the new scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    void LoadScene(const std::string& name);
    // Applies a pending load now (the engine calls it at the end of the frame).
    void ApplyPendingLoad();
    Scene* active() const { return active_.get(); }
    // Destroys the running scene and everything in it, survivors included.
    void UnloadAll();

    // The running scene, for class-level accessors that search it.
    static Scene* running() { return running_; }

private:
    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
    static Scene* running_;
};

}  // namespace engine
