#pragma once

#include <string>

#include "engine/component.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace furrow {

class ProgressKeeper;

// The farm's record, opened from the information tab: what the player has harvested,
// caught, dug, earned and handed over, and which achievements are earned and how far the
// others are. It stops the game's time while it shows.
class StatisticsPage : public engine::Component {
public:
    ProgressKeeper* keeper = nullptr;
    engine::GameObject* page = nullptr;        // the backdrop and the panel on it
    engine::Label* statisticsText = nullptr;   // one figure a line
    engine::Label* cropsText = nullptr;        // the crops harvested, by kind
    engine::Label* achievementsText = nullptr;  // one achievement a line

    void Open();
    void Close();

    // The texts the page shows now.
    std::string StatisticsLines() const;
    std::string CropLines() const;
    std::string AchievementLines() const;
};

}  // namespace furrow
