/*
 * Turns the advertising section of the content file into an AdsValues, reading each setting by its
 * key and swapping the reward names for tool records of the catalogue.
 */
#include <vector>

#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"

namespace furrow {
namespace {

// The reward list names tools of the catalogue; an empty one would leave nothing to offer.
std::vector<Tools*> RewardTools(ContentEntry& entry, const Catalogue& catalogue) {
    const TextList names =
        NamesFrom(entry, "rewardItemList", 1, RulesFor(catalogue).tool, "must be a list of at least one tool name");
    // NamesFrom has already refused a name without a tool, so FindTool yields a record for each
    // one here.
    return RecordsOf(names, catalogue, &Catalogue::FindTool);
}

}  // namespace

AdsValues ReadAds(ContentEntry entry, const Catalogue& catalogue) {
    AdsValues ads;
    ads.androidBannerId = entry.String("androidBannerId");
    ads.androidInterstitialId = entry.String("androidInterstitialId");
    ads.androidRewardedId = entry.String("androidRewardedId");
    ads.timeIntrestitialShow = entry.Positive("timeIntrestitialShow");
    ads.retryDelay = entry.Positive("retryDelay");
    ads.rewardMoney = entry.Int("rewardMoney", 0);
    ads.rewardItemList = RewardTools(entry, catalogue);
    ContentEntry local = entry.Child("localProvider");
    ads.loadDelay = local.Positive("loadDelay");
    ads.failToLoad = local.Bool("failToLoad");
    ads.rewardedSeconds = local.Positive("rewardedSeconds");
    ads.interstitialSeconds = local.Positive("interstitialSeconds");
    // The nested entry is closed on its own, after its last field is read; the section's own Done
    // follows.
    local.Done();
    entry.Done();
    return ads;
}

}  // namespace furrow
