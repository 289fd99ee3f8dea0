/*
 * Earned names queue up as the keeper reports them, and each Update starts, times or hides the
 * front one.
 */
#include "game/ui/achievement_banner.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "game/core/progress_keeper.hpp"

namespace furrow {

void AchievementBanner::Start() {
    banner->SetActive(false);
    keeper->OnEarned.AddListener(lifetime(), [this](const std::string& name) { waiting_.push_back(name); });
}

void AchievementBanner::Update() {
    const bool held = scene().paused();
    if (!showing_ && !waiting_.empty()) {
        text->text = "Achievement: " + waiting_.front();
        waiting_.pop_front();
        left_ = shownSeconds;
        showing_ = true;
    }
    // Held time is not counted, so an interrupted banner returns with its remaining seconds.
    if (showing_ && !held) left_ -= engine().time.unscaledDeltaTime;
    if (showing_ && left_ <= 0) showing_ = false;
    banner->SetActive(showing_ && !held);
}

// The next Update sees no time left and hides the banner; a waiting one starts the Update after.
void AchievementBanner::Dismiss() { left_ = 0; }

}  // namespace furrow
