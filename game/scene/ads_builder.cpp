/*
 * Builds the scene objects for advertising and wires them together: the ad script with its HUD
 * button and reward card, and a local ad service with a banner strip and two full-screen ads. The
 * script and the service are built apart and joined last, when the script gets the service as its
 * provider. The views are made once, start out of sight and are handed over as pointers. An object
 * tagged "Canvas" with a HudLayout, and an "Ads Icon" with a Button, must be in the scene
 * beforehand.
 */
#include "game/scene/ads_builder.hpp"

#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/ads/ad_script.hpp"
#include "game/ads/local_ad_provider.hpp"
#include "game/core/game_manager.hpp"
#include "game/scene/ads_values.hpp"
#include "game/ui/hud_layout.hpp"

namespace furrow {
namespace {

constexpr engine::Vec2 kRewardPanelShown{0, 0};
constexpr engine::Vec2 kRewardPanelHidden{0, -1080};  // above the top of any screen held sideways

}  // namespace

AdsBuilder::AdsBuilder(SceneKit& kit, const AdsValues& values) : kit_(kit), values_(values) {}

void AdsBuilder::Build() {
    BuildScript();
    BuildService();
    script_->provider = service_;
}

// The service draws over the whole game, as an ad shown by the phone would.
void AdsBuilder::BuildService() {
    auto& root = kit_.Panel("Ad Service", nullptr, kFullScreen, {0, 0, 0, 0});
    // Set before any ad screen is built, because AdScreen parents its panel to this object and
    // captures the pointer for the close button.
    service_ = &root.gameObject().AddComponent<LocalAdProvider>();
    service_->loadDelay = values_.loadDelay;
    service_->failToLoad = values_.failToLoad;
    service_->rewardedSeconds = values_.rewardedSeconds;
    service_->interstitialSeconds = values_.interstitialSeconds;

    auto& banner = kit_.Panel("Banner Ad", &root.gameObject(), kBannerSlot, {1, 1, 1, 1}, "ad/banner");
    banner.raycastTarget = true;  // it takes its strip: a press there does not reach the world
    kit_.Label("Banner Ad Text", &banner.gameObject(), {72, 4, 300, 56},
               "Seeds for three seasons at the General Store!", 18, engine::TextAlign::Center, kInk)
        .wrap = true;
    banner.gameObject().SetActive(false);
    service_->bannerView = &banner;
    // The service and the HUD layout hold the same panel, so code that replaces the banner has to
    // update both pointers.
    kit_.scene().FindWithTag("Canvas")->GetComponent<HudLayout>()->banner = &banner;

    service_->rewardedScreen = &AdScreen("Rewarded Ad", "ad/screen_rewarded", "building/general_store",
                                         "The General Store: seeds for three seasons, fresh goods and a bigger bag.",
                                         service_->rewardedCountdown);
    service_->interstitialScreen =
        &AdScreen("Interstitial Ad", "ad/screen_interstitial", "building/carpenter",
                  "The Carpenter: lumber, stone, a bigger house and more farmland.", service_->interstitialCountdown);
}

// Returns the screen and hands its count-down label back through `countdown`, a reference to one
// of the service's own pointers, so each call fills a different field. The name prefixes the
// children's names, which keeps the two screens' objects distinct.
engine::Panel& AdsBuilder::AdScreen(const std::string& name, const std::string& backdrop, const std::string& picture,
                                    const std::string& caption, engine::Label*& countdown) {
    auto& screen = kit_.Panel(name, &service_->gameObject(), kFullScreen, {1, 1, 1, 1}, backdrop);
    screen.raycastTarget = true;
    engine::GameObject* s = &screen.gameObject();
    // The picture and its line in the middle; the count-down and the close button in the
    // top-right corner, left of the page's own.
    auto& middle = kit_.Panel(name + " Middle", s, {240, 110, 800, 440}, {0, 0, 0, 0});
    AnchorAuthored(middle, {0.5f, 0.5f});
    // Picture and caption fill the 800 by 440 middle: 200 + 400 + 200 = 800 centres the picture,
    // and the caption ends at 360 + 80 = 440, the bottom edge.
    kit_.Icon(name + " Picture", &middle.gameObject(), {200, 0, 400, 340}, picture);
    kit_.Label(name + " Text", &middle.gameObject(), {0, 360, 800, 80}, caption, 30, engine::TextAlign::Center, kInk)
        .wrap = true;
    // Negative because these items are anchored to the right edge with {1, 0}. The close button
    // starts at `right`; the count-down icon starts at right - kSlot - 44 and its number 40
    // further on. The number is 40 wide and ends at right - kSlot + 36, so it stays clear of the
    // button as long as kSlot is at least 36.
    const float right = -(HudLayout::kPageCorner + HudLayout::kMargin);
    auto& countdownIcon =
        kit_.Icon(name + " Countdown Icon", s, {right - HudLayout::kSlot - 44, 20, 48, 48}, "ad/countdown");
    countdownIcon.anchor = {1, 0};
    countdown = &kit_.Label(name + " Countdown", s, {right - HudLayout::kSlot - 4, 12, 40, 64}, "", 30,
                            engine::TextAlign::Center, kPaper);
    countdown->anchor = {1, 0};
    countdown->shadow = true;
    auto& close = kit_.Button(name + " Close", s, {right, HudLayout::kMargin, HudLayout::kSlot, HudLayout::kSlot}, "",
                              "icon/close");
    close.anchor = {1, 0};
    // Copies the service pointer instead of capturing `this`, so a press does not depend on the
    // builder still existing.
    close.onClick.AddListener(service_->lifetime(), [service = service_] { service->CloseAd(); });
    s->SetActive(false);
    return screen;
}

void AdsBuilder::BuildScript() {
    script_ = &kit_.Object("Ads").AddComponent<AdScript>();
    script_->androidBannerId = values_.androidBannerId;
    script_->androidInterstitialId = values_.androidInterstitialId;
    script_->androidRewardedId = values_.androidRewardedId;
    script_->timeIntrestitialShow = values_.timeIntrestitialShow;
    script_->retryDelay = values_.retryDelay;
    script_->rewardMoney = values_.rewardMoney;
    script_->rewardItemList = values_.rewardItemList;

    engine::GameObject& hud = *kit_.scene().FindWithTag("Canvas");
    // Beside the money, which watching an ad pays into; the HUD keeps its place in the top row.
    auto& icon = *kit_.scene().Find("Ads Icon")->GetComponent<engine::Button>();
    icon.onClick.AddListener(script_->lifetime(), [script = script_] { script->RewardedAdShow(); });
    icon.gameObject().SetActive(false);
    script_->adsIcon = &icon.gameObject();
    BuildRewardPanel(hud);
}

// A full-screen veil with the reward card on it: while it is open nothing behind it
// takes a finger.
void AdsBuilder::BuildRewardPanel(engine::GameObject& hud) {
    auto& panel = kit_.Panel("Reward Panel", &hud, kFullScreen, {0.05f, 0.04f, 0.08f, 0.6f});
    panel.raycastTarget = true;
    script_->adsRewardPanel = &panel;
    script_->panelShownPosition = kRewardPanelShown;
    script_->panelHiddenPosition = kRewardPanelHidden;
    auto& card = kit_.Panel("Reward Card", &panel.gameObject(), {430, 150, 420, 400}, {1, 1, 1, 1}, "ad/reward_panel");
    AnchorAuthored(card, {0.5f, 0.5f});
    engine::GameObject* c = &card.gameObject();
    // Below the ribbon's bow, which takes the top quarter of the card.
    kit_.Label("Reward Title", c, {0, 104, 420, 40}, "Thanks for watching!", 28, engine::TextAlign::Center, kInk);
    script_->itemImage = &kit_.Icon("Reward Picture", c, {162, 148, 80, 80}, "");
    script_->sumText = &kit_.Label("Reward Count", c, {246, 184, 60, 44}, "", 32, engine::TextAlign::Left, kInk);
    script_->itemNameText = &kit_.Label("Reward Name", c, {0, 232, 420, 40}, "", 26, engine::TextAlign::Center, kInk);
    // The two buttons sit evenly on the 420-wide card: 64 of margin, 136 of button, a gap of 20,
    // 136 again and 64 left over.
    auto& collect = kit_.Button("Reward Collect", c, {64, 286, 136, 64}, "Collect");
    auto& discard = kit_.Button("Reward Discard", c, {220, 286, 136, 64}, "Discard");
    collect.onClick.AddListener(script_->lifetime(), [script = script_] { script->Collect(); });
    discard.onClick.AddListener(script_->lifetime(), [script = script_] { script->Discard(); });
    // Moved only now, after the card was laid out inside it. Unlike the ad screens, this panel
    // stays active and is hidden by its position, its zero alpha and its `interactable` flag, so
    // showing it means reversing all three; the script was given both positions above.
    panel.rect.x = kRewardPanelHidden.x;
    panel.rect.y = kRewardPanelHidden.y;
    panel.alpha = 0;
    panel.interactable = false;
}

}  // namespace furrow
