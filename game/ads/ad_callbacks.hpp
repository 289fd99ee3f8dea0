#pragma once

#include <functional>

#include "engine/lifetime.hpp"

namespace furrow {

// What the game hears about one ad it asked for. A provider calls these on the main
// thread, in a frame (never from inside the call that asked, never from another
// thread), and only while `owner` lives. Any of them may be empty.
struct AdCallbacks {
    engine::Lifetime::Watch owner;
    std::function<void()> loaded;  // ready to show
    std::function<void()> earned;  // a rewarded ad was watched to its end
    std::function<void()> closed;  // a full-screen ad went away, watched or not
    std::function<void()> failed;  // it could not be loaded
};

}  // namespace furrow
