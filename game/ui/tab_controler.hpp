#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/component.hpp"

namespace engine {
class Button;
class Label;
class Panel;
}  // namespace engine

namespace furrow {

// Flips the bag panel between the bag page and the information page, and keeps the
// information page's figures current.
class TabControler : public engine::Component {
public:
    engine::Panel* bagCanvas = nullptr;
    engine::Panel* infoCanvas = nullptr;
    engine::Button* equipSlot = nullptr;  // the hand slot of the bag page
    engine::Label* tittleText = nullptr;
    engine::Label* houseLevelText = nullptr;
    engine::Label* farmBlockText = nullptr;
    engine::Label* chickenText = nullptr;
    engine::Label* cowText = nullptr;
    engine::Label* foderText = nullptr;
    engine::Label* grassText = nullptr;

    void Update() override;
    // The bag tab.
    void BagButton();
    // The information tab.
    void InfoButton();

private:
    using Figures = std::array<std::int32_t, 6>;
    void ShowPage(engine::Panel& shown, engine::Panel& hidden, bool bagPage, const char* title);

    std::optional<Figures> shown_;  // the figures the texts show
};

}  // namespace furrow
