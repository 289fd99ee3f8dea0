#pragma once

#include "engine/rect.hpp"
#include "game/scene/scene_kit.hpp"

namespace engine {
class GameObject;
class Label;
class Panel;
}  // namespace engine

namespace furrow {

class AdScript;
class LocalAdProvider;
struct AdsValues;

// Builds advertising: the offline house-ad service with its banner and full-screen ad
// screens (over everything else), and on the HUD the control that starts a rewarded ad
// and the reward panel.
class AdsBuilder {
public:
    // Where the banner sits: the standard banner size, centred at the top. The HUD keeps
    // the clock, the help button and the money out of this strip.
    static constexpr engine::Rect kBannerSlot{400, 0, 384, 64};  // HudLayout places it

    AdsBuilder(SceneKit& kit, const AdsValues& values);

    void Build();

private:
    void BuildService();
    engine::Panel& AdScreen(const std::string& name, const std::string& backdrop, const std::string& picture,
                            const std::string& caption, engine::Label*& countdown);
    void BuildScript();
    void BuildRewardPanel(engine::GameObject& hud);

    SceneKit& kit_;
    const AdsValues& values_;
    LocalAdProvider* service_ = nullptr;
    AdScript* script_ = nullptr;
};

}  // namespace furrow
