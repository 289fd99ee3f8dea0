#pragma once

namespace furrow {

// The kinds of advertisement the game shows.
enum class AdFormat {
    Banner,        // a strip at the top of the screen for the whole game
    Interstitial,  // a full-screen ad between moments of play
    Rewarded,      // a full-screen ad that pays the player for watching it to the end
};

}  // namespace furrow
