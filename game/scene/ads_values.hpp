#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

struct Tools;

// The advertising settings: ad unit ids, the rhythm of the offers, the rewards, and how
// the offline house-ad service behaves.
struct AdsValues {
    std::string androidBannerId;
    std::string androidInterstitialId;
    std::string androidRewardedId;
    float timeIntrestitialShow = 60;  // seconds between offers
    float retryDelay = 5;             // seconds before a failed load is tried again
    std::int32_t rewardMoney = 150;
    std::vector<Tools*> rewardItemList;  // catalogue records, at least one
    // The offline service
    float loadDelay = 5;
    bool failToLoad = false;
    float rewardedSeconds = 15;
    float interstitialSeconds = 5;
};

}  // namespace furrow
