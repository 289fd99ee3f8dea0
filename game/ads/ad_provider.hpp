#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/ad.hpp"
#include "game/ads/ad_callbacks.hpp"
#include "game/ads/ad_format.hpp"

namespace furrow {

// The advertising service the game talks to. A mobile SDK can stand behind it later;
// the default is the offline LocalAdProvider. Nothing about the player is collected.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    // Prepares the service; `onComplete` (may be empty) follows in a later frame.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A new ad of `format` for the ad unit `adUnitId`; a banner is the standard size at
    // the top of the screen.
    virtual std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& adUnitId, AdCallbacks callbacks) = 0;
};

}  // namespace furrow
