/*
 * Assembles the playable scene in one pass, through a short-lived builder object that leaves its
 * results in the scene. The steps share two pointers, the hub and the day-and-night controller:
 * early steps create them and later ones write through them unchecked, so the order of the steps
 * matters. Smaller builders fill in the HUD, places, shops, animals, cave and progress, each
 * handed what an earlier one made. The new game's starting values go in last, once the components
 * that hold them exist.
 */
#include "game/scene/main_game.hpp"

#include <string>

#include "engine/audio/sound_player.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light_2d.hpp"
#include "engine/particle_system.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_color_setter.hpp"
#include "game/core/sound_bank.hpp"
#include "game/farming/farm_developer_keys.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/save_file_writer.hpp"
#include "game/persistence/save_restore.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/scene/cave_builder.hpp"
#include "game/scene/ads_builder.hpp"
#include "game/scene/content.hpp"
#include "game/scene/fishing_builder.hpp"
#include "game/scene/forage_builder.hpp"
#include "game/scene/hud_builder.hpp"
#include "game/scene/livestock_builder.hpp"
#include "game/scene/progress_builder.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/scene/location_builder.hpp"
#include "game/scene/scene_kit.hpp"
#include "game/scene/shop_builder.hpp"
#include "game/scene/swipe_builder.hpp"
#include "game/ui/place_table.hpp"
#include "game/ui/tutorial_pages.hpp"

namespace furrow {
namespace {

// The view: 48 screen pixels a world unit, three per pixel of the art, so it stays crisp.
constexpr float kViewHalfHeight = 7.5f;
// At 48 screen pixels a unit and 3 per art pixel, one unit shows 48 / 3 = 16 art pixels. The half
// height of 7.5 gives a view of 15 units, or 720 screen pixels.
constexpr int kScreenPixelsPerArtPixel = 3;
// The height is twice kViewHalfHeight, and 26.7 by 15 is about 16:9. The ground and the rain take
// their sizes from this, so a change to the view height has to be made here too.
constexpr engine::Vec2 kWorldSize{26.7f, 15};

// Sorting orders of the world's background and weather (the locations have their own).
enum Layer : int { kGround = -100, kWeather = 100, kClouds = 110 };

// Used once and then dropped. It keeps references to the content, pages and settings, not copies,
// so they must stay valid while Build runs.
class MainGameBuilder {
public:
    MainGameBuilder(engine::Scene& scene, const Content& content, const GamePages& pages, PlayerSettings& settings,
                    bool developerMode)
        : kit_(scene), content_(content), pages_(pages), settings_(settings), developerMode_(developerMode) {}

    // The order carries dependencies. BuildHub hands on the controller that BuildLight creates;
    // the background, world, weather and new-game steps all go through the hub pointer, which is
    // null until BuildHub has run.
    void Build() {
        BuildCatalogue();
        auto& camera = kit_.Object("Main Camera").AddComponent<engine::Camera>();
        camera.orthographicSize = kViewHalfHeight;
        camera.artPixelScale = kScreenPixelsPerArtPixel;
        BuildLight();
        BuildHub();
        BuildBackground();
        BuildWorld();
        BuildWeather();
        BuildMusic();
        ApplyNewGame();
    }

private:
    const engine::Sprite* SpriteNamed(const std::string& name) const { return &kit_.assets().GetSprite(name); }

    void BuildCatalogue() {
        engine::GameObject& object = kit_.Object("Catalogue");
        // Fill is called once for each kind of data base, and the argument's type picks which one
        // is filled. Both sit on the same object.
        content_.catalogue.Fill(object.AddComponent<ItemToolDataBase>());
        content_.catalogue.Fill(object.AddComponent<PlantDataBase>());
    }

    // The day's light: dawn, a long bright day, sunset, night, and the grey before dawn.
    void BuildLight() {
        engine::GameObject& object = kit_.Object("Global Light");
        object.AddComponent<engine::Light2D>();
        auto& setter = object.AddComponent<LightColorSetter>();
        // Each key pairs a position in the day, from 0 to 1, with a colour. The keys at 0.70 and
        // 0.95 are equal, which holds the night at one colour between them; without the second,
        // the light would start to turn towards the last key straight after 0.70.
        setter.gradient = engine::Gradient({{0.00f, {1.00f, 0.88f, 0.78f, 1}},
                                            {0.08f, {1.00f, 1.00f, 1.00f, 1}},
                                            {0.45f, {1.00f, 0.98f, 0.94f, 1}},
                                            {0.52f, {1.00f, 0.76f, 0.56f, 1}},
                                            {0.60f, {0.62f, 0.56f, 0.80f, 1}},
                                            {0.70f, {0.40f, 0.42f, 0.66f, 1}},
                                            {0.95f, {0.40f, 0.42f, 0.66f, 1}},
                                            {1.00f, {0.62f, 0.56f, 0.72f, 1}}});
        // Kept in a member because the hub that needs it does not exist yet; BuildHub passes it
        // on.
        dayNight_ = &object.AddComponent<DayNightCycleController>();
    }

    void BuildHub() {
        engine::GameObject& object = kit_.Object("GameManager");
        // The hub stores plain pointers to the components added here and on the Storage object.
        // Those must stay alive and in place for as long as the hub uses them.
        game_ = &object.AddComponent<GameManager>();
        game_->SE = &object.AddComponent<engine::SoundPlayer>();
        // The farm, livestock and bag data must share the hub's own object, as ApplyNewGameMirrors
        // finds them there with GetComponent and dereferences the result unchecked. The storage
        // data can live elsewhere because it is reached through the hub's pointer.
        game_->farmData = &object.AddComponent<FarmData>();
        game_->livestockData = &object.AddComponent<LivestockData>();
        game_->bagData = &object.AddComponent<BagData>();
        game_->places = &object.AddComponent<PlaceTable>();
        // The table needs its places before BuildWorld: the orders board looks its place up by
        // name there, and throws if the place is missing or has no root object.
        game_->places->places = content_.places;
        object.AddComponent<SaveFileWriter>();
        engine::GameObject& storage = kit_.Object("Storage");
        game_->storageData = &storage.AddComponent<StorageSaveData>();
        game_->shippingBoxData = &storage.AddComponent<ShippingBoxData>();
        game_->toolBoxData = &storage.AddComponent<ToolBoxData>();
        game_->shelfData = &storage.AddComponent<ShelfData>();
        game_->dayNightCycleController = dayNight_;
        game_->sunnyColor = {1, 1, 1, 1};
        game_->rainColor = {0.62f, 0.68f, 0.80f, 1};
        game_->eveningColor = {1, 0.80f, 0.62f, 1};
        game_->nightColor = {0.36f, 0.40f, 0.62f, 1};
        game_->bgColor = game_->sunnyColor;
        SoundBank::Wire(*game_, kit_.assets());
    }

    // The ground under every outdoor place; the hub tints it for the weather and indoors.
    void BuildBackground() {
        auto& ground = kit_.Object("Background").AddComponent<engine::TileMap>();
        ground.sortingOrder = kGround;
        // The cast drops the fraction, so the width is 26 + 2 = 28 columns and the height 15 + 2 =
        // 17 rows, 476 tiles in all. The added two make up for the lost 0.7 and leave a margin
        // round the view. Only the column count is stored; the rows follow from the number of
        // tiles.
        ground.columns = static_cast<int>(kWorldSize.x) + 2;
        ground.tiles.assign(static_cast<std::size_t>(ground.columns * (static_cast<int>(kWorldSize.y) + 2)),
                            SpriteNamed("tile/grass"));
        game_->bgController = &ground;
    }

    void BuildWeather() {
        // The drops start at 7.5 + 0.6 = 8.1, just above the top of the view. In 1.2 seconds the
        // fastest, at 13 units a second, fall 15.6 units and so reach the bottom edge at -7.5. At
        // 160 a second about 192 are alive at once, under the limit of 220; a longer lifetime or a
        // higher rate needs a higher limit.
        engine::GameObject& rain = kit_.Object("Rain", nullptr, {0, kViewHalfHeight + 0.6f});
        auto& drops = rain.AddComponent<engine::ParticleSystem>();
        drops.sortingOrder = kWeather;
        drops.screenWide = true;
        drops.emissionArea = {kWorldSize.x + 2, 0.2f};
        drops.velocityMin = {-1.6f, -13};
        drops.velocityMax = {-1.0f, -10};
        drops.lifetime = 1.2f;
        drops.emissionRate = 160;
        drops.maxParticles = 220;
        drops.size = 0.07f;
        drops.color = {0.72f, 0.80f, 1.0f, 0.75f};
        // The scene starts dry. The hub gets the whole object, so that switching it on or off
        // starts or stops the rain.
        rain.SetActive(false);
        game_->rainFX = &rain;

        engine::GameObject& clouds = kit_.Object("Clouds");
        for (int i = 0; i < 3; ++i) {
            // Spaces the clouds 8.5 units apart and lowers every second one: they land at (-9,
            // 5.8), (-0.5, 4.6) and (8, 5.8).
            auto& cloud = kit_.Sprite("Cloud " + std::to_string(i + 1), &clouds,
                                      {-9.0f + 8.5f * static_cast<float>(i), 5.8f - 1.2f * static_cast<float>(i % 2)},
                                      "prop/cloud", kClouds);
            cloud.color = {1, 1, 1, 0.7f};
        }
        game_->cloud = &clouds;
    }

    void BuildMusic() {
        engine::GameObject& object = kit_.Object("BGM");
        auto& bgm = object.AddComponent<BGMController>();
        auto& player = object.AddComponent<engine::SoundPlayer>();
        player.loop = true;
        player.bus = engine::AudioBus::Music;
        player.SetVolume(0.55f);
        SoundBank::Wire(bgm, kit_.assets());
    }

    // The HUD comes first because the locations take its fader and animator. The locations come
    // before the shops and the cave, which ask them where to build, and before the progress
    // builder, whose orders board needs a place already laid out.
    void BuildWorld() {
        HudBuilder hud(kit_, *game_, pages_, settings_, content_.cave.descentWait);
        hud.Build();
        LocationBuilder locations(kit_, *game_, hud.fader(), hud.animator(), content_.shops);
        locations.Build();
        ShopBuilder shops(kit_, hud.hud(), content_.catalogue);
        shops.BuildPurchaseArea();
        for (const ShopStock& stock : content_.shops) shops.BuildShop(stock, locations.ShopPlace(stock.name));
        LivestockBuilder(kit_, *game_, content_).Build();
        CaveBuilder(kit_, *game_, locations, content_.cave, content_.catalogue).Build();
        FishingBuilder(kit_).BuildRod(*game_, content_.fishing);
        // Dereferences the hub's house content, so a builder above must have set it by now.
        SwipeBuilder::BuildHouseStrip(*game_->houseContent);
        AdsBuilder ads(kit_, content_.ads);
        ads.Build();
        ForageBuilder(kit_, *game_, content_.forage).Build();
        ProgressBuilder(kit_, *game_, content_).Build(hud.hud().gameObject(), *hud.hud().infoCanvas);
        // Without developer mode the object is not created at all, so an ordinary game carries no
        // such component.
        if (developerMode_) {
            auto& keys = kit_.Object("Developer Keys").AddComponent<FarmDeveloperKeys>();
            keys.developerMode = true;
        }
    }

    void ApplyNewGame() {
        const NewGameValues& v = content_.newGame;
        // The mirrors and the hub's saved fields are separate sets of values. Time speed and
        // saving are not part of the hub's SaveData, so they are set by hand below.
        ApplyNewGameMirrors(v);
        StartNewGame(v.hub, *game_);
        game_->timeSpeed = v.timeSpeed;
        game_->saving = v.saving;
    }

    // The starting contents of the containers, the bag, the barn and coop and the farm.
    void ApplyNewGameMirrors(const NewGameValues& v) {
        // The lists are replaced whole, so their lengths come from the content and not from the
        // component's defaults.
        StorageSaveData& s = *game_->storageData;
        s.toolsBoxName = v.toolsBoxName;
        s.toolsBoxSum = v.toolsBoxSum;
        s.shelfName = v.shelfName;
        s.shelfSum = v.shelfSum;
        s.shippingBoxName = v.shippingBoxName;
        s.shippingBoxSum = v.shippingBoxSum;
        s.bagToolsName = v.bagToolsName;
        s.bagToolsSum = v.bagToolsSum;
        s.bagItemName = v.bagItemName;
        s.equipName = v.equipName;
        s.equipSum = v.equipSum;

        engine::GameObject& hub = game_->gameObject();
        BagData& bag = *hub.GetComponent<BagData>();
        bag.level = v.bagLevel;
        // Takes only the number of slots from the content: a list of six names gives six null
        // pointers. Code that reads a slot must expect null.
        bag.itemSlot.assign(v.bagItemSlot.size(), nullptr);

        LivestockData& livestock = *hub.GetComponent<LivestockData>();
        livestock.cow = v.cow;
        livestock.chicken = v.chicken;
        livestock.cowFoodStock = v.cowFoodStock;
        livestock.chickenFoodStock = v.chickenFoodStock;
        livestock.cowPlaceFood = v.cowPlaceFood;
        livestock.chickenPlaceFood = v.chickenPlaceFood;

        FarmData& farm = *hub.GetComponent<FarmData>();
        // The bound matches the five blocks of NewGameValues::farm, whose index is not checked.
        // The farm's accessors return references, so each assignment writes all nine plots of a
        // block at once.
        for (int block = 0; block < 5; ++block) {
            const FarmBlockValues& start = v.farm[static_cast<std::size_t>(block)];
            farm.plantName(block) = start.plantName;
            farm.dirtStat(block) = start.dirtStat;
            farm.dayGrow(block) = start.dayGrow;
        }
    }

    SceneKit kit_;
    const Content& content_;
    const GamePages& pages_;
    PlayerSettings& settings_;
    bool developerMode_;
    // Both pointers are null until BuildHub and BuildLight set them. The scene's objects own the
    // components.
    GameManager* game_ = nullptr;
    DayNightCycleController* dayNight_ = nullptr;
};

}  // namespace

// The builder is a temporary that ends with this statement, so nothing in the scene may keep a
// pointer to it or to its kit.
void BuildMainGame(engine::Scene& scene, const Content& content, const GamePages& pages, PlayerSettings& settings,
                   bool developerMode) {
    MainGameBuilder(scene, content, pages, settings, developerMode).Build();
}

}  // namespace furrow
