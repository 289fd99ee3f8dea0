#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/sequencer.hpp"

namespace engine {
class Icon;
class Label;
class Panel;
struct Sprite;
}  // namespace engine

namespace furrow {

// The HUD: the clock, the date and season, the money and the weather icon.
class UIController : public engine::Component {
public:
    engine::Label* seasonText = nullptr;
    engine::Label* minutText = nullptr;
    engine::Label* hourText = nullptr;
    engine::Label* dateText = nullptr;
    engine::Label* amPmText = nullptr;
    engine::Label* moneyText = nullptr;
    engine::Icon* weather = nullptr;
    const engine::Sprite* sunnyIcon = nullptr;
    const engine::Sprite* rainyIcon = nullptr;
    const engine::Sprite* snowyIcon = nullptr;
    engine::Panel* messagePanel = nullptr;  // a short message to the player
    engine::Label* messageText = nullptr;

    void Start() override;
    void Update() override;
    // Repaints what depends on the bag, the hand and the open storage.
    void UiUpdate();
    // Shows the player one short message for a few seconds.
    void ShowMessage(const std::string& text);

private:
    void WriteSeasonAndDate();
    void ColourSeason();
    void WriteClock();
    void ShowWeather();

    engine::Sequencer::Handle messageSequence_ = 0;
};

}  // namespace furrow
