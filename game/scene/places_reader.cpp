/*
 * Reads the content's places in two passes: the first collects names, the second reads each record
 * and checks its links against them. A place can therefore name one that comes later in the list.
 */
#include "game/scene/content_sections.hpp"
#include "game/scene/record_list.hpp"

namespace furrow {
namespace {

// The names the list gives its places, read ahead so that a place may be reached from
// one listed after it.
TextList NamesListed(const nlohmann::json& list) {
    // Skips malformed elements without an error: an object named "farm" followed by the number 3
    // yields just "farm".
    TextList names;
    if (!list.is_array()) return names;
    for (const nlohmann::json& element : list)
        if (element.is_object() && element.contains("name") && element["name"].is_string())
            names.push_back(element["name"].get<std::string>());
    return names;
}

// A room's background, by hue, saturation and value.
engine::Color Tint(ContentEntry& entry) {
    // Reading into locals fixes the order of the reads, which function arguments would not.
    ContentEntry tint = entry.Child("tint");
    const float hue = tint.Fraction("hue");
    const float saturation = tint.Fraction("saturation");
    const float value = tint.Fraction("value");
    tint.Done();
    return engine::Color::FromHSV(hue, saturation, value);
}

}  // namespace

std::vector<Place> ReadPlaces(ContentEntry& root, const std::string& file) {
    const TextList names = root.Has("places") ? NamesListed(root.Take("places")) : TextList{};
    std::vector<Place> places;
    RecordList(root, file, "places").ForEach([&](ContentEntry& entry, const std::string& name) {
        Place place;
        place.name = name;
        place.displayName = entry.NonEmptyString("displayName");
        place.from = entry.WordList("from", entry.Length("from"), names);
        for (std::size_t i = 0; i < place.from.size(); ++i)
            if (place.from[i] == name) entry.FailAt("from", i, "a place is not reached from itself");
        // An absent flag counts as false; one that is present must be a valid Bool. The tint is
        // read only for indoor places.
        place.firstVisit = entry.Has("firstVisit") && entry.Bool("firstVisit");
        place.indoor = entry.Has("indoor") && entry.Bool("indoor");
        if (place.indoor) place.tint = Tint(entry);
        places.push_back(std::move(place));
    });
    return places;
}

}  // namespace furrow
