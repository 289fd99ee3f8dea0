/*
 * Turns forage spots into scene objects, each split in two: a look with its collider inside the
 * location, and a ForagingController under the shared "Forage" object. Build walks the spots in
 * file order and hands each to the method for its kind; these choose the item and pictures, let
 * Spot make and wire the objects, then set what only their kind needs on the controller it
 * returns. Names are looked up without a fallback, so locations, lists and looks must exist
 * beforehand.
 */
#include "game/scene/forage_builder.hpp"

#include <map>

#include "engine/engine.hpp"
#include "engine/pointer_relay.hpp"
#include "engine/polygon_collider.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/activities/foraging_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/season_changer.hpp"
#include "game/items/item.hpp"
#include "game/ui/place_table.hpp"

namespace furrow {
namespace {

// Plants and nests stand among the props; trees among the other trees, above buildings.
enum Layer : int { kForage = 0, kTrees = 11 };

// Indexed by the same number as a list's seasons, so the order must match the one the lists were
// read in. The text also becomes a plant's seasonGrow and part of its object's name.
const char* const kSeasons[] = {"Spring", "Summer", "Autumn", "Winter"};

// Taps are taken on the picture's body, not on its transparent corners.
const std::vector<engine::Vec2> kPlantOutline{{-0.45f, -0.5f}, {0.45f, -0.5f}, {0.5f, 0.1f},
                                              {0.2f, 0.5f},    {-0.2f, 0.5f},  {-0.5f, 0.1f}};
const std::vector<engine::Vec2> kNestOutline{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.3f}, {-0.5f, 0.3f}};
// The trunk is 0.6 wide up to -0.4 and the crown 2 wide above it, so a tap beside the trunk misses
// the tree.
const std::vector<engine::Vec2> kTreeOutline{{-0.3f, -1.5f}, {0.3f, -1.5f}, {0.3f, -0.4f}, {1, -0.2f},  {1, 1.3f},
                                             {0.4f, 1.5f},   {-0.4f, 1.5f}, {-1, 1.3f},    {-1, -0.2f}, {-0.3f, -0.4f}};

}  // namespace

ForageBuilder::ForageBuilder(SceneKit& kit, GameManager& game, const ForageValues& forage)
    : kit_(kit), game_(game), forage_(forage) {}

// Sets growth_ first, since Spot hangs each controller under it. The map counts wild spots
// separately for each list, starting from 0, so moving a wild spot in the file can change which
// plants it and later spots of its list get.
void ForageBuilder::Build() {
    growth_ = &kit_.Object("Forage");
    std::map<std::string, std::size_t> spotsOfList;
    for (const ForageSpotValues& spot : forage_.spots) {
        if (spot.kind == "wild") Wild(spot, spotsOfList[spot.list]++);
        else if (spot.kind == "tree") Tree(spot);
        else Nest(spot);
    }
}

engine::GameObject& ForageBuilder::Root(const std::string& location) const {
    return *game_.places->Find(location)->root;
}

// Makes one object per filled season, all at the same position. With two spring plants, ordinals
// 0, 1 and 2 take plants 0, 1 and 0; a season with three plants would give ordinal 2 its third.
void ForageBuilder::Wild(const ForageSpotValues& spot, std::size_t ordinal) {
    const auto& seasons = forage_.lists.at(spot.list);
    for (std::size_t s = 0; s < seasons.size(); ++s) {
        // Besides leaving the spot bare in that season, this keeps the modulo below from dividing
        // by zero.
        if (seasons[s].empty()) continue;
        Item& item = *seasons[s][ordinal % seasons[s].size()];
        const ForageLookValues& look = forage_.looks.at(item.name);
        auto& plant =
            Spot(spot.name + " " + kSeasons[s], spot, item, {look.ripe, look.growing, {}, kPlantOutline, kForage});
        plant.seasonGrow = kSeasons[s];
    }
}

void ForageBuilder::Tree(const ForageSpotValues& spot) {
    // The stump stands where the trunk meets the ground.
    auto& tree = Spot(spot.name, spot, *spot.item, {"prop/tree_spring", "prop/stump", {0, -1}, kTreeOutline, kTrees});
    tree.wood = true;
    const engine::Assets& a = kit_.assets();
    // Sits on the ripe picture's object, beside the renderer; a tree is one spot all year with
    // four pictures, unlike a wild spot's separate plants.
    auto& seasons = tree.spriteComponent->gameObject().AddComponent<SeasonChanger>();
    seasons.spring = &a.GetSprite("prop/tree_spring");
    seasons.summer = &a.GetSprite("prop/tree_summer");
    seasons.fall = &a.GetSprite("prop/tree_autumn");
    seasons.winter = &a.GetSprite("prop/tree_winter");
}

void ForageBuilder::Nest(const ForageSpotValues& spot) {
    auto& nest = Spot(spot.name, spot, *spot.item, {"prop/nest_egg", "prop/nest", {}, kNestOutline, kForage});
    nest.egg = true;
    nest.eggIndex = spot.eggIndex;
}

// The shared part of all three kinds. The returned controller has no season, wood or egg settings
// yet; the callers add them.
ForagingController& ForageBuilder::Spot(const std::string& name, const ForageSpotValues& spot, Item& item,
                                        const Looks& looks) {
    engine::SpriteRenderer& ripe =
        kit_.Sprite(name, &Root(spot.location), spot.position, looks.ripe, looks.sortingOrder);
    engine::GameObject& object = ripe.gameObject();
    auto& collider = object.AddComponent<engine::PolygonCollider>();
    collider.points = looks.outline;
    collider.sortingOrder = looks.sortingOrder;
    auto& forage = kit_.Object(name + " Growth", growth_, spot.position).AddComponent<ForagingController>();
    // The collider that takes the tap and the controller that answers it are on different objects,
    // so the relay has to join them.
    object.AddComponent<engine::PointerRelay>().target = &forage;
    forage.item = &item;
    forage.timeGrow = spot.timeGrow;
    forage.grow = spot.grow;
    forage.spriteComponent = &ripe;
    forage.collider = &collider;
    // A child of the ripe look's object, so growingOffset counts from there: a tree at (5, 3) has
    // its stump at (5, 2).
    forage.growingLook =
        &kit_.Sprite(name + " Growing", &object, looks.growingOffset, looks.growing, looks.sortingOrder).gameObject();
    return forage;
}

}  // namespace furrow
