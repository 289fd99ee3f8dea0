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
    if (banner->activeSelf()) {
        left_ -= engine().time.unscaledDeltaTime;
        if (left_ <= 0) banner->SetActive(false);
        return;
    }
    if (waiting_.empty()) return;
    text->text = "Achievement: " + waiting_.front();
    waiting_.pop_front();
    left_ = shownSeconds;
    banner->SetActive(true);
}

void AchievementBanner::Dismiss() { left_ = 0; }

}  // namespace furrow
