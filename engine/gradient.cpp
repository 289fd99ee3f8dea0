#include "engine/gradient.hpp"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return {};
    // Written so that a NaN takes the first key: no comparison with it holds, and the
    // search below must only ever run for a time strictly inside the keys.
    if (!(t > keys_.front().time)) return keys_.front().color;
    if (!(t < keys_.back().time)) return keys_.back().color;
    auto upper = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *upper;
    const Key& a = *(upper - 1);
    return Color::Lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
}

}  // namespace engine
