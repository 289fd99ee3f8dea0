#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime.hpp"

namespace engine {

// Multicast event. Listeners run in subscription order, once per subscription (so a
// double subscription runs twice). A listener is tied to its owner's Lifetime and is
// skipped and dropped once the owner is gone. Listeners added while the event fires
// run from the next firing on.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(const Lifetime& owner, Fn fn) {
        DropDeadListeners();
        listeners_.push_back(std::make_shared<Listener>(Listener{owner.watch(), std::move(fn)}));
    }

    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) {
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            // Hold the listener and its owner while it runs: it may clear this event.
            std::shared_ptr<Listener> listener = listeners_[i];
            if (auto owner = listener->owner.lock()) listener->fn(args...);
        }
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& l : listeners_) n += l->owner.expired() ? 0 : 1;
        return n;
    }

private:
    struct Listener {
        Lifetime::Watch owner;
        Fn fn;
    };

    void DropDeadListeners() {
        std::erase_if(listeners_, [](const auto& l) { return l->owner.expired(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
