#pragma once

#include <string>

#include "engine/vec2.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

class SceneKit;

// Boards lettered in the signs' plank font (`letter/...` sprites): a word is one plank
// cell per character between the plank's two ends, so any place's name can be written
// in the world without drawing a sign for it.
class SignLettering {
public:
    explicit SignLettering(SceneKit& kit);

    // A board named `name` on `parent`, centred at `centre`, reading `text` in capitals.
    // Letters, digits and spaces only; any other character is a fault naming the text.
    engine::GameObject& Board(const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                              const std::string& text, int sortingOrder);

    // A board's size in world units: its height, for stacking boards one above another,
    // and the width of the board reading `text`.
    static float Height();
    static float Width(const std::string& text);

private:
    SceneKit& kit_;
};

}  // namespace furrow
