/*
 * Reads the fishing entry of the content file into a FishingValues, turning the catch names into
 * catalogue records and checking the numbers key by key.
 */
#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"

namespace furrow {
namespace {

// The hook's travel runs from hookSize / 0.4 to 1 - hookSize / 0.4; past 0.2 the ends cross.
constexpr float kLargestHookSize = 0.2f;
// The least number of catches an entry may list; a longer list is still read whole into
// fishReaward.
constexpr std::size_t kFishChoices = 3;

}  // namespace

FishingValues ReadFishing(ContentEntry entry, const Catalogue& catalogue) {
    FishingValues fishing;
    const TextList catches =
        NamesFrom(entry, "fishReaward", kFishChoices, RulesFor(catalogue).item, "must list at least 3 catches");
    fishing.fishReaward = RecordsOf(catches, catalogue, &Catalogue::FindItem);
    fishing.timerMultiplicator = entry.Positive("timerMultiplicator");
    fishing.smoothMotion = entry.Positive("smoothMotion");
    fishing.hookSize = entry.Positive("hookSize");
    // At 0.2 both ends of the travel meet at 0.5; at 0.25 they would be 0.625 and 0.375, the start
    // past the end.
    if (fishing.hookSize > kLargestHookSize)
        entry.Fail("hookSize", "must be at most 0.2, or the hook has no room to move");
    fishing.hookPower = entry.Positive("hookPower");
    fishing.hookPullPower = entry.Positive("hookPullPower");
    fishing.hookGravityPower = entry.Positive("hookGravityPower");
    fishing.hookProgressDegradationPower = entry.Positive("hookProgressDegradationPower");
    fishing.fishPosition = entry.Fraction("fishPosition");
    fishing.hookPosition = entry.Fraction("hookPosition");
    entry.Done();
    return fishing;
}

}  // namespace furrow
