#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace furrow {

class AnimalMiniGameController;
class LivestockData;
struct Item;

// One animal slot of the barn or the coop: it shows its animal while the owned count of
// its type is above its number, keeps the animal's life counter from day to day (fed
// days raise it, unfed days lower it, and running out loses an animal of the type), and
// answers the brush (the care mini-game) and the milker (produce into the bag).
//
// The slot's logic lives on an object that stays active wherever the player is, so that
// every day counts; its picture in the building, `picture`, passes the taps on its
// collider on to it.
class AnimalController : public engine::Component {
public:
    static constexpr std::int32_t kFullLife = 5;

    std::string animalType;  // "Cow" or "Chicken"; anything else leaves the slot inert but for taps
    std::int32_t index = 0;  // slot number within its type, and its trough
    bool eat = false;        // its trough is filled, as of the last frame tick
    bool brush = false;      // cared for today
    bool milking = false;    // produce collected today
    std::int32_t liveTime = 1;
    Item* produceItem = nullptr;
    AnimalMiniGameController* animalMiniGameController = nullptr;
    LivestockData* livestockData = nullptr;
    engine::SpriteRenderer* picture = nullptr;  // the animal as the building shows it

    void Start() override;
    // Shows the animal by count and reads the trough.
    void Update() override;
    // A press on the slot's picture: the brush opens the care mini-game, the milker
    // collects the produce. A stall with no animal shown takes no taps.
    void OnPointerDown() override;

private:
    void NextDay();
    // Feeds or starves the animal by a day; the night its counter runs out costs one.
    void AgeADay();
    void LoseAnimal();
    void Brush();
    void Milk();
    std::string Kind() const;  // "cow" or "chicken", as the player reads it
    void OpenMiniGame();

    bool heldAnimal_ = false;  // the stall held an animal at the last frame tick
    // The type's count and troughs, found by `animalType` at Start: the frame tick reads
    // them and compares no names. Null for a slot of no type.
    std::int32_t* count_ = nullptr;
    const std::vector<bool>* troughs_ = nullptr;
};

}  // namespace furrow
