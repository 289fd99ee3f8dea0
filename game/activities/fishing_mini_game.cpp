#include "game/activities/fishing_mini_game.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/smooth_damp.hpp"
#include "engine/ui/ui_element.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"

namespace furrow {
namespace {

engine::Rect& RectOf(engine::GameObject& object) { return object.GetComponent<engine::UIElement>()->rect; }

float CentreY(engine::GameObject& object) { return RectOf(object).Center().y; }

}  // namespace

void FishingMiniGame::Start() { fullProgressBar_ = RectOf(*progressBarContainer); }

void FishingMiniGame::Update() {
    if (pause) return;
    const float dt = engine().time.deltaTime;
    MoveFish(dt);
    MoveHook(dt);
    Progress(dt);
}

void FishingMiniGame::Roll() { klik = true; }

void FishingMiniGame::RollRelease() { klik = false; }

void FishingMiniGame::MoveFish(float dt) {
    fishTimer -= dt;
    if (fishTimer < 0) {
        engine::Random& random = engine().random;
        fishTimer = random.Value() * timerMultiplicator;
        fishDestination = random.Value();
    }
    fishPosition = engine::SmoothDamp(fishPosition, fishDestination, fishSpeed, smoothMotion, dt);
    PlaceOnBar(*fish, fishPosition);
}

// The velocity is added whole each frame, so the hook is heavy: a long pull must be worn
// down before it sinks again. The ends of the bar stop it, though: a hook resting on an
// end that kept its speed would stay pinned there, against the pull or out of its weight's
// reach, until that was worn down, and a player a moment late would swing from end to end
// through the fish, neither landing nor losing it for minutes.
void FishingMiniGame::MoveHook(float dt) {
    const float start = hookPosition;
    if (klik && start < 0.8f) hookPullVelocity += hookPullPower * dt;
    if (start > 0.2f) hookPullVelocity -= hookGravityPower * dt;
    const float reach = hookSize / 0.4f;
    const float free = start + hookPullVelocity;
    hookPosition = std::clamp(free, reach, 1 - reach);
    if (hookPosition != free) hookPullVelocity = 0;
    PlaceOnBar(*hook, hookPosition);
}

void FishingMiniGame::Progress(float dt) {
    ShowProgress();
    const bool inHook = fishPosition > hookPosition - kCatchWindow && fishPosition < hookPosition + kCatchWindow;
    hookProgress += inHook ? hookPower * dt : -hookProgressDegradationPower * dt;
    if (hookProgress >= 1) Win();
    hookProgress = std::clamp(hookProgress, 0.0f, 1.0f);
    if (hookProgress <= 0) Lose();
}

void FishingMiniGame::ShowProgress() {
    engine::Rect& bar = RectOf(*progressBarContainer);
    bar.h = fullProgressBar_.h * hookProgress;
    bar.y = fullProgressBar_.y + fullProgressBar_.h - bar.h;
}

void FishingMiniGame::PlaceOnBar(engine::GameObject& marker, float position) const {
    const float bottom = CentreY(*bottomPivot);
    const float y = bottom + (CentreY(*topPivot) - bottom) * std::clamp(position, 0.0f, 1.0f);
    engine::Rect& rect = RectOf(marker);
    rect.y = y - rect.h * 0.5f;
}

// A catch plays no sound and flies to no icon: the bag simply shows it as the panel closes.
void FishingMiniGame::Win() {
    pause = true;
    GameManager& game = *GameManager::Buat();
    Item& caught = *fishReaward[static_cast<std::size_t>(engine().random.Range(0, kRewardChoices))];
    // A full bag loses the fish with the usual notice.
    if (game.bagData->AddItem(caught)) game.OnGathered.Invoke(caught);
    game.Buzz();
    engine().log.Log("YOU CAUGHT THE FISH!!!");
    game.Saving();
    fishingRodController->Back();
    game.OnUiUpdate.Invoke();
}

void FishingMiniGame::Lose() {
    pause = true;
    fishingRodController->Back();
    engine().log.Log("YOU LOSE");
    GameManager::Buat()->Saving();
}

}  // namespace furrow
