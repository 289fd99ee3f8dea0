/*
 * Keeps a record per ad, moved from Idle through Loading to Loaded by the frame tick, and runs at
 * most one full-screen ad at a time. Requests only change records or screens; the loaded, failed,
 * earned and closed callbacks come later from Update or CloseAd. The running ad lives in its own
 * fields with copied callbacks, so it no longer needs its record.
 */
#include "game/ads/local_ad_provider.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/ads/local_ad.hpp"

namespace furrow {
namespace {

// Calls `fn` while its owner lives. Callers pass copies: a callback may drop or replace
// the very ad it belongs to, and with it the stored callbacks.
void Deliver(const engine::Lifetime::Watch& owner, const std::function<void()>& fn) {
    if (auto alive = owner.lock(); alive && fn) fn();
}

}  // namespace

void LocalAdProvider::Initialize(std::function<void()> onComplete) { onInitialized_ = std::move(onComplete); }

std::unique_ptr<Ad> LocalAdProvider::CreateAd(AdFormat format, const std::string&, AdCallbacks callbacks) {
    const std::uint64_t id = nextId_++;
    // The record starts Idle, so the ad cannot be shown until LoadAd has been called and the delay
    // has run out.
    ads_.emplace(id, Record{format, std::move(callbacks)});
    return std::make_unique<LocalAd>(*this, id);
}

void LocalAdProvider::LoadAd(std::uint64_t id) {
    if (auto found = ads_.find(id); found != ads_.end()) {
        found->second.state = State::Loading;
        found->second.timeLeft = loadDelay;
    }
}

void LocalAdProvider::ShowAd(std::uint64_t id) {
    auto found = ads_.find(id);
    // A full-screen ad goes back to Idle when shown, so it needs another load before it can be
    // shown again; a banner stays Loaded.
    if (found == ads_.end() || found->second.state != State::Loaded) return;
    Record& ad = found->second;
    if (ad.format == AdFormat::Banner) {
        bannerView->gameObject().SetActive(true);
        return;
    }
    // While another ad runs the request is dropped, but this ad stays Loaded and can be shown
    // later.
    if (!showing_) StartShowing(ad);
}

void LocalAdProvider::Forget(std::uint64_t id) { ads_.erase(id); }

void LocalAdProvider::Update() {
    // Emptied before the call, so it runs once and the callback may itself call Initialize again.
    if (onInitialized_) std::exchange(onInitialized_, {})();
    const float dt = engine().time.unscaledDeltaTime;
    AdvanceLoads(dt);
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

// Callbacks may create and drop ads, so the ads due are looked up one by one.
void LocalAdProvider::AdvanceLoads(float dt) {
    std::vector<std::uint64_t> loading;
    for (auto& [id, ad] : ads_)
        if (ad.state == State::Loading) loading.push_back(id);
    // An ad whose load starts inside one of these callbacks, unless already listed, first counts
    // down in the next frame.
    for (std::uint64_t id : loading) {
        auto found = ads_.find(id);
        if (found == ads_.end() || found->second.state != State::Loading) continue;
        Record& ad = found->second;
        ad.timeLeft -= dt;
        if (ad.timeLeft > 0) continue;
        // The state is set before the callback, because a loaded callback may call Show at once,
        // and ShowAd accepts only a Loaded ad.
        ad.state = failToLoad ? State::Idle : State::Loaded;
        const AdCallbacks callbacks = ad.callbacks;
        Deliver(callbacks.owner, failToLoad ? callbacks.failed : callbacks.loaded);
    }
}

// A full-screen ad is used up by showing it.
void LocalAdProvider::StartShowing(Record& ad) {
    showing_ = ad.format;
    showLeft_ = ad.format == AdFormat::Rewarded ? rewardedSeconds : interstitialSeconds;
    showingCallbacks_ = ad.callbacks;
    ad.state = State::Idle;
    ScreenOf(ad.format)->gameObject().SetActive(true);
    PaintCountdown();
}

void LocalAdProvider::EndShowing(bool watchedToEnd) {
    // The running ad is cleared before any callback, so a callback may start another ad without
    // being refused or having its state wiped afterwards.
    const AdFormat format = *std::exchange(showing_, std::nullopt);
    const AdCallbacks callbacks = std::exchange(showingCallbacks_, {});
    ScreenOf(format)->gameObject().SetActive(false);
    // Earned comes before closed: AdScript's closed callback loads a fresh ad unless earned has
    // already set its flag.
    if (watchedToEnd && format == AdFormat::Rewarded) Deliver(callbacks.owner, callbacks.earned);
    Deliver(callbacks.owner, callbacks.closed);
}

void LocalAdProvider::PaintCountdown() {
    // Rounded up, so 14.2 seconds left reads 15 and the last fraction of a second reads 1, not 0.
    CountdownOf(*showing_)->text = std::to_string(static_cast<int>(std::ceil(showLeft_)));
}

engine::Panel* LocalAdProvider::ScreenOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedScreen : interstitialScreen;
}

engine::Label* LocalAdProvider::CountdownOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedCountdown : interstitialCountdown;
}

}  // namespace furrow
