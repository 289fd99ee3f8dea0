#pragma once

#include <functional>
#include <string>

#include "game/ads/ad_callbacks.hpp"
#include "game/ads/ad_format.hpp"

namespace furrow {

// The advertising service the game talks to. A mobile SDK can stand behind it later;
// the default is the offline LocalAdProvider. Requests are plain (no targeting, no
// extras) and nothing about the player is collected.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    // Prepares the service; `onComplete` (may be empty) follows in a later frame.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Loads an ad of `format` for `adUnitId`, replacing the one of that format held so
    // far; a banner is the standard size at the top of the screen.
    virtual void Load(AdFormat format, const std::string& adUnitId, AdCallbacks callbacks) = 0;
    // Shows the loaded ad of `format`; a full-screen ad is used up by being shown.
    // Nothing happens when none is loaded.
    virtual void Show(AdFormat format) = 0;
};

}  // namespace furrow
