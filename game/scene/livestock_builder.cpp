/*
 * Puts the farm animals into the scene: three places each for cows and chickens, and one brushing
 * mini-game they share. The mini-game is made first, because each animal slot is handed a pointer
 * to its controller. World sprites hold the stall, the animal and the foam, while the timer,
 * points, banner and back button go on the HUD's panel, so the HUD must already be in the scene.
 * Troughs, balloons and slots are joined by a common index and by the livestock data taken from
 * the game manager.
 */
#include "game/scene/livestock_builder.hpp"

#include "engine/animator.hpp"
#include "engine/box_collider.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/pointer_relay.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/livestock/animal_controller.hpp"
#include "game/livestock/animal_mini_game_controller.hpp"
#include "game/livestock/ballon_controller.hpp"
#include "game/livestock/bubble_controller.hpp"
#include "game/livestock/food_place_controller.hpp"
#include "game/scene/content.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

// Sorting orders, back to front: the buildings' props, then the mini-game over the view.
enum Layer : int {
    // Sprites and their colliders use the same values, so what is drawn in front also ranks in
    // front for taps. The mini-game's entries start at 300, far above the buildings' 0 to 5.
    kTrough = 0,
    kFood = 1,
    kAnimal = 2,
    kBalloon = 5,
    kStall = 300,
    kMiniGameAnimal = 310,
    kSparkle = 315,
    kBubble = 320,
};

// The layout in BuildBuilding subtracts 1 from the index, which centres exactly three slots: x is
// -4, 0 and 4. A fourth would land at 8 and leave the row off centre.
constexpr int kSlots = 3;
constexpr float kSlotSpacing = 4;
constexpr engine::Vec2 kBalloonOffset{1.1f, 0.9f};  // floats up and right of its trough
constexpr float kMiniGameScale = 4;                 // the animal fills the stall

// Turns a zero-based index into a name counted from one: "Barn Trough" with 0 gives "Barn Trough
// 1".
std::string Numbered(const std::string& name, int i) { return name + " " + std::to_string(i + 1); }

}  // namespace

LivestockBuilder::LivestockBuilder(SceneKit& kit, GameManager& game, const Content& content)
    : kit_(kit), game_(game), content_(content) {}

// Reads the barn and coop content objects and the livestock data from the game manager, so those
// must be set before this runs.
void LivestockBuilder::Build() {
    AnimalMiniGameController& miniGame = BuildMiniGame();
    BuildMiniGamePanel(miniGame);
    engine::GameObject& logic = kit_.Object("Livestock");
    const NewGameValues& start = content_.newGame;
    // The values are matched to the fields of Building by position. Neighbours of the same type,
    // such as the strings or the last two floats, would still compile if swapped.
    BuildBuilding({"Barn",
                   "Barn",
                   "Cow",
                   BallonType::Barn,
                   game_.barnContent,
                   "animal/cow",
                   "prop/trough_grass",
                   "fx/balloon",
                   start.cowLiveTime,
                   start.cowProduce,
                   {1.5f, 1.4f},
                   0.4f,
                   2.2f},
                  logic, miniGame);
    // "Coop" and "Chop" are separate values here, one for naming the objects and one for the
    // trough type, so they can't be merged the way the barn's two equal strings suggest.
    BuildBuilding({"Coop",
                   "Chop",
                   "Chicken",
                   BallonType::Chop,
                   game_.chopContent,
                   "animal/chicken",
                   "prop/trough_fodder",
                   "fx/balloon_fodder",
                   start.chickenLiveTime,
                   start.chickenProduce,
                   {1, 1},
                   -0.3f,
                   -1.7f},
                  logic, miniGame);
}

// The stall and the animal being brushed: world objects (the bubbles appear where the
// finger is in the world), carried by the camera so they are in view wherever it looks.
// The stall's collider takes every tap around the animal, so nothing behind it reacts.
AnimalMiniGameController& LivestockBuilder::BuildMiniGame() {
    // The controller receives plain pointers to sprites held by these assets, so the assets have
    // to outlive it.
    const engine::Assets& a = kit_.assets();
    // With no main camera the parent is null and nothing carries the stall along with the view, so
    // the camera should be set up before this is called.
    engine::GameObject* camera = kit_.scene().mainCamera ? &kit_.scene().mainCamera->gameObject() : nullptr;
    engine::GameObject& root = kit_.Object("Mini Game", camera);
    auto& stall = kit_.Sprite("Mini Game Stall", &root, {0, 0.1f}, "ui/brush_stall", kStall);
    stall.unlit = true;
    auto& blocker = stall.gameObject().AddComponent<engine::BoxCollider>();
    blocker.size = {40, 20};
    blocker.sortingOrder = kStall;

    // Ranks at 310 against the stall's 300, so a tap on the animal meets its own collider before
    // the stall's.
    auto& look = kit_.Sprite("Mini Game Animal", &root, {0, -0.4f}, "animal/cow", kMiniGameAnimal);
    look.unlit = true;
    engine::GameObject& animal = look.gameObject();
    animal.transform.localScale = {kMiniGameScale, kMiniGameScale};
    auto& body = animal.AddComponent<engine::BoxCollider>();
    body.size = {1.3f, 1.1f};
    body.sortingOrder = kMiniGameAnimal;
    auto& miniGame = animal.AddComponent<AnimalMiniGameController>();
    // The controller sits on a child of this root, and the root is switched off at the end of the
    // build; this pointer gives it the whole group to show and hide.
    miniGame.miniGame = &root;
    miniGame.cowNormal = &a.GetSprite("animal/cow");
    miniGame.cowSmille = &a.GetSprite("animal/cow_happy");
    miniGame.startTimeBtwSpawns = content_.livestock.startTimeBtwSpawns;
    // Makes one piece of foam per call. The lambda captures nothing and takes its sprite from the
    // scene it is given, so it stays usable after the builder is gone.
    miniGame.bubble = [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& foam = scene.CreateObject("Bubble", parent);
        auto& bubbleLook = foam.AddComponent<engine::SpriteRenderer>();
        bubbleLook.sprite = &scene.engine().assets.GetSprite("fx/bubble");
        bubbleLook.sortingOrder = kBubble;
        bubbleLook.unlit = true;
        foam.transform.localScale = {2, 2};
        foam.AddComponent<BubbleController>();
        return foam;
    };

    engine::GameObject& sparkles = kit_.Object("Mini Game Sparkle", &root);
    const engine::Vec2 twinkles[] = {{-2.6f, 2.2f}, {2.4f, 2.6f}, {3.0f, -0.6f}, {-3.1f, 0.2f}, {0.4f, 3.2f}};
    // The count is written out and must match the number of positions in the array above.
    for (int i = 0; i < 5; ++i) {
        auto& twinkle = kit_.Sprite(Numbered("Mini Game Sparkle", i), &sparkles, twinkles[i], "fx/sparkle", kSparkle);
        twinkle.unlit = true;
        twinkle.gameObject().transform.localScale = {2, 2};
    }
    // Hidden as a group of its own, so the controller can turn the sparkles on separately from the
    // stall.
    sparkles.SetActive(false);
    miniGame.sparkling = &sparkles;
    BuildAnimator(miniGame, animal);
    root.SetActive(false);
    return miniGame;
}

// The timer, the points, a line of what is happening and the back button, over the stall.
// The panel itself is the HUD's (it sits in the HUD's drawing order); it catches no taps.
void LivestockBuilder::BuildMiniGamePanel(AnimalMiniGameController& miniGame) {
    // The timer spans x 270 to 470 and the points 810 to 1010, mirrored about 640. The banner, 440
    // to 840, is centred on the same line, so moving one of them means adjusting the others.
    engine::GameObject* p = &MiniGamePanel().gameObject();
    miniGame.timerText =
        &kit_.Label("Mini Game Timer", p, {270, 126, 200, 48}, "10.00", 36, engine::TextAlign::Left, kPaper);
    miniGame.poinText =
        &kit_.Label("Mini Game Points", p, {810, 126, 200, 48}, "0", 36, engine::TextAlign::Right, kPaper);
    AnchorAuthored(*miniGame.timerText, {0.5f, 0.5f});
    AnchorAuthored(*miniGame.poinText, {0.5f, 0.5f});
    miniGame.timerText->shadow = true;
    miniGame.poinText->shadow = true;
    auto& back = kit_.Button("Mini Game Back", p, {880, 524, 140, 64}, "Back");
    AnchorAuthored(back, {0.5f, 0.5f});
    // The lambda holds a bare reference to the controller, so the listener is registered against
    // the controller's lifetime.
    back.onClick.AddListener(miniGame.lifetime(), [&miniGame] { miniGame.Back(); });
}

// "CountDown" readies the player, "Finish" ends the brushing with a moo, "Water" rinses
// the foam off with a splash. The line over the stall says which.
void LivestockBuilder::BuildAnimator(AnimalMiniGameController& miniGame, engine::GameObject& animal) {
    // The label belongs to the HUD's panel while the animator that writes to it sits on the
    // animal, so the label must live as long as the animator.
    engine::Label& line = kit_.Label("Mini Game Banner", &MiniGamePanel().gameObject(), {440, 126, 400, 48}, "", 32,
                                     engine::TextAlign::Center, kPaper);
    AnchorAuthored(line, {0.5f, 0.5f});
    line.shadow = true;
    // Returns a state callback that ignores its float and sets the banner. It keeps only the
    // character pointer, so pass string literals, which last for the whole program.
    auto say = [&line](const char* text) { return [&line, text](float) { line.text = text; }; };
    engine::Animator& animator = animal.AddComponent<engine::Animator>();
    miniGame.animator = &animator;
    const int layer = animator.AddLayer("Idle");
    // After its 2 seconds the count-down passes to "Brushing", which names no follower and stays
    // until another state is asked for.
    animator.AddState(layer, {"CountDown", 2, say("Ready..."), {}, "Brushing"});
    animator.AddState(layer, {"Brushing", 0, say("Brush!"), {}, ""});
    // The controller's Finish is called half a second into this one-second state, so the brushing
    // ends through the animation, not at the moment the state is entered.
    animator.AddState(layer, {"Finish", 1, say("Time's up!"), {{0.5f, [&miniGame] { miniGame.Finish(); }}}, ""});
    animator.AddState(layer, {"Water", 0.6f, say("All clean!"), {{0.2f, [&miniGame] { miniGame.SplashSound(); }}}, ""});
    // A new run's count-down comes first, over an ending left pending behind a closed panel.
    for (const char* state : {"CountDown", "Finish", "Water"})
        animator.AddTransition(layer, {"*", state, state, "", true});
}

// The HUD's panel for the mini-game; the hub finds the HUD only when the scene starts.
engine::Panel& LivestockBuilder::MiniGamePanel() const {
    // The results are dereferenced directly: a UIController with its miniGameCanvas filled in must
    // exist before Build is called.
    return *kit_.scene().FindObjectOfType<UIController>()->miniGameCanvas;
}

// Sprites go under the building's content object, while the trough and animal controllers go under
// `logic`, so hiding the content does not switch those controllers off. The balloon controllers
// are the exception and sit on their sprites.
void LivestockBuilder::BuildBuilding(const Building& b, engine::GameObject& logic, AnimalMiniGameController& miniGame) {
    // Looked up once; the three slots share the same item.
    Item* produce = content_.catalogue.FindItem(b.produce);
    auto& troughs = kit_.Object(b.place + " Troughs", &logic).AddComponent<FoodPlaceController>();
    troughs.type = b.troughType;
    troughs.livestockData = game_.livestockData;
    for (int i = 0; i < kSlots; ++i) {
        const float x = kSlotSpacing * static_cast<float>(i - 1);
        const engine::Vec2 trough{x, b.troughY};
        kit_.Sprite(Numbered(b.place + " Trough", i), b.content, trough, "prop/trough_empty", kTrough);
        auto& food = kit_.Sprite(Numbered(b.place + " Trough", i) + " Food", b.content, trough, b.foodSprite, kFood);
        // Pushed in slot order, so food[i] lies in the same trough that balloon i and animal i
        // belong to.
        troughs.food.push_back(&food.gameObject());

        // Placed relative to its trough: the first one, at x -4, gets its balloon at x -2.9.
        auto& balloonLook = kit_.Sprite(Numbered(b.place + " Balloon", i), b.content, trough + kBalloonOffset,
                                        b.balloonSprite, kBalloon);
        engine::GameObject& balloonObject = balloonLook.gameObject();
        balloonObject.AddComponent<engine::BoxCollider>().sortingOrder = kBalloon;
        auto& balloon = balloonObject.AddComponent<BallonController>();
        balloon.ballonStatus = b.ballonType;
        balloon.index = i;
        balloon.livestockData = game_.livestockData;

        auto& picture =
            kit_.Sprite(Numbered(b.place + " " + b.animalType, i), b.content, {x, b.animalY}, b.animalSprite, kAnimal);
        auto& body = picture.gameObject().AddComponent<engine::BoxCollider>();
        body.size = b.animalSize;
        body.sortingOrder = kAnimal;
        auto& slot = kit_.Object(Numbered(b.animalType + " Slot", i), &logic).AddComponent<AnimalController>();
        slot.animalType = b.animalType;
        slot.index = i;
        slot.liveTime = b.liveTime;
        slot.produceItem = produce;
        slot.animalMiniGameController = &miniGame;
        slot.livestockData = game_.livestockData;
        slot.picture = &picture;
        // The collider is on the picture but the controller is on another object under `logic`, so
        // the relay is what carries pointer events from one to the other.
        picture.gameObject().AddComponent<engine::PointerRelay>().target = &slot;
    }
}

}  // namespace furrow
