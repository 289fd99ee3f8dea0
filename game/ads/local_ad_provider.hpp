#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "game/ads/ad_provider.hpp"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace furrow {

// The offline ad service: it serves the game's own house ads with no network at all.
// An ad "loads" after `loadDelay` seconds (or fails to, when `failToLoad` is set); a
// full-screen ad runs a count-down the player can sit through or close early, and a
// rewarded one earns its reward only when the count-down ends. Every callback is made
// from this component's frame tick or from its close button, so on the main thread.
class LocalAdProvider : public engine::Component, public AdProvider {
public:
    float loadDelay = 5;            // seconds from a request to a loaded ad
    bool failToLoad = false;        // every request fails, as with no ads to serve
    float rewardedSeconds = 15;     // length of a rewarded ad
    float interstitialSeconds = 5;  // length of an interstitial

    engine::Panel* bannerView = nullptr;          // the strip at the top; shown once a banner is
    engine::Panel* rewardedScreen = nullptr;      // full-screen, while a rewarded ad runs
    engine::Label* rewardedCountdown = nullptr;   // its whole seconds left
    engine::Panel* interstitialScreen = nullptr;  // full-screen, while an interstitial runs
    engine::Label* interstitialCountdown = nullptr;

    void Initialize(std::function<void()> onComplete) override;
    // The house ads serve every ad unit alike, so the id picks nothing here.
    std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& adUnitId, AdCallbacks callbacks) override;

    // Advances the loads and the running ad.
    void Update() override;
    // The close button of the running ad: it ends now, unearned.
    void CloseAd();

    // The full-screen ad on show, if any (for reports and tests).
    std::optional<AdFormat> showing() const { return showing_; }

    // What LocalAd asks on behalf of the ad `id`.
    void LoadAd(std::uint64_t id);
    void ShowAd(std::uint64_t id);
    void Forget(std::uint64_t id);

private:
    enum class State { Idle, Loading, Loaded };
    struct Record {
        AdFormat format;
        AdCallbacks callbacks;
        State state = State::Idle;
        float timeLeft = 0;
    };

    void AdvanceLoads(float dt);
    void StartShowing(Record& ad);
    void EndShowing(bool watchedToEnd);
    void PaintCountdown();
    engine::Panel* ScreenOf(AdFormat format) const;
    engine::Label* CountdownOf(AdFormat format) const;

    std::map<std::uint64_t, Record> ads_;
    std::uint64_t nextId_ = 1;
    std::function<void()> onInitialized_;
    std::optional<AdFormat> showing_;
    float showLeft_ = 0;
    AdCallbacks showingCallbacks_;  // the ad on show goes on even if its handle is dropped
};

}  // namespace furrow
