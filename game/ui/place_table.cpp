/*
 * Searches one list of places, by exact name from the front or by visibility from the back. The
 * pointers returned lead into the vector, so adding or removing places can invalidate them.
 */
#include "game/ui/place_table.hpp"

#include <algorithm>

#include "engine/game_object.hpp"

namespace furrow {
namespace {

// Serves both Find overloads: a const list yields a const pointer. `front()` is only named for its
// type, never run, so an empty list is fine.
template <class Places>
auto Named(Places& places, const std::string& name) -> decltype(&places.front()) {
    auto found = std::find_if(places.begin(), places.end(), [&](const Place& place) { return place.name == name; });
    return found == places.end() ? nullptr : &*found;
}

}  // namespace

Place* PlaceTable::Find(const std::string& name) { return Named(places, name); }

const Place* PlaceTable::Find(const std::string& name) const { return Named(places, name); }

const Place* PlaceTable::Shown() const {
    auto shown = std::find_if(places.rbegin(), places.rend(),
                              [](const Place& place) { return place.root && place.root->activeInHierarchy(); });
    return shown == places.rend() ? nullptr : &*shown;
}

}  // namespace furrow
