#pragma once

namespace furrow {

// One ad asked of the provider: a banner, an interstitial or a rewarded ad. What becomes
// of it arrives through the callbacks it was created with; dropping it drops them.
class Ad {
public:
    virtual ~Ad() = default;

    // Loads it with a plain request (no targeting, no extras).
    virtual void Load() = 0;
    // Shows it once it has loaded (a banner at the top, the others over the whole
    // screen, used up by being shown); nothing before.
    virtual void Show() = 0;
};

}  // namespace furrow
