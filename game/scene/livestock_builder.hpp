#pragma once

#include <string>

#include "engine/vec2.hpp"
#include "game/livestock/ballon_type.hpp"
#include "game/scene/scene_kit.hpp"

namespace engine {
class GameObject;
class Panel;
}  // namespace engine

namespace furrow {

class AnimalMiniGameController;
class GameManager;
struct Content;

// Builds the barn's three cow slots and the coop's three chicken slots with their
// troughs and balloons, and the care mini-game over the view with its HUD panel.
//
// What the player sees and taps (the animals, troughs, food and balloons) lives under
// the building's content root and shows only there. The slots' and troughs' logic lives
// on "Livestock", which stays active wherever the player is: our components start only
// once their object has been active, and animals must age, troughs empty and losses
// count every day, visited or not. Balloons may stay under the root: they only need the
// day event, and they have heard it from their first visit on.
class LivestockBuilder {
public:
    LivestockBuilder(SceneKit& kit, GameManager& game, const Content& content);

    // After the HUD (its empty mini-game panel) and the locations are built.
    void Build();

private:
    struct Building {
        std::string place;       // "Barn" or "Coop": the prefix of its objects' names
        std::string troughType;  // "Barn" or "Chop"
        std::string animalType;  // "Cow" or "Chicken"
        BallonType ballonType;
        engine::GameObject* content;
        std::string animalSprite;
        std::string foodSprite;
        std::string balloonSprite;
        int liveTime;
        std::string produce;
        engine::Vec2 animalSize;
        float animalY, troughY;
    };

    AnimalMiniGameController& BuildMiniGame();
    void BuildMiniGamePanel(AnimalMiniGameController& miniGame);
    void BuildAnimator(AnimalMiniGameController& miniGame, engine::GameObject& animal);
    engine::Panel& MiniGamePanel() const;
    void BuildBuilding(const Building& building, engine::GameObject& logic, AnimalMiniGameController& miniGame);

    SceneKit& kit_;
    GameManager& game_;
    const Content& content_;
};

}  // namespace furrow
