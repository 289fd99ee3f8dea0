#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace furrow {

class CaveController;

// The board by the cave's ladder that shows the number of the floor the player is on,
// drawn with one numeral sprite per digit and centred on the board.
class CaveFloorSign : public engine::Component {
public:
    CaveController* caveController = nullptr;
    std::vector<engine::SpriteRenderer*> digits;  // left to right; unused ones stay blank
    std::array<const engine::Sprite*, 10> numerals{};
    float digitSpacing = 0.3f;  // world units between digit centres

    // The number follows the floor whenever it changes, on entry as on a descent.
    void Update() override;

private:
    std::int32_t shown_ = -1;
    void Show(std::int32_t number);
};

}  // namespace furrow
