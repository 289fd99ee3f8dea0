/*
 * Stores records behind owning pointers and hands out plain pointers into them. The three record
 * kinds share the same templates for adding, listing and searching. Both Fill overloads copy a
 * list of pointers, so a record added afterwards stays unknown to a component until it is filled
 * again.
 */
#include "game/items/catalogue.hpp"

#include <algorithm>

#include "game/items/item_tool_data_base.hpp"
#include "game/items/plant_data_base.hpp"

namespace furrow {
namespace {

template <class Record>
Record& Add(std::vector<std::unique_ptr<Record>>& owners, Record record) {
    // Each record gets a heap block of its own, so when the vector grows only the owners move and
    // references returned earlier stay valid.
    owners.push_back(std::make_unique<Record>(std::move(record)));
    return *owners.back();
}

template <class Record>
std::vector<Record*> View(const std::vector<std::unique_ptr<Record>>& owners) {
    std::vector<Record*> view;
    view.reserve(owners.size());
    for (const auto& owner : owners) view.push_back(owner.get());
    return view;
}

template <class Record>
Record* FindFirst(const std::vector<std::unique_ptr<Record>>& owners, const std::string& name) {
    // With two records of one name this picks the earlier, whereas RestoreSlot picks the later.
    auto found = std::find_if(owners.begin(), owners.end(), [&](const auto& owner) { return owner->name == name; });
    return found == owners.end() ? nullptr : found->get();
}

}  // namespace

Item& Catalogue::AddItem(Item item) { return Add(items_, std::move(item)); }
Tools& Catalogue::AddTool(Tools tool) { return Add(tools_, std::move(tool)); }
Plant& Catalogue::AddPlant(Plant plant) { return Add(plants_, std::move(plant)); }

std::vector<Item*> Catalogue::items() const { return View(items_); }
std::vector<Tools*> Catalogue::tools() const { return View(tools_); }
std::vector<Plant*> Catalogue::plants() const { return View(plants_); }

Item* Catalogue::FindItem(const std::string& name) const { return FindFirst(items_, name); }
Tools* Catalogue::FindTool(const std::string& name) const { return FindFirst(tools_, name); }

void Catalogue::Fill(ItemToolDataBase& dataBase) const {
    dataBase.items = items();
    dataBase.tools = tools();
}

void Catalogue::Fill(PlantDataBase& dataBase) const { dataBase.plants = plants(); }

}  // namespace furrow
