/*
 * Forwards each request on an ad to the service that holds its record, by id, and does nothing
 * once that service's lifetime has ended.
 */
#include "game/ads/local_ad.hpp"

#include "game/ads/local_ad_provider.hpp"

namespace furrow {

LocalAd::LocalAd(LocalAdProvider& service, std::uint64_t id)
    : service_(service), serviceAlive_(service.lifetime().watch()), id_(id) {}

LocalAd::~LocalAd() {
    if (!serviceAlive_.expired()) service_.Forget(id_);
}

void LocalAd::Load() {
    if (!serviceAlive_.expired()) service_.LoadAd(id_);
}

void LocalAd::Show() {
    if (!serviceAlive_.expired()) service_.ShowAd(id_);
}

}  // namespace furrow
