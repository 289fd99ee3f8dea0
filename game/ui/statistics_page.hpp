#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/component.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace furrow {

class ProgressKeeper;

// The farm's record, opened from the information tab, in two views that a button turns
// between: the figures (what the player has harvested, caught, dug, earned and handed
// over, and the crops by kind), and the achievements, earned or how far along. It stops
// the game's time while it shows.
class StatisticsPage : public engine::Component {
public:
    ProgressKeeper* keeper = nullptr;
    engine::GameObject* page = nullptr;                  // the backdrop and the panel on it
    engine::GameObject* figuresView = nullptr;           // the figures and the crops
    engine::GameObject* achievementsView = nullptr;      // the two columns of achievements
    engine::Label* statisticsText = nullptr;             // one figure a line
    engine::Label* cropsText = nullptr;                  // the crops harvested, by kind
    std::array<engine::Label*, 2> achievementColumns{};  // the first half of the list, then the rest
    engine::Label* switchCaption = nullptr;              // names the view the button turns to

    // Opens on the figures.
    void Open();
    void Close();
    // Turns to the other view.
    void Switch();

    // The texts the page shows now.
    std::string StatisticsLines() const;
    std::string CropLines() const;
    std::string AchievementLines(std::size_t column) const;

private:
    void Show(bool figures);
};

}  // namespace furrow
