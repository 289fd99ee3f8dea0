#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/component.hpp"

namespace engine {
class Button;
class GameObject;
class Icon;
class Label;
}  // namespace engine

namespace furrow {

class ProgressKeeper;

// The orders board's page: today's requests, each with its item, how many the bag
// holds, its reward and the button that hands it over (a refusal shows as the HUD's
// notice). It stops the game's time while it shows (its backdrop holds the scene's pause).
class OrdersPanel : public engine::Component {
public:
    static constexpr std::size_t kRows = 3;  // the most requests a day shows

    struct Row {
        engine::GameObject* root = nullptr;    // hidden when the day has fewer requests
        engine::Icon* icon = nullptr;          // the item asked for
        engine::Label* request = nullptr;      // "3 Turnip (you have 1)"
        engine::Label* reward = nullptr;       // "Pays 315 G"
        engine::Button* give = nullptr;        // hands it over; not interactable once filled
        engine::Label* giveCaption = nullptr;  // "Give", or "Done" once filled
    };

    ProgressKeeper* keeper = nullptr;
    engine::GameObject* page = nullptr;  // the backdrop and the panel on it
    std::array<Row, kRows> rows{};

    void Open();
    void Close();
    // The Give button of row `i`.
    void Give(std::size_t i);
    // Keeps the rows current while the page shows: the bag changes as requests are filled.
    void Update() override;

private:
    void ShowRow(std::size_t i);
};

}  // namespace furrow
