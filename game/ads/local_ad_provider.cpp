#include "game/ads/local_ad_provider.hpp"

#include <cmath>
#include <utility>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace furrow {
namespace {

// Calls `fn` while its owner lives. Callers pass copies: a callback may replace the
// very ad it belongs to, and with it the stored callbacks.
void Deliver(const engine::Lifetime::Watch& owner, const std::function<void()>& fn) {
    if (auto alive = owner.lock(); alive && fn) fn();
}

}  // namespace

void LocalAdProvider::Initialize(std::function<void()> onComplete) { onInitialized_ = std::move(onComplete); }

// The house ads serve every ad unit alike, so the id picks nothing here.
void LocalAdProvider::Load(AdFormat format, const std::string&, AdCallbacks callbacks) {
    SlotOf(format) = {SlotState::Loading, loadDelay, std::move(callbacks)};
}

void LocalAdProvider::Show(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.state != SlotState::Loaded) return;
    if (format == AdFormat::Banner) {
        bannerView->gameObject().SetActive(true);
        return;
    }
    if (!showing_) StartShowing(format, slot);
}

void LocalAdProvider::Update() {
    if (onInitialized_) std::exchange(onInitialized_, {})();
    const float dt = engine().time.unscaledDeltaTime;
    for (Slot& slot : slots_) AdvanceLoad(slot, dt);
    if (!showing_) return;
    showLeft_ -= dt;
    if (showLeft_ <= 0) {
        EndShowing(true);
        return;
    }
    PaintCountdown();
}

void LocalAdProvider::CloseAd() {
    if (showing_) EndShowing(false);
}

void LocalAdProvider::AdvanceLoad(Slot& slot, float dt) {
    if (slot.state != SlotState::Loading) return;
    slot.timeLeft -= dt;
    if (slot.timeLeft > 0) return;
    slot.state = failToLoad ? SlotState::Empty : SlotState::Loaded;
    const AdCallbacks callbacks = slot.callbacks;
    Deliver(callbacks.owner, failToLoad ? callbacks.failed : callbacks.loaded);
}

// A full-screen ad is used up by showing it: its callbacks go with it to the screen.
void LocalAdProvider::StartShowing(AdFormat format, Slot& slot) {
    showing_ = format;
    showLeft_ = format == AdFormat::Rewarded ? rewardedSeconds : interstitialSeconds;
    showingCallbacks_ = std::exchange(slot, {}).callbacks;
    ScreenOf(format)->gameObject().SetActive(true);
    PaintCountdown();
}

void LocalAdProvider::EndShowing(bool watchedToEnd) {
    const AdFormat format = *std::exchange(showing_, std::nullopt);
    const AdCallbacks callbacks = std::exchange(showingCallbacks_, {});
    ScreenOf(format)->gameObject().SetActive(false);
    if (watchedToEnd && format == AdFormat::Rewarded) Deliver(callbacks.owner, callbacks.earned);
    Deliver(callbacks.owner, callbacks.closed);
}

void LocalAdProvider::PaintCountdown() {
    CountdownOf(*showing_)->text = std::to_string(static_cast<int>(std::ceil(showLeft_)));
}

engine::Panel* LocalAdProvider::ScreenOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedScreen : interstitialScreen;
}

engine::Label* LocalAdProvider::CountdownOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedCountdown : interstitialCountdown;
}

}  // namespace furrow
