#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/rect.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace furrow {

class FishingRodController;
struct Item;

// The reeling game on its panel: a fish marker wanders along a vertical bar while the
// player keeps the hook marker on it by holding the reel button. While the fish is in
// the hook the catch progresses; outside it, it slips. A full bar lands one of the first
// three fish of `fishReaward` in the bag; an empty bar loses it. Positions are fractions
// of the bar, 0 at `bottomPivot` and 1 at `topPivot`. The fish and hook are not reset
// between games: each starts where the last one ended.
class FishingMiniGame : public engine::Component {
public:
    // The hook moves once a frame, not by scaled time.
    FishingMiniGame() { pausable = true; }

    static constexpr float kStartingProgress = 0.3f;
    static constexpr float kCatchWindow = 0.1f;  // the fish counts as hooked this close to the hook
    static constexpr int kRewardChoices = 3;     // only the first three catches are ever won

    std::vector<Item*> fishReaward;
    FishingRodController* fishingRodController = nullptr;
    // The markers and pivots are UI widgets on the bar; a marker is centred on the point
    // between the pivots' centres that its position gives.
    engine::GameObject* topPivot = nullptr;
    engine::GameObject* bottomPivot = nullptr;
    engine::GameObject* fish = nullptr;
    float fishPosition = 0;
    float fishDestination = 0;
    float fishTimer = 0;           // seconds until the fish picks a new destination
    float timerMultiplicator = 3;  // longest time between destination changes
    float fishSpeed = 0;           // velocity state of the fish's smoothing
    float smoothMotion = 1;        // smoothing time of the fish, in seconds
    engine::GameObject* hook = nullptr;
    float hookPosition = 0;
    float hookSize = 0.1f;  // the hook travels from hookSize / 0.4 to 1 - hookSize / 0.4
    float hookPower = 5;    // progress per second while the fish is in the hook
    float hookProgress = kStartingProgress;
    float hookPullVelocity = 0;                 // bar fractions per frame
    float hookPullPower = 0.01f;                // velocity gained per second while reeling
    float hookGravityPower = 0.005f;            // velocity lost per second
    float hookProgressDegradationPower = 0.1f;  // progress lost per second while the fish is out
    bool pause = false;
    bool klik = false;  // the reel button is held
    // Drawn from its bottom edge at `hookProgress` of its full height.
    engine::GameObject* progressBarContainer = nullptr;

    void Start() override;
    // Fish, then hook, then progress, unless paused.
    void Update() override;
    // The reel button's press and release.
    void Roll();
    void RollRelease();

private:
    void MoveFish(float dt);
    void MoveHook(float dt);
    void Progress(float dt);
    void ShowProgress();
    void PlaceOnBar(engine::GameObject& marker, float position) const;
    void Win();
    void Lose();

    engine::Rect fullProgressBar_;
};

}  // namespace furrow
