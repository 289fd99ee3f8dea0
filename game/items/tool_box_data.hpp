#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace furrow {

struct Tools;

// The tool box keeps tools and seed bags taken out of the bag and gives them back. It
// keeps its counts in `stockSlot`, one per slot.
class ToolBoxData : public engine::Component {
public:
    static constexpr std::size_t kSlots = 15;

    bool toolBoxShow = false;                                    // set while the storage panel shows the tool box
    std::vector<Tools*> toolSlot = std::vector<Tools*>(kSlots);  // null is an empty slot
    std::vector<std::int32_t> stockSlot = std::vector<std::int32_t>(kSlots);

    // Fills the slots and counts from the mirrors.
    void Start() override;
    // Moves bag tool slot `i` into the box: onto a slot of the same name (a seed bag adds
    // its count; a durable copy is dropped), else into the first empty slot; a full box
    // keeps the tool in the bag silently. Saves.
    void StoreTool(std::size_t i);
    // Moves box slot `i` back into the bag by the bag's tool rule while the tool box is
    // shown; a full bag shows the bag-full notice and keeps the tool here. Saves.
    void StoretoBag(std::size_t i);

private:
    void SetSlot(std::size_t slot, Tools* tool, std::int32_t count);
};

}  // namespace furrow
