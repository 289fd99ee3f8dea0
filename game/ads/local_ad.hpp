#pragma once

#include <cstdint>

#include "engine/lifetime.hpp"
#include "game/ads/ad.hpp"

namespace furrow {

class LocalAdProvider;

// An ad of the offline service: a handle on the record the service keeps and advances.
class LocalAd : public Ad {
public:
    LocalAd(LocalAdProvider& service, std::uint64_t id);
    LocalAd(const LocalAd&) = delete;
    LocalAd& operator=(const LocalAd&) = delete;
    ~LocalAd() override;

    void Load() override;
    void Show() override;

private:
    LocalAdProvider& service_;
    engine::Lifetime::Watch serviceAlive_;  // the service may be torn down first
    std::uint64_t id_;
};

}  // namespace furrow
