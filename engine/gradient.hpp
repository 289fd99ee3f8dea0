#pragma once

#include <vector>

#include "engine/color.hpp"

namespace engine {

// Colour keys over 0..1, blended linearly; outside the keys the nearest key's colour.
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
