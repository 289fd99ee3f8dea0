#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "game/ui/place.hpp"

namespace furrow {

// Every location of the world, in the content file's order (the farm first, the places
// farther from it later). The scene's builders give each place its root as they lay it
// out; fades, the forage and the driver's report look places up here.
class PlaceTable : public engine::Component {
public:
    std::vector<Place> places;

    // The place of this exact name, or null.
    Place* Find(const std::string& name);
    const Place* Find(const std::string& name) const;
    // The place whose contents are shown, or null. The farm may stay shown under a place
    // farther on, so the one latest in the list wins.
    const Place* Shown() const;
};

}  // namespace furrow
