/*
 * Draws the cave's floor number as a centred row of numeral sprites, and only when it differs from
 * the number last drawn.
 */
#include "game/activities/cave_floor_sign.hpp"

#include <algorithm>
#include <string>

#include "engine/game_object.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/activities/cave_controller.hpp"

namespace furrow {

void CaveFloorSign::Update() {
    if (caveController && caveController->floor != shown_) Show(caveController->floor);
}

// A number longer than the board has digits shows its last ones.
void CaveFloorSign::Show(std::int32_t number) {
    shown_ = number;
    std::string text = std::to_string(std::max(number, 0));
    if (text.size() > digits.size()) text.erase(0, text.size() - digits.size());
    // The row's middle sits at 0: three digits spaced 0.3 apart start at -0.3 and end at 0.3.
    const float left = -0.5f * digitSpacing * static_cast<float>(text.size() - 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        engine::SpriteRenderer& digit = *digits[i];
        // Digits past the number's end lose their sprite, so none lingers from a longer number.
        digit.sprite = i < text.size() ? numerals[static_cast<std::size_t>(text[i] - '0')] : nullptr;
        digit.gameObject().transform.localPosition.x = left + digitSpacing * static_cast<float>(i);
    }
}

}  // namespace furrow
