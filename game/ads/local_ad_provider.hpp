#pragma once

#include <array>
#include <functional>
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
    float loadDelay = 5;             // seconds from a request to a loaded ad
    bool failToLoad = false;         // every request fails, as with no ads to serve
    float rewardedSeconds = 15;      // length of a rewarded ad
    float interstitialSeconds = 5;   // length of an interstitial

    engine::Panel* bannerView = nullptr;            // the strip at the top; shown once a banner loads
    engine::Panel* rewardedScreen = nullptr;        // full-screen, while a rewarded ad runs
    engine::Label* rewardedCountdown = nullptr;     // its whole seconds left
    engine::Panel* interstitialScreen = nullptr;    // full-screen, while an interstitial runs
    engine::Label* interstitialCountdown = nullptr;

    void Initialize(std::function<void()> onComplete) override;
    void Load(AdFormat format, const std::string& adUnitId, AdCallbacks callbacks) override;
    void Show(AdFormat format) override;

    // Advances the loads and the running ad.
    void Update() override;
    // The close button of the running ad: it ends now, unearned.
    void CloseAd();

    // The full-screen ad on show, if any (for reports and tests).
    std::optional<AdFormat> showing() const { return showing_; }

private:
    enum class SlotState { Empty, Loading, Loaded };
    struct Slot {
        SlotState state = SlotState::Empty;
        float timeLeft = 0;
        AdCallbacks callbacks;
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
    void AdvanceLoad(Slot& slot, float dt);
    void StartShowing(AdFormat format, Slot& slot);
    void EndShowing(bool watchedToEnd);
    void PaintCountdown();
    engine::Panel* ScreenOf(AdFormat format) const;
    engine::Label* CountdownOf(AdFormat format) const;

    std::array<Slot, 3> slots_;
    std::function<void()> onInitialized_;
    std::optional<AdFormat> showing_;
    float showLeft_ = 0;
    AdCallbacks showingCallbacks_;
};

}  // namespace furrow
