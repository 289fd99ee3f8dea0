#include "game/scene/main_game.hpp"

#include <string>

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light_2d.hpp"
#include "engine/particle_system.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_color_setter.hpp"
#include "game/core/sound_bank.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/save_file_writer.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/scene/content.hpp"
#include "game/scene/scene_kit.hpp"
#include "game/ui/hud_layers.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr engine::Vec2 kWorldSize{20, 11.25f};  // the camera's view in world units
constexpr float kPanelFade = 0.5f;
constexpr float kSleepSeconds = 2.5f;  // the next-day screen stays this long before the day ends

// Sorting orders of the world, back to front.
enum Layer : int { kGround = -100, kGroundDetail = -90, kProps = 0, kBuildings = 10, kWeather = 100, kClouds = 110 };

class MainGameBuilder {
public:
    MainGameBuilder(engine::Scene& scene, const Content& content) : kit_(scene), content_(content) {}

    void Build() {
        BuildCatalogue();
        kit_.Object("Main Camera").AddComponent<engine::Camera>();
        BuildLight();
        BuildHub();
        BuildBackground();
        BuildLocations();
        BuildWeather();
        BuildMusic();
        BuildHud();
        ApplyNewGame();
    }

private:
    const engine::Sprite* SpriteNamed(const std::string& name) const { return &kit_.assets().GetSprite(name); }

    void BuildCatalogue() {
        engine::GameObject& object = kit_.Object("Catalogue");
        content_.catalogue.Fill(object.AddComponent<ItemToolDataBase>());
        content_.catalogue.Fill(object.AddComponent<PlantDataBase>());
    }

    // The day's light: dawn, a long bright day, sunset, night, and the grey before dawn.
    void BuildLight() {
        engine::GameObject& object = kit_.Object("Global Light");
        object.AddComponent<engine::Light2D>();
        auto& setter = object.AddComponent<LightColorSetter>();
        setter.gradient = engine::Gradient({{0.00f, {1.00f, 0.88f, 0.78f, 1}},
                                            {0.08f, {1.00f, 1.00f, 1.00f, 1}},
                                            {0.45f, {1.00f, 0.98f, 0.94f, 1}},
                                            {0.52f, {1.00f, 0.76f, 0.56f, 1}},
                                            {0.60f, {0.62f, 0.56f, 0.80f, 1}},
                                            {0.70f, {0.40f, 0.42f, 0.66f, 1}},
                                            {0.95f, {0.40f, 0.42f, 0.66f, 1}},
                                            {1.00f, {0.62f, 0.56f, 0.72f, 1}}});
        dayNight_ = &object.AddComponent<DayNightCycleController>();
    }

    void BuildHub() {
        engine::GameObject& object = kit_.Object("GameManager");
        game_ = &object.AddComponent<GameManager>();
        game_->SE = &object.AddComponent<engine::SoundPlayer>();
        object.AddComponent<FarmData>();
        object.AddComponent<LivestockData>();
        game_->bagData = &object.AddComponent<BagData>();
        object.AddComponent<SaveFileWriter>();
        engine::GameObject& storage = kit_.Object("Storage");
        game_->storageData = &storage.AddComponent<StorageSaveData>();
        game_->shippingBoxData = &storage.AddComponent<ShippingBoxData>();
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
        FillTiles(ground, "tile/grass");
        game_->bgController = &ground;
    }

    void FillTiles(engine::TileMap& map, const std::string& tile) const {
        map.columns = static_cast<int>(kWorldSize.x) + 1;
        map.tiles.assign(static_cast<std::size_t>(map.columns * (static_cast<int>(kWorldSize.y) + 1)), SpriteNamed(tile));
    }

    engine::GameObject& LocationRoot(const std::string& name, engine::GameObject*& field, bool shown) {
        engine::GameObject& root = kit_.Object(name);
        root.SetActive(shown);
        field = &root;
        return root;
    }

    void BuildLocations() {
        BuildFarm(LocationRoot("Farm", game_->farmContent, true));
        LocationRoot("Town", game_->townContent, false);
        LocationRoot("Forest", game_->forestContent, false);
        LocationRoot("Beach", game_->beachContent, false);
        LocationRoot("Cave", game_->caveContent, false);
        LocationRoot("House", game_->houseContent, false);
        LocationRoot("Chop", game_->chopContent, false);
        LocationRoot("Barn", game_->barnContent, false);
        LocationRoot("Shed", game_->shedContent, false);
    }

    void BuildFarm(engine::GameObject& farm) {
        auto& path = kit_.Object("Farm Path", &farm).AddComponent<engine::TileMap>();
        path.sortingOrder = kGroundDetail;
        path.columns = 21;
        path.tiles.assign(static_cast<std::size_t>(path.columns * 12), nullptr);
        // A path from the house door east to the town road, and one south to the pond.
        for (int column = 4; column < 21; ++column) path.tiles[static_cast<std::size_t>(5 * 21 + column)] = SpriteNamed("tile/dirt_path");
        for (int row = 5; row < 10; ++row) path.tiles[static_cast<std::size_t>(row * 21 + 4)] = SpriteNamed("tile/dirt_path");
        // Wild flowers here and there in the grass, the same on every start.
        for (int i = 7; i < static_cast<int>(path.tiles.size()); i += 23)
            if (!path.tiles[static_cast<std::size_t>(i)]) path.tiles[static_cast<std::size_t>(i)] = SpriteNamed("tile/grass_flowers");

        kit_.Sprite("Farm House", &farm, {-6.5f, 2.0f}, "building/house_small_spring", kBuildings);
        kit_.Sprite("Shipping Box", &farm, {-3.9f, 1.2f}, "prop/shipping_box", kProps);
        kit_.Sprite("Farm Pond", &farm, {-6.8f, -3.6f}, "prop/pool", kProps);
        kit_.Sprite("Farm Signpost", &farm, {8.8f, 0.9f}, "prop/signpost", kProps);
        for (int i = 0; i < 6; ++i)
            kit_.Sprite("Farm Tree " + std::to_string(i + 1), &farm, {-1.0f + 2.2f * static_cast<float>(i), 4.6f},
                        "prop/tree_spring", kBuildings + 1);
        for (int i = 0; i < 9; ++i)
            kit_.Sprite("Farm Fence " + std::to_string(i + 1), &farm, {-1.5f + static_cast<float>(i), -4.9f}, "prop/fence", kProps);
    }

    void BuildWeather() {
        engine::GameObject& rain = kit_.Object("Rain", nullptr, {0, 6.2f});
        auto& drops = rain.AddComponent<engine::ParticleSystem>();
        drops.sortingOrder = kWeather;
        drops.emissionArea = {kWorldSize.x + 2, 0.2f};
        drops.velocityMin = {-1.6f, -13};
        drops.velocityMax = {-1.0f, -10};
        drops.lifetime = 1.2f;
        drops.emissionRate = 160;
        drops.maxParticles = 220;
        drops.size = 0.07f;
        drops.color = {0.72f, 0.80f, 1.0f, 0.75f};
        rain.SetActive(false);
        game_->rainFX = &rain;

        engine::GameObject& clouds = kit_.Object("Clouds");
        for (int i = 0; i < 3; ++i) {
            auto& cloud = kit_.Sprite("Cloud " + std::to_string(i + 1), &clouds,
                                      {-7.0f + 6.5f * static_cast<float>(i), 4.2f - 0.9f * static_cast<float>(i % 2)},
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
        player.SetVolume(0.55f);
        SoundBank::Wire(bgm, kit_.assets());
    }

    void BuildHud() {
        auto& canvas = kit_.Panel("HUD", nullptr, {0, 0, 1280, 720}, {0, 0, 0, 0});
        auto& hud = canvas.gameObject().AddComponent<UIController>();
        BuildClock(hud, canvas.gameObject());
        BuildMoney(hud, canvas.gameObject());
        BuildMessage(hud, canvas.gameObject());
        game_->uIAnimator = &canvas.gameObject().AddComponent<engine::Animator>();
        BuildNextDayScreen(canvas.gameObject());
    }

    void BuildClock(UIController& hud, engine::GameObject& canvas) {
        auto& panel = kit_.Panel("Clock Panel", &canvas, {16, 16, 300, 108}, {1, 1, 1, 1}, "ui/panel");
        engine::GameObject* p = &panel.gameObject();
        const engine::Color ink{0.28f, 0.17f, 0.10f, 1};
        hud.seasonText = &kit_.Label("Season", p, {18, 10, 120, 38}, "", 26);
        hud.seasonText->shadow = true;
        hud.dateText = &kit_.Label("Date", p, {136, 10, 150, 38}, "", 24, engine::TextAlign::Left, ink);
        hud.hourText = &kit_.Label("Hour", p, {18, 56, 44, 40}, "", 32, engine::TextAlign::Right, ink);
        kit_.Label("Clock Separator", p, {62, 54, 14, 40}, ":", 32, engine::TextAlign::Center, ink);
        hud.minutText = &kit_.Label("Minute", p, {76, 56, 44, 40}, "", 32, engine::TextAlign::Left, ink);
        hud.amPmText = &kit_.Label("AM PM", p, {126, 58, 56, 38}, "", 26, engine::TextAlign::Left, ink);
        hud.weather = &kit_.Icon("Weather", p, {234, 54, 44, 44}, "");
        hud.sunnyIcon = SpriteNamed("icon/sunny");
        hud.rainyIcon = SpriteNamed("icon/rainy");
        hud.snowyIcon = SpriteNamed("icon/snowy");
    }

    void BuildMoney(UIController& hud, engine::GameObject& canvas) {
        auto& panel = kit_.Panel("Money Panel", &canvas, {1040, 16, 224, 64}, {1, 1, 1, 1}, "ui/panel");
        kit_.Icon("Coin", &panel.gameObject(), {14, 14, 36, 36}, "icon/money");
        hud.moneyText = &kit_.Label("Money", &panel.gameObject(), {56, 12, 150, 40}, "", 30, engine::TextAlign::Right,
                                    {0.28f, 0.17f, 0.10f, 1});
    }

    // The night between two days. "NextDay" opens it (a request while it is open is
    // dropped, so a day never passes twice); after a short sleep it ends the day once,
    // and the "NextDayClose" that the new day sets closes it.
    void BuildNextDayScreen(engine::GameObject& canvas) {
        auto& screen = kit_.Panel("Next Day Screen", &canvas, {0, 0, 1280, 720}, {0.05f, 0.06f, 0.15f, 1});
        screen.alpha = 0;
        screen.raycastTarget = true;
        kit_.Label("Next Day Title", &screen.gameObject(), {0, 250, 1280, 70}, "Good night...", 52, engine::TextAlign::Center);
        kit_.Label("Next Day Subtitle", &screen.gameObject(), {0, 340, 1280, 40}, "Resting until six in the morning",
                   28, engine::TextAlign::Center, {0.8f, 0.82f, 0.95f, 1});

        engine::Animator& animator = *game_->uIAnimator;
        const int layer = animator.AddLayer("Hidden");
        const auto fadeTo = [&screen](float from, float to) {
            return [&screen, from, to](float t) { screen.alpha = from + (to - from) * t; };
        };
        animator.AddState(layer, {"Opening", kPanelFade, fadeTo(0, 1), {}, "Shown"});
        animator.AddState(layer, {"Shown", 0, {}, {{kSleepSeconds, [] { GameManager::Buat()->NextDayEvent(); }}}, ""});
        animator.AddState(layer, {"Closing", kPanelFade, fadeTo(1, 0), {}, "Hidden"});
        animator.AddTransition(layer, {"Hidden", "Opening", "NextDay", "", true});
        animator.AddTransition(layer, {"Shown", "Closing", "NextDayClose", "", true});
    }

    // A short message to the player along the bottom of the screen.
    void BuildMessage(UIController& hud, engine::GameObject& canvas) {
        auto& panel = kit_.Panel("Message Panel", &canvas, {140, 628, 1000, 60}, {0.12f, 0.08f, 0.06f, 0.85f});
        hud.messagePanel = &panel;
        hud.messageText = &kit_.Label("Message", &panel.gameObject(), {16, 0, 968, 60}, "", 22, engine::TextAlign::Center,
                                      {1, 0.96f, 0.85f, 1});
        panel.gameObject().SetActive(false);
    }

    void ApplyNewGame() {
        const NewGameValues& v = content_.newGame;
        ApplyNewGameMirrors(v);
        game_->season = v.season;
        game_->date = v.date;
        game_->day = v.day;
        game_->amPM = v.amPM;
        game_->timeMinut = v.timeMinut;
        game_->timeHour = v.timeHour;
        game_->weather = v.weather;
        game_->money = v.money;
        game_->houseLevel = v.houseLevel;
        game_->totalFarm = v.totalFarm;
        game_->timeSpeed = v.timeSpeed;
        game_->saving = v.saving;
    }

    // The starting contents of the containers, the bag, the barn and coop and the farm.
    void ApplyNewGameMirrors(const NewGameValues& v) {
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
        bag.itemSlot.assign(v.bagItemSlot.size(), nullptr);

        LivestockData& livestock = *hub.GetComponent<LivestockData>();
        livestock.cow = v.cow;
        livestock.chicken = v.chicken;
        livestock.cowFoodStock = v.cowFoodStock;
        livestock.chickenFoodStock = v.chickenFoodStock;
        livestock.cowPlaceFood = v.cowPlaceFood;
        livestock.chickenPlaceFood = v.chickenPlaceFood;

        FarmData& farm = *hub.GetComponent<FarmData>();
        for (int block = 0; block < 5; ++block) {
            const FarmBlockValues& start = v.farm[static_cast<std::size_t>(block)];
            farm.plantName(block) = start.plantName;
            farm.dirtStat(block) = start.dirtStat;
            farm.dayGrow(block) = start.dayGrow;
        }
    }

    SceneKit kit_;
    const Content& content_;
    GameManager* game_ = nullptr;
    DayNightCycleController* dayNight_ = nullptr;
};

}  // namespace

void BuildMainGame(engine::Scene& scene, const Content& content) {
    MainGameBuilder(scene, content).Build();
}

}  // namespace furrow
