#include "game/ui/startup.hpp"

#include "engine/scene.hpp"

namespace furrow {

void Startup::Awake() {
    if (dontDestroyOnLoad) scene().DontDestroyOnLoad(gameObject());
    // Another keep-alive object already lives (we came back to the menu): this one goes.
    for (const auto& object : scene().objects())
        if (object.get() != &gameObject() && object->activeInHierarchy() && !object->destroyPending() &&
            object->name == "Startup" && object->tag == "Startup") {
            scene().Destroy(gameObject());
            return;
        }
}

}  // namespace furrow
