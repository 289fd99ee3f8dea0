#include "game/ads/ad_script.hpp"

#include <string>
#include <utility>

#include "engine/debug_log.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/saturating_add.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/ads/ad.hpp"
#include "game/ads/ad_callbacks.hpp"
#include "game/ads/ad_provider.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_instance.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/tools.hpp"

namespace furrow {

engine::InstanceRef<AdScript> AdScript::buat;

// The wait for the next offer is game time; an earned reward opens its panel after a pause.
AdScript::AdScript() { pausable = true; }
AdScript::~AdScript() = default;

AdScript* AdScript::Buat() { return SceneInstance(buat); }

void AdScript::Start() {
    provider->Initialize({});
    RequestBanner();
    timeIncrement = timeIntrestitialShow;
}

void AdScript::Update() {
    if (!intrestitialReady) {
        timeIncrement -= engine().time.deltaTime;
        if (timeIncrement <= 0) {
            CreateAndLoadRewardedAd();
            intrestitialReady = true;
            timeIncrement = timeIntrestitialShow;
        }
    }
    if (reward) {
        Contoh();
        // The money is already the player's: keep it even if the reward is discarded.
        GameManager::Buat()->Saving();
    }
}

void AdScript::RequestBanner() {
    AdCallbacks banner;
    banner.owner = lifetime().watch();
    banner.loaded = [this] { bannerView->Show(); };
    bannerView = provider->CreateAd(AdFormat::Banner, androidBannerId, std::move(banner));
    bannerView->Load();
}

void AdScript::CreateAndLoadRewardedAd() {
    rewardedAd = provider->CreateAd(AdFormat::Rewarded, androidRewardedId, RewardedCallbacks());
    rewardedAd->Load();
    engine().log.Log("Load");
}

AdCallbacks AdScript::RewardedCallbacks() {
    AdCallbacks ad;
    ad.owner = lifetime().watch();
    ad.loaded = [this] { adsIcon->SetActive(true); };
    ad.earned = [this] {
        GameManager& game = *GameManager::Buat();
        game.money = engine::SaturatingAdd(game.money, rewardMoney);
        reward = true;
        earned_ = true;
    };
    // Closed before its end: nothing earned, and a fresh ad brings the offer back.
    ad.closed = [this] {
        if (!earned_) CreateAndLoadRewardedAd();
    };
    // Nothing to show: the waiting time runs again, shortened to the retry delay.
    ad.failed = [this] {
        intrestitialReady = false;
        timeIncrement = retryDelay;
    };
    return ad;
}

void AdScript::RewardedAdShow() {
    earned_ = false;
    if (rewardedAd) rewardedAd->Show();
    adsIcon->SetActive(false);
}

void AdScript::Contoh() {
    PlacePanel(true);
    engine::Random& random = engine().random;
    randomItemReward = random.Range(0, static_cast<int>(rewardItemList.size()));
    randomSumReward = random.Range(1, 3);
    rewardItem = rewardItemList[static_cast<std::size_t>(randomItemReward)];
    itemImage->sprite = rewardItem->Icon;
    itemNameText->text = rewardItem->name;
    sumText->text = std::to_string(randomSumReward);
    reward = false;
}

// A seed bag adds to the slot of the same seeds, a tool the bag already holds adds
// nothing, anything else takes the first empty tool slot; a full bag keeps the panel
// open so that the player may still discard.
void AdScript::Collect() {
    if (!rewardItem) return;
    GameManager& game = *GameManager::Buat();
    if (game.bagData->AddTool(*rewardItem, randomSumReward)) {
        rewardItem = nullptr;
        game.PlaySound(game.equipSound);
        game.OnUiUpdate.Invoke();
        intrestitialReady = false;
        PlacePanel(false);
    }
    game.Saving();
}

void AdScript::Discard() {
    PlacePanel(false);
    intrestitialReady = false;
}

void AdScript::RequestInterstitial() {
    AdCallbacks ad;
    ad.owner = lifetime().watch();
    ad.loaded = [this] { interstitial->Show(); };
    interstitial = provider->CreateAd(AdFormat::Interstitial, androidInterstitialId, std::move(ad));
    interstitial->Load();
}

bool AdScript::rewardPanelOpen() const { return adsRewardPanel->interactable; }

void AdScript::PlacePanel(bool open) {
    const engine::Vec2 at = open ? panelShownPosition : panelHiddenPosition;
    adsRewardPanel->rect.x = at.x;
    adsRewardPanel->rect.y = at.y;
    adsRewardPanel->alpha = open ? 1 : 0;
    adsRewardPanel->interactable = open;
}

}  // namespace furrow
