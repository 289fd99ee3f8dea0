#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/component.hpp"

namespace engine {
class Collider;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace furrow {

class GameManager;
struct Item;

// A forage spot: a wild plant that shows in one season, a tree that gives wood to the
// axe, or an egg nest in the coop. It counts the nights since it was last picked and is
// ripe once the count reaches `timeGrow` (a wild plant only in its season); only a ripe
// spot shows its look and takes a tap, which puts `item` into the bag.
class ForagingController : public engine::Component {
public:
    Item* item = nullptr;
    bool egg = false;
    bool wood = false;
    std::int32_t eggIndex = 0;  // a nest counts nights only while at least this many chickens are owned
    std::string seasonGrow;     // a wild plant's season
    std::int32_t timeGrow = 0;
    std::int32_t grow = 0;  // nights since last picked; not saved, so a relaunch starts from the scene's value

    // The ripe look and the collider that takes the tap, switched on and off together.
    engine::SpriteRenderer* spriteComponent = nullptr;
    engine::Collider* collider = nullptr;
    // What stands on the spot while it grows back (a bare bush, a stump, an empty nest);
    // a wild plant shows it only in its own season, so a spot of several seasons shows one.
    engine::GameObject* growingLook = nullptr;

    void Start() override;
    void Update() override;
    // A tap on the ripe spot gathers it; every tap ends with a save.
    void OnPointerDown() override;

    bool Ripe() const;
    // One night: a nest without enough chickens does not count it.
    void NextDay();

private:
    const GameManager& Hub() const;
    bool InSeason() const;
    bool RipeIn(bool inSeason) const;
    bool ToolFits(const GameManager& game) const;
    void Gather(GameManager& game);
    void ShowState();

    GameManager* game_ = nullptr;
    std::optional<std::pair<bool, bool>> shown_;  // the ripe and in-season state last shown
};

}  // namespace furrow
