#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item.hpp"
#include "game/items/plant.hpp"
#include "game/items/tools.hpp"

namespace furrow {

class ItemToolDataBase;
class PlantDataBase;

// Owns every Item, Tools and Plant record of the game. Records keep their addresses
// for the life of the catalogue (moving the catalogue moves only the owners), so keep
// it alive as long as any scene holds pointers into it.
class Catalogue {
public:
    Item& AddItem(Item item);
    Tools& AddTool(Tools tool);
    Plant& AddPlant(Plant plant);

    // The records in the order they were added.
    std::vector<Item*> items() const;
    std::vector<Tools*> tools() const;
    std::vector<Plant*> plants() const;

    // First record of the name, or null.
    Item* FindItem(const std::string& name) const;
    Tools* FindTool(const std::string& name) const;

    // Fills the scene's catalogue components with every record.
    void Fill(ItemToolDataBase& dataBase) const;
    void Fill(PlantDataBase& dataBase) const;

private:
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<std::unique_ptr<Tools>> tools_;
    std::vector<std::unique_ptr<Plant>> plants_;
};

}  // namespace furrow
