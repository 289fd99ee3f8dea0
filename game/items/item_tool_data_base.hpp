#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/instance_ref.hpp"

namespace furrow {

struct Item;
struct Tools;

// The scene's list of every item and every tool. Slots, the hand and the shops hold
// pointers to these records; saved names are turned back into records by searching here.
class ItemToolDataBase : public engine::Component {
public:
    std::vector<Item*> items;
    std::vector<Tools*> tools;

    // The catalogue in use: the first one created while none is alive.
    static engine::InstanceRef<ItemToolDataBase> buat;

    void Awake() override;
};

}  // namespace furrow
