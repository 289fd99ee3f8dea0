#include "game/ui/hud_notice.hpp"

#include <string>

#include "engine/animator.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

struct Notice {
    const char* trigger;
    const char* message;
};

constexpr Notice kNotices[] = {
    {"BagFull", "Your bag is full: ship, store or drop something"},
    {"NotEnoughCash", "Not enough money: ship goods to earn more"},
};

}  // namespace

void HudNotice::Start() {
    const std::string quiet = "Notice Quiet";
    const int layer = animator->AddLayer(quiet);
    for (const Notice& notice : kNotices) {
        const std::string message = notice.message;
        // Held as long as the message shows, so a repeat while it is up adds nothing;
        // another notice replaces it at once.
        animator->AddState(layer, {notice.trigger,
                                   kShownSeconds,
                                   {},
                                   {{0, [this, message] { uIController->ShowMessage(message, kShownSeconds); }}},
                                   quiet});
        animator->AddTransition(layer, {"*", notice.trigger, notice.trigger, "", true});
    }
}

}  // namespace furrow
