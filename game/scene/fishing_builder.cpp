/*
 * Builds the fishing activity in two halves: the reeling game on the HUD, and the rod with its
 * float and bite mark on the beach. BuildHud has to run first, since BuildRod looks the reeling
 * game up in the scene, ties it to the rod in both directions and copies the tuning onto it. The
 * reel area, the game panel and the rod all start inactive.
 */
#include "game/scene/fishing_builder.hpp"

#include <cmath>
#include <numbers>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/panel.hpp"
#include "game/activities/fishing_mini_game.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/scene/fishing_values.hpp"
#include "game/ui/hud_layout.hpp"
#include "game/ui/place_controller.hpp"
#include "game/ui/tab_controler.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr int kRodLayer = 5;  // over the pier, under the buildings
constexpr float kCastTime = 0.6f;
constexpr float kBobTime = 2;
constexpr float kDipTime = 0.4f;
constexpr engine::Vec2 kRodOffset{-1.2f, -1.2f};  // from the spot back to the pier
// The exact opposite of kRodOffset, so the resting float lies on the spot itself; the two must
// change together.
constexpr engine::Vec2 kFloatOffset{1.2f, 1.2f};  // from the rod out to the spot
constexpr engine::Vec2 kRodTip{0.8f, 0.45f};      // from the rod's centre

// The bar on the reeling panel, in screen pixels; the fish and hook travel between
// pivots just inside its frame.
constexpr float kBarWidth = 60;
constexpr float kBarHeight = 364;
constexpr float kPivotInset = 14;

template <class T>
T& OnlyOne(const engine::Scene& scene) {
    // Passing true takes in inactive objects: the reeling game is already switched off when
    // BuildRod asks for it. At least one match must exist, as front needs a non-empty list.
    return *scene.FindObjectsOfType<T>(true).front();
}

engine::UIElement& Pivot(engine::GameObject& bar, const std::string& name, float y) {
    auto& pivot = bar.scene().CreateObject(name, &bar).AddComponent<engine::UIElement>();
    pivot.rect = {kBarWidth / 2, y, 0, 0};
    return pivot;
}

// One full sine turn as t goes from 0 to 1. It is zero at both ends, so a looping state repeats
// without a jump.
float Wave(float t) { return std::sin(t * 2 * std::numbers::pi_v<float>); }

}  // namespace

FishingBuilder::FishingBuilder(SceneKit& kit) : kit_(kit) {}

void FishingBuilder::BuildHud(engine::GameObject& canvas, UIController& hud) {
    auto& area = kit_.Panel("Fishing Reel Area", &canvas, kFullScreen, {0, 0, 0, 0});
    // The area is fully transparent but still takes the pointer across the screen, so presses do
    // not fall through to what lies beneath.
    area.raycastTarget = true;
    hud.fishingRoll = &area.gameObject();
    BuildReelingGame(area.gameObject());
    area.gameObject().SetActive(false);
}

void FishingBuilder::BuildReelingGame(engine::GameObject& area) {
    // In the bottom-right corner, the reel button beside it and the way out above that.
    auto& panel = kit_.Panel("Fishing Game", &area, {-HudLayout::kMargin, -HudLayout::kMargin, 180, 400}, {1, 1, 1, 1},
                             "ui/panel");
    panel.anchor = {1, 1};
    engine::GameObject* p = &panel.gameObject();
    auto& game = p->AddComponent<FishingMiniGame>();

    auto& bar = kit_.Panel("Fishing Bar", p, {20, 16, kBarWidth, kBarHeight}, {1, 1, 1, 1}, "ui/fishing_bar");
    engine::GameObject* b = &bar.gameObject();
    game.topPivot = &Pivot(*b, "Fishing Bar Top", kPivotInset).gameObject();
    // With a bar 364 high and an inset of 14, the pivots lie at y 14 and y 350. The hook marker's
    // height is a share of that 336 pixel travel, not of the whole bar.
    game.bottomPivot = &Pivot(*b, "Fishing Bar Bottom", kBarHeight - kPivotInset).gameObject();
    // The hook marker spans the catch window: a tenth of the bar above and below its centre.
    const float window = 2 * FishingMiniGame::kCatchWindow * (kBarHeight - 2 * kPivotInset);
    game.hook = &kit_.Panel("Hook Marker", b, {6, 0, kBarWidth - 12, window}, {1, 1, 1, 1}, "ui/hook").gameObject();
    game.fish = &kit_.Icon("Fish Marker", b, {2, 0, kBarWidth - 4, 30}, "fish/shadow").gameObject();

    kit_.Panel("Catch Meter", p, {104, 16, 52, 364}, {1, 1, 1, 1}, "ui/progress_frame");
    game.progressBarContainer =
        &kit_.Panel("Catch Meter Fill", p, {114, 26, 32, 344}, {1, 1, 1, 1}, "ui/progress_fill").gameObject();

    // One margin clear of the panel. The 180 here and the 400 below repeat the panel's width and
    // height and must follow them.
    const float beside = -(HudLayout::kMargin + 180 + HudLayout::kMargin);
    auto& reel = kit_.Button("Reel Button", &area, {beside, -HudLayout::kMargin, 120, 120}, "", "ui/reel_button");
    reel.anchor = {1, 1};
    reel.onPress.AddListener(game.lifetime(), [&game] { game.Roll(); });
    reel.onRelease.AddListener(game.lifetime(), [&game] { game.RollRelease(); });
    auto& stop = kit_.Button(
        "Stop Fishing", &area,
        {beside, -(HudLayout::kMargin + 400 - HudLayout::kSlot), HudLayout::kSlot, HudLayout::kSlot}, "", "icon/close");
    stop.anchor = {1, 1};
    // The rod does not exist yet; BuildRod sets fishingRodController later, and the lambda reads
    // it at the moment of the click.
    stop.onClick.AddListener(game.lifetime(), [&game] { game.fishingRodController->Back(); });
    // The panel has its own switch besides the area's: the rod is given the panel and the HUD the
    // area, and both must be on before the game shows.
    p->SetActive(false);
}

void FishingBuilder::BuildRod(GameManager& game, const FishingValues& values) {
    engine::Scene& scene = kit_.scene();
    PlaceController* spot = nullptr;
    for (PlaceController* place : scene.FindObjectsOfType<PlaceController>(true))
        if (place->names == "Fishing") spot = place;
    // The place named Fishing must already be in the scene. Its local position is reused under
    // beachContent, so both have to be measured from the same origin.
    const engine::Vec2 water = spot->gameObject().transform.localPosition;

    auto& look = kit_.Sprite("Fishing Rod", game.beachContent, water + kRodOffset, "fishing/rod", kRodLayer);
    engine::GameObject& rodObject = look.gameObject();
    auto& rod = rodObject.AddComponent<FishingRodController>();
    rod.animator = &rodObject.AddComponent<engine::Animator>();
    auto& reeling = OnlyOne<FishingMiniGame>(scene);
    rod.fishingMiniGame = &reeling.gameObject();
    auto& tabs = OnlyOne<TabControler>(scene);
    rod.equipTool = tabs.equipSlot;
    rod.tittle = tabs.tittleText;
    spot->fishingRodController = &rod;

    reeling.fishingRodController = &rod;
    reeling.fishReaward = values.fishReaward;
    reeling.timerMultiplicator = values.timerMultiplicator;
    reeling.smoothMotion = values.smoothMotion;
    reeling.hookSize = values.hookSize;
    reeling.hookPower = values.hookPower;
    reeling.hookPullPower = values.hookPullPower;
    reeling.hookGravityPower = values.hookGravityPower;
    reeling.hookProgressDegradationPower = values.hookProgressDegradationPower;
    reeling.fishPosition = values.fishPosition;
    reeling.hookPosition = values.hookPosition;

    auto& bobber = kit_.Sprite("Fishing Float", &rodObject, kFloatOffset, "fishing/bobber", kRodLayer + 1);
    // A child of the rod rather than of the float, so the mark stays still while the float dips.
    auto& biteMark =
        kit_.Sprite("Bite Mark", &rodObject, kFloatOffset + engine::Vec2{0, 0.9f}, "fishing/bite_mark", kRodLayer + 2);
    AnimateRod(game, rodObject, bobber.gameObject(), biteMark.gameObject());
    rodObject.SetActive(false);
}

// The cast throws the float from the rod's tip to the spot with a splash; it then bobs,
// dips with the "!" while a fish bites, and shakes while the fish is reeled in.
void FishingBuilder::AnimateRod(GameManager& game, engine::GameObject& rod, engine::GameObject& bobber,
                                engine::GameObject& biteMark) {
    engine::Animator& a = *rod.GetComponent<engine::Animator>();
    const engine::Vec2 rest = bobber.transform.localPosition;
    engine::Transform* f = &bobber.transform;
    engine::GameObject* mark = &biteMark;
    // Position and mark are set together, so whichever state follows a bite also hides the mark.
    const auto floatAt = [f, rest, mark](float dy, bool biting) {
        f->localPosition = rest + engine::Vec2{0, dy};
        mark->SetActive(biting);
    };
    const int layer = a.AddLayer("Idle");
    // The last field of a state names its successor when its time is up: the throw runs into
    // Waiting, while the other states name themselves and loop.
    a.AddState(layer, {"Throw",
                       kCastTime,
                       [f, rest, mark](float t) {
                           const engine::Vec2 from = kRodTip;
                           // A straight line from tip to rest plus a parabola that is zero at both
                           // ends. Halfway, 1.5 * 0.5 * 0.5 * 4 lifts the float 1.5 above the
                           // line, from y 0.825 to y 2.325.
                           f->localPosition = from + (rest - from) * t + engine::Vec2{0, 1.5f * t * (1 - t) * 4};
                           mark->SetActive(false);
                       },
                       {{kCastTime, [&game] { game.PlaySound(game.splashSound, 0.6f); }}},
                       "Waiting"});
    a.AddState(layer, {"Waiting", kBobTime, [floatAt](float t) { floatAt(0.05f * Wave(t), false); }, {}, "Waiting"});
    // The absolute value keeps the float at or below its rest height: two dips of 0.15 in each 0.4
    // seconds.
    a.AddState(layer,
               {"Bite", kDipTime, [floatAt](float t) { floatAt(-0.15f * std::abs(Wave(t)), true); }, {}, "Bite"});
    a.AddState(layer,
               {"Reeling", kDipTime, [floatAt](float t) { floatAt(0.08f * Wave(2 * t), false); }, {}, "Reeling"});
    // Throw applies from any state, so a new cast can cut in on a bite or a reeling.
    a.AddTransition(layer, {"*", "Throw", "Throw", "", true});
    a.AddTransition(layer, {"Waiting", "Reeling", "", "Hit", true});
    a.AddTransition(layer, {"Bite", "Reeling", "", "Hit", true});
    a.AddTransition(layer, {"Reeling", "Waiting", "", "Hit", false});
    a.AddTransition(layer, {"Waiting", "Bite", "", "Hook", true});
    a.AddTransition(layer, {"Bite", "Waiting", "", "Hook", false});
}

}  // namespace furrow
