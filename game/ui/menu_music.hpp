#pragma once

#include "engine/component.hpp"

namespace engine {
class SoundPlayer;
}

namespace furrow {

// Starts the title tune once the first frame is on screen and the tune is rendered: the
// menu should appear before that work is done.
class MenuMusic : public engine::Component {
public:
    engine::SoundPlayer* player = nullptr;

    void Update() override;

private:
    bool started_ = false;
};

}  // namespace furrow
