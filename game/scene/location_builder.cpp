#include "game/scene/location_builder.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/box_collider.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "game/core/content_entry.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/ground_tint.hpp"
#include "game/core/house_controller.hpp"
#include "game/core/season_changer.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/farming/farm_drag.hpp"
#include "game/farming/unlock_farm.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/ui/content_controller.hpp"
#include "game/ui/fader_controller.hpp"
#include "game/ui/place_controller.hpp"
#include "game/ui/place_table.hpp"
#include "game/scene/sign_lettering.hpp"
#include "game/shop/shop_prices.hpp"
#include "game/ui/tap_notice.hpp"

namespace furrow {
namespace {

// Sorting orders of the world, back to front.
enum Layer : int {
    kFloor = -80,
    kFloorDetail = -70,
    kSoil = -60,
    kPlants = -50,
    kProps = 0,
    kBuildings = 10,
    kLocks = 20
};

constexpr float kSignHeight = 4.3f;           // a shop sign's posts stand on the roof's ridge
constexpr float kSignpostNameHeight = 0.85f;  // a signpost's name board rides above its arrow
constexpr float kViewHalfWidth = 13.2f;       // world units from the middle of the view to its side
constexpr int kWorldColumns = 28;             // tiles across the view, and a little more
constexpr int kWorldRows = 16;

// Grows a place's tap area upwards by `reach`, over what stands above it (a building's
// door over its mat, a signpost's name over its post): that is what a finger aims at, and
// on a phone the bag may cover the foot of it.
engine::BoxCollider& ReachUp(PlaceController& place, float reach) {
    auto& box = *place.gameObject().GetComponent<engine::BoxCollider>();
    box.offset.y = reach / 2;
    box.size.y += reach;
    return box;
}

// Ground laid over the outdoor grass darkens with it in the rain.
engine::TileMap& UnderTheSky(engine::TileMap& ground) {
    ground.gameObject().AddComponent<GroundTint>();
    return ground;
}

}  // namespace

LocationBuilder::LocationBuilder(SceneKit& kit, GameManager& game, FaderController& fader,
                                 engine::Animator& hudAnimator, const std::vector<ShopStock>& shops)
    : kit_(kit), game_(game), fader_(fader), hudAnimator_(hudAnimator), shops_(shops) {}

// Only the first place's root, the farm's, starts active: the game opens on the farm,
// and the fader shows the other locations as the player walks into them. A component
// under a root that has never been active has not started and listens to nothing, so
// the farm must be awake at load for its plots to restore themselves on the first press
// (OnLoading), and what must keep up with the days while its location is hidden (forage
// regrowth, the animals' nights) keeps its logic on the always-active "Forage" and
// "Livestock" objects outside the roots.
void LocationBuilder::Build() {
    BuildFarm(Root("Farm", &game_.farmContent));
    BuildTown(Root("Town", &game_.townContent));
    BuildForest(Root("Forest", &game_.forestContent));
    BuildBeach(Root("Beach", &game_.beachContent));
    Root("Cave", &game_.caveContent);  // its floors come with the cave (CaveBuilder)
    BuildHouse(Root("House", &game_.houseContent));
    BuildCoop(Root("Chop", &game_.chopContent));
    BuildBarn(Root("Barn", &game_.barnContent));
    Root("Shed", &game_.shedContent);
    CheckAllBuilt();
}

engine::GameObject& LocationBuilder::ShopPlace(const std::string& names) const { return *shopPlaces_.at(names); }

engine::GameObject& LocationBuilder::Root(const std::string& name, engine::GameObject** field) {
    furrow::Place* place = game_.places->Find(name);
    if (!place)
        throw std::runtime_error("place " + Quote(name) +
                                 ": laid out in the world, but the content lists no such place");
    engine::GameObject& root = kit_.Object(name);
    root.SetActive(place == &game_.places->places.front());
    place->root = &root;
    if (field) *field = &root;
    return root;
}

void LocationBuilder::ShopFront(engine::GameObject& root, const std::string& shop, float x, const std::string& building,
                                const std::string& buildingSprite, const std::string& signSprite) {
    auto stock = std::find_if(shops_.begin(), shops_.end(), [&](const ShopStock& s) { return s.name == shop; });
    if (stock == shops_.end() || stock->location != root.name)
        throw std::runtime_error("shop " + Quote(shop) + ": its door is in " + Quote(root.name) +
                                 ", but the content places no such shop there");
    kit_.Sprite(building, &root, {x, 2.5f}, buildingSprite, kBuildings);
    kit_.Sprite(shop + " Sign", &root, {x, kSignHeight}, signSprite, kBuildings + 1);
    shopPlaces_[shop] =
        &Place(shop + " Door", root, {x, 0.3f}, "prop/door_mat", "Fungsi", shop, {1.4f, 1}).gameObject();
}

void LocationBuilder::CheckAllBuilt() const {
    for (const furrow::Place& place : game_.places->places)
        if (!place.root) throw std::runtime_error("place " + Quote(place.name) + ": the world lays out no such place");
    for (const ShopStock& shop : shops_)
        if (!shopPlaces_.contains(shop.name))
            throw std::runtime_error("shop " + Quote(shop.name) + ": " + Quote(shop.location) +
                                     " lays out no door for it");
}

engine::TileMap& LocationBuilder::Ground(const std::string& name, engine::GameObject& root, int columns, int rows,
                                         const std::string& tile, int sortingOrder) {
    auto& map = kit_.Object(name, &root).AddComponent<engine::TileMap>();
    map.sortingOrder = sortingOrder;
    map.columns = columns;
    map.tiles.assign(static_cast<std::size_t>(columns * rows), tile.empty() ? nullptr : &kit_.assets().GetSprite(tile));
    return map;
}

PlaceController& LocationBuilder::Place(const std::string& name, engine::GameObject& root, engine::Vec2 position,
                                        const std::string& sprite, const std::string& status, const std::string& names,
                                        engine::Vec2 size) {
    engine::SpriteRenderer& look = kit_.Sprite(name, &root, position, sprite, kProps);
    engine::GameObject& object = look.gameObject();
    object.AddComponent<engine::BoxCollider>().size = size;
    auto& place = object.AddComponent<PlaceController>();
    place.faderController = &fader_;
    place.uIAnimator = &hudAnimator_;
    place.status = status;
    place.names = names;
    return place;
}

// A signpost carries its destination's name as the player reads it, as the shops' boards
// carry theirs, so a place renamed in the content is renamed on its signposts too.
PlaceController& LocationBuilder::Signpost(const std::string& name, engine::GameObject& root, engine::Vec2 position,
                                           const std::string& destination) {
    const furrow::Place* place = game_.places->Find(destination);
    if (!place)
        throw std::runtime_error("signpost " + Quote(name) + ": leads to " + Quote(destination) +
                                 ", but the content lists no such place");
    PlaceController& post = Place(name, root, position, "prop/signpost", "Transfer", destination);
    // A post by the side of the view leans its board inward, so the whole name shows.
    const float reach = kViewHalfWidth - SignLettering::Width(place->displayName) / 2;
    const float boardX = std::clamp(position.x, -reach, reach) - position.x;
    SignLettering(kit_).Board(name + " Name", post.gameObject(), {boardX, kSignpostNameHeight}, place->displayName,
                              kProps + 1);
    // The board is as wide as the name, and may lean off the post.
    engine::BoxCollider& box = ReachUp(post, kSignpostNameHeight);
    const float halfBoard = SignLettering::Width(place->displayName) / 2;
    const float left = std::min(-box.size.x / 2, boardX - halfBoard);
    const float right = std::max(box.size.x / 2, boardX + halfBoard);
    box.offset.x = (left + right) / 2;
    box.size.x = right - left;
    return post;
}

void LocationBuilder::Trees(engine::GameObject& root, const std::string& prefix, const std::vector<engine::Vec2>& spots,
                            const std::string& sprite) {
    const engine::Assets& a = kit_.assets();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        auto& tree = kit_.Sprite(prefix + " " + std::to_string(i + 1), &root, spots[i], sprite, kBuildings + 1);
        auto& seasons = tree.gameObject().AddComponent<SeasonChanger>();
        seasons.spring = &a.GetSprite("prop/tree_spring");
        seasons.summer = &a.GetSprite("prop/tree_summer");
        seasons.fall = &a.GetSprite("prop/tree_autumn");
        seasons.winter = &a.GetSprite("prop/tree_winter");
    }
}

// ---- the farm -------------------------------------------------------------------------------

void LocationBuilder::BuildFarm(engine::GameObject& farm) {
    engine::TileMap& paths = UnderTheSky(Ground("Farm Paths", farm, kWorldColumns, kWorldRows, "", kFloorDetail));
    const engine::Sprite* path = &kit_.assets().GetSprite("tile/dirt_path");
    const engine::Sprite* flowers = &kit_.assets().GetSprite("tile/grass_flowers");
    auto at = [&](int column, int row) -> const engine::Sprite*& {
        return paths.tiles[static_cast<std::size_t>(row * kWorldColumns + column)];
    };
    // Wild flowers scattered over the grass, the same on every start.
    for (int i = 0; i < kWorldColumns * kWorldRows; ++i)
        if ((i * 7919 + 13) % 97 < 4) paths.tiles[static_cast<std::size_t>(i)] = flowers;
    for (int column = 4; column < kWorldColumns; ++column) at(column, 6) = path;  // the road east to town
    for (int row = 0; row < 6; ++row) at(23, row) = path;                         // the lane north to the forest

    auto& house = kit_.Sprite("Farm House", &farm, {-9, 3.3f}, "building/house_small_spring", kBuildings);
    auto& looks = house.gameObject().AddComponent<HouseController>();
    const engine::Assets& a = kit_.assets();
    looks.springSmall = &a.GetSprite("building/house_small_spring");
    looks.summerSmall = &a.GetSprite("building/house_small_summer");
    looks.fallSmall = &a.GetSprite("building/house_small_autumn");
    looks.winterSmall = &a.GetSprite("building/house_small_winter");
    looks.springBig = &a.GetSprite("building/house_big_spring");
    looks.summerBig = &a.GetSprite("building/house_big_summer");
    looks.fallBig = &a.GetSprite("building/house_big_autumn");
    looks.winterBig = &a.GetSprite("building/house_big_winter");
    Place("Farm House Door", farm, {-9, 1.2f}, "prop/door_mat", "Transfer", "House", {1.4f, 1});
    Place("Shipping Box", farm, {-6.2f, 2.3f}, "prop/shipping_box", "Fungsi", "Shipping Box");
    Place("Farm Pond", farm, {-9.5f, -2.5f}, "prop/pool", "Fungsi", "Pool", {2, 1.5f});
    Signpost("Road To Town", farm, {12.6f, 1.9f}, "Town");
    // Beside the lane, below the money panel that covers the top-right corner.
    Signpost("Lane To Forest", farm, {10.5f, 4.3f}, "Forest");
    // The lowest row of the farm stays clear of the bag along the bottom of the screen.
    kit_.Sprite("Coop", &farm, {7.3f, -3.4f}, "building/coop", kBuildings);
    constexpr float kDoorAboveMat = 1.4f;
    ReachUp(Place("Coop Door", farm, {7.3f, -5.0f}, "prop/door_mat", "Transfer", "Chop", {1.4f, 1}), kDoorAboveMat);
    kit_.Sprite("Barn", &farm, {10.8f, -3.1f}, "building/barn", kBuildings);
    ReachUp(Place("Barn Door", farm, {10.8f, -5.0f}, "prop/door_mat", "Transfer", "Barn", {1.4f, 1}), kDoorAboveMat);
    std::vector<engine::Vec2> trees;
    for (float x = -5; x < 9; x += 2.3f) trees.push_back({x, 6.3f});
    Trees(farm, "Farm Tree", trees, "prop/tree_spring");

    // Blocks A and B come with the farm; each farm upgrade opens the next. One drag works
    // them all; it sits on the hub, which stays active while the places change.
    FarmDrag& drag = game_.gameObject().AddComponent<FarmDrag>();
    BuildFarmBlock(farm, drag, 'A', {-3.5f, -1.0f}, 1);
    BuildFarmBlock(farm, drag, 'B', {0.5f, -1.0f}, 2);
    BuildFarmBlock(farm, drag, 'C', {4.5f, -1.0f}, 3);
    BuildFarmBlock(farm, drag, 'D', {-3.5f, -4.0f}, 4);
    BuildFarmBlock(farm, drag, 'E', {0.5f, -4.0f}, 5);
}

void LocationBuilder::BuildFarmBlock(engine::GameObject& farm, FarmDrag& drag, char letter, engine::Vec2 centre,
                                     int opensAt) {
    const std::string block = std::string("Block ") + letter;
    engine::GameObject& root = kit_.Object(block, &farm, centre);
    const engine::Assets& assets = kit_.assets();
    for (int i = 0; i < 9; ++i) {
        const engine::Vec2 offset{static_cast<float>(i % 3 - 1), static_cast<float>(1 - i / 3)};
        auto& soil = kit_.Sprite(block + " Plot " + std::to_string(i + 1), &root, offset, "soil/flat", kSoil);
        engine::GameObject& plot = soil.gameObject();
        plot.AddComponent<engine::BoxCollider>();
        auto& plant = kit_.Object(plot.name + " Plant", &plot, {0, 0.25f}).AddComponent<engine::SpriteRenderer>();
        plant.sortingOrder = kPlants;
        auto& ripe = kit_.Object(plot.name + " Ripe Mark", &plot, {0, 0}).AddComponent<engine::SpriteRenderer>();
        ripe.sortingOrder = kPlants + 1;
        auto& dirt = plot.AddComponent<DirtController>();
        dirt.farmData = game_.farmData;
        dirt.farmDrag = &drag;
        dirt.farmID = letter;
        dirt.blockID = i;
        dirt.spriteComponent = &soil;
        dirt.plantSprite = &plant;
        dirt.flatDirt = &assets.GetSprite("soil/flat");
        dirt.dryDirt = &assets.GetSprite("soil/dry");
        dirt.wetDirt = &assets.GetSprite("soil/wet");
        dirt.ripeMark = &ripe;
        dirt.ripeLook = &assets.GetSprite("mark/ripe");
    }
    // Until the block is bought it lies overgrown, with a board saying it is for sale and
    // what it costs, and it catches the taps meant for its plots.
    engine::GameObject& lock = kit_.Object(block + " Lock", &farm, centre);
    lock.AddComponent<engine::BoxCollider>().size = {3, 3};
    lock.GetComponent<engine::BoxCollider>()->sortingOrder = kLocks;
    lock.AddComponent<TapNotice>().notice = "Buy this land at the carpenter";
    for (int i = 0; i < 9; ++i) {
        const engine::Vec2 offset{static_cast<float>(i % 3 - 1), static_cast<float>(1 - i / 3)};
        kit_.Sprite(block + " Overgrowth " + std::to_string(i + 1), &lock, offset, "prop/overgrown", kLocks);
    }
    ForSaleSign(lock, block, FarmUpgradePrice(opensAt - 1));
    auto& unlock = kit_.Object(block + " Unlock", &farm).AddComponent<UnlockFarm>();
    unlock.farmIndex = opensAt;
    unlock.thisObject = &lock;
}

// The board stands on its post in the middle of the block: "FOR SALE" over the price.
void LocationBuilder::ForSaleSign(engine::GameObject& lock, const std::string& block, std::int32_t price) {
    SignLettering lettering(kit_);
    kit_.Sprite(block + " Sale Post", &lock, {0, -0.35f}, "prop/sale_post", kLocks + 1);
    lettering.Board(block + " Sale Board", lock, {0, 0.45f}, "FOR SALE", kLocks + 2);
    lettering.Board(block + " Price Board", lock, {0, 0.45f - SignLettering::Height()}, PriceLabel(price), kLocks + 2);
}

// ---- the other outdoor places -------------------------------------------------------------------

void LocationBuilder::BuildTown(engine::GameObject& town) {
    engine::TileMap& road = UnderTheSky(Ground("Town Road", town, kWorldColumns, 2, "tile/stone_path", kFloorDetail));
    road.gameObject().transform.localPosition = {0, -1};
    // Each shop opens from its own door, its name on a board standing on its roof; the shop
    // builder puts its purchase panel on the door.
    ShopFront(town, "General Store", -7, "General Store", "building/general_store", "sign/general_store");
    ShopFront(town, "Poultry", 0, "Poultry Shop", "building/poultry_shop", "sign/poultry");
    ShopFront(town, "Carpenter", 7, "Carpenter", "building/carpenter", "sign/carpenter");
    Signpost("Road Home", town, {-12.6f, -1}, "Farm");
}

void LocationBuilder::BuildForest(engine::GameObject& forest) {
    UnderTheSky(Ground("Forest Floor", forest, kWorldColumns, kWorldRows, "tile/grass_summer", kFloor));
    Trees(forest, "Forest Tree",
          {{-11, 4},
           {-8, 5.5f},
           {-5, 3.5f},
           {-2, 5.8f},
           {3, 4.5f},
           {6, 5.8f},
           {9, 3.8f},
           {-9, -3},
           {-4, -4.5f},
           {4, -3.5f},
           {9, -4.5f}},
          "prop/tree_summer");
    kit_.Sprite("Forest Log", &forest, {0, 0}, "prop/log", kProps);
    kit_.Sprite("Forest Rock", &forest, {-6, -0.5f}, "prop/rock_big", kProps);
    // Clear of the bag even where the HUD is at its largest, on a phone.
    Signpost("Path To Farm", forest, {0, -3.9f}, "Farm");
    Signpost("Path To Beach", forest, {12.6f, 0}, "Beach");
}

void LocationBuilder::BuildBeach(engine::GameObject& beach) {
    engine::TileMap& sand = UnderTheSky(Ground("Beach Sand", beach, kWorldColumns, kWorldRows, "tile/sand", kFloor));
    const engine::Sprite* sea = &kit_.assets().GetSprite("tile/sea");
    for (std::size_t i = 0; i < sand.tiles.size(); ++i)
        if (static_cast<int>(i) / kWorldColumns < 6) sand.tiles[i] = sea;
    kit_.Sprite("Pier", &beach, {3, 2.2f}, "prop/pier", kProps);
    Place("Fishing Spot", beach, {4.2f, 3.6f}, "fishing/spot", "Fungsi", "Fishing", {2, 1.5f});
    kit_.Sprite("Beach Shell Rock", &beach, {-7, -3}, "prop/rock", kProps);
    Signpost("Path To Forest", beach, {-12.6f, -1}, "Forest");
}

// ---- interiors ------------------------------------------------------------------------------------

void LocationBuilder::BuildInterior(engine::GameObject& root, const Interior& interior) {
    const std::string& name = interior.name;
    Ground(name + " Floor", root, interior.columns, interior.rows, interior.floor, kFloor);
    engine::TileMap& wall = Ground(name + " Wall", root, interior.columns, 1, interior.wall, kFloorDetail);
    wall.gameObject().transform.localPosition = {0, WallY(interior)};
    Place(name + " Exit", root, {0, -static_cast<float>(interior.rows) * 0.5f + 0.5f}, "prop/door_mat", "Transfer",
          "Farm", {1.4f, 1});
}

float LocationBuilder::WallY(const Interior& interior) { return static_cast<float>(interior.rows) * 0.5f - 0.5f; }

// Furnishings that only dress a room: drawn under the props that the player taps.
void LocationBuilder::Furnish(engine::GameObject& root, const std::string& name, const std::string& sprite,
                              const std::vector<engine::Vec2>& spots, int sortingOrder) {
    for (std::size_t i = 0; i < spots.size(); ++i)
        kit_.Sprite(name + " " + std::to_string(i + 1), &root, spots[i], sprite, sortingOrder);
}

void LocationBuilder::BuildHouse(engine::GameObject& house) {
    const Interior room{"House", 14, 8, "tile/wood_floor", "tile/wall_house"};
    BuildInterior(house, room);
    Furnish(house, "House Rug", "prop/rug", {{0.5f, -0.6f}}, kFloorDetail);
    Furnish(house, "House Window", "prop/window", {{-4.5f, WallY(room)}, {3.2f, WallY(room)}}, kFloorDetail + 1);
    Place("Bed", house, {-5, 1}, "prop/bed", "Fungsi", "Bed", {1.5f, 2});
    Place("Tool Box", house, {-2, 2.5f}, "prop/tool_box", "Fungsi", "Tools Box");
    Place("Shelf", house, {1, 2.5f}, "prop/shelf", "Fungsi", "Shelf", {1, 1.5f});
    auto& kitchen = kit_.Sprite("Kitchen", &house, {5, 2.2f}, "prop/kitchen", kProps);
    auto& content = house.AddComponent<ContentController>();
    content.kitchen = &kitchen.gameObject();
    house.AddComponent<engine::BoxCollider>();
}

// The chickens, their troughs and nests come with the livestock and the forage.
void LocationBuilder::BuildCoop(engine::GameObject& coop) {
    BuildInterior(coop, {"Coop", 12, 7, "tile/straw", "tile/wall_coop"});
    Furnish(coop, "Coop Hay", "prop/hay_bale", {{-5.25f, -2.55f}, {5.25f, -2.55f}}, kProps);
}

// The cows, their troughs and balloons come with the livestock (LivestockBuilder).
void LocationBuilder::BuildBarn(engine::GameObject& barn) {
    BuildInterior(barn, {"Barn", 14, 8, "tile/barn_floor", "tile/wall_barn"});
    Furnish(barn, "Barn Hay", "prop/hay_bale", {{-6.2f, 1.0f}, {6.2f, 1.0f}, {6.2f, -0.2f}}, kProps);
}

}  // namespace furrow
