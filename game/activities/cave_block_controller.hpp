#pragma once

#include <cstdint>

#include "engine/component.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace furrow {

class CaveController;
class GameManager;
struct Item;

// One diggable block of a cave floor. Each floor it rolls a rock and what the rock
// holds; the hammer breaks a rock into the bag, the hoe digs open earth, and the block
// numbered like the cave's stairs choice opens onto the stairs, which lead a floor down.
class CaveBlockController : public engine::Component {
public:
    CaveController* caveController = nullptr;
    std::int32_t blockID = 0;            // compared with the cave's stairs choice
    engine::GameObject* rock = nullptr;  // shown while the block carries a rock
    std::int32_t randomItem = 5;         // index into the cave's mining items; 5 holds nothing
    std::int32_t generateFloor = 0;      // 1 while the block carries a rock
    const engine::Sprite* normalDirt = nullptr;
    const engine::Sprite* hoeDirt = nullptr;
    bool stairs = false;  // the stairs are uncovered here
    float wait = 0;       // seconds since the stairs were pressed
    bool downCD = false;  // a descent is under way
    // The pebbles a broken rock leaves, until the block is dug or laid out again.
    engine::GameObject* rubble = nullptr;

    // Listens for the cave laying out a floor.
    void Awake() override;
    // Counts down a descent and goes a floor down when it is over.
    void Update() override;
    // The stairs lead down; otherwise the tool in hand works the block.
    void OnPointerDown() override;

    // Returns the block to untouched earth with a new rock roll for the cave's floor.
    void Generate();
    // Digs the open block: dug earth, or the stairs on the stairs block.
    void Hoe();
    // Breaks the rock, putting what it held into the bag when there is room.
    void Hammer();
    // Starts the descent: the screen fades and the next floor follows shortly.
    void NextFloor();

private:
    engine::SpriteRenderer& Look() const;
    void RollItem();
    bool TakeItem(GameManager& game);
    Item* HeldItem() const;
    void ShowRock(bool shown);
    void ShowRubble(bool shown);
};

}  // namespace furrow
