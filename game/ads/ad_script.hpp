#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/instance_ref.hpp"
#include "engine/vec2.hpp"

namespace engine {
class GameObject;
class Icon;
class Label;
class Panel;
}  // namespace engine

namespace furrow {

class Ad;
class AdProvider;
struct AdCallbacks;
struct Tools;

// The game's side of advertising: a banner at the top for the whole game, and every so
// often a rewarded ad on offer. Watching one to its end pays `rewardMoney` at once and
// opens the reward panel with a random tool or seed bag of 1 or 2, which the player
// collects into the bag or discards; then the waiting time starts again. An ad closed
// early earns nothing and a fresh one is loaded, so the offer comes back; a failed load
// is tried again after `retryDelay`.
class AdScript : public engine::Component {
public:
    AdProvider* provider = nullptr;
    std::unique_ptr<Ad> bannerView;    // the banner
    std::unique_ptr<Ad> interstitial;  // the last interstitial asked for
    std::unique_ptr<Ad> rewardedAd;    // the last rewarded ad asked for
    std::string androidBannerId;
    std::string androidInterstitialId;
    std::string androidRewardedId;
    engine::Icon* itemImage = nullptr;      // the offered reward's picture
    engine::Label* sumText = nullptr;       // its amount
    engine::Label* itemNameText = nullptr;  // its name
    engine::GameObject* adsIcon = nullptr;  // starts the rewarded ad; shown once one has loaded
    engine::Panel* adsRewardPanel = nullptr;
    std::vector<Tools*> rewardItemList;  // at least one
    Tools* rewardItem = nullptr;         // the reward on offer
    bool intrestitialReady = false;      // a rewarded ad is requested; the waiting time is stopped
    float timeIntrestitialShow = 60;     // seconds of waiting before a rewarded ad is requested
    float timeIncrement = 0;             // seconds left of the waiting time
    std::int32_t randomItemReward = 0;
    std::int32_t randomSumReward = 0;  // 1 or 2
    bool reward = false;               // earned, and the panel has not opened yet
    std::int32_t rewardMoney = 150;
    float retryDelay = 5;              // seconds before a failed load is tried again
    engine::Vec2 panelShownPosition;   // where the reward panel sits while open
    engine::Vec2 panelHiddenPosition;  // ... and while closed, off the screen

    AdScript();
    ~AdScript() override;

    static engine::InstanceRef<AdScript> buat;
    // The live AdScript of the running scene, or null when there is none.
    static AdScript* Buat();

    void Start() override;
    void Update() override;

    // Bound to the ads icon, the panel's two buttons and whatever asks for an interstitial.
    void RewardedAdShow();
    void Collect();
    void Discard();
    void RequestInterstitial();

    bool rewardPanelOpen() const;

private:
    void RequestBanner();
    void CreateAndLoadRewardedAd();
    void Contoh();
    void PlacePanel(bool open);
    AdCallbacks RewardedCallbacks();

    bool earned_ = false;  // the ad on show paid out
};

}  // namespace furrow
