#pragma once

#include "engine/component.hpp"

namespace furrow {

// The keep-alive object: it survives scene loads, and only the first one stays.
class Startup : public engine::Component {
public:
    bool dontDestroyOnLoad = false;

    void Awake() override;
};

}  // namespace furrow
