/*
 * Tracks one press-and-slide gesture from Begin, which notes the tool and holds the save writer,
 * to End, which releases it. In between, Works admits further plots and Refused gathers their
 * reasons into one line.
 */
#include "game/farming/farm_drag.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/save_file_writer.hpp"

namespace furrow {
namespace {

SaveFileWriter* Writer() { return GameManager::Buat()->GetComponent<SaveFileWriter>(); }

std::string Joined(const std::vector<std::string>& reasons) {
    std::string line;
    for (const std::string& reason : reasons) line += (line.empty() ? "" : "; ") + reason;
    return line;
}

}  // namespace

void FarmDrag::Begin(DirtController& plot) {
    // A drag still open is ended first, so its Hold is paired with a Release before the next Hold.
    if (active_) End();
    active_ = true;
    tool_ = GameManager::Buat()->toolEquip;
    // The pressed plot counts as worked already, so sliding back onto it does nothing.
    worked_ = {&plot};
    reasons_.clear();
    if (SaveFileWriter* writer = Writer()) writer->Hold();
}

bool FarmDrag::Works(DirtController& plot) {
    // The press's own enter comes before the press that begins the drag.
    if (!active_ || engine().input.pointerDown) return false;
    if (GameManager::Buat()->toolEquip != tool_) return false;
    if (std::find(worked_.begin(), worked_.end(), &plot) != worked_.end()) return false;
    worked_.push_back(&plot);
    return true;
}

void FarmDrag::Refused(const std::string& why, bool sound) {
    // Refusals A, B, A show as "A; B".
    if (std::find(reasons_.begin(), reasons_.end(), why) == reasons_.end()) reasons_.push_back(why);
    GameManager::Buat()->Refuse(Joined(reasons_), sound);
}

void FarmDrag::Update() {
    if (active_ && !engine().input.pointerHeld) End();
}

void FarmDrag::End() {
    active_ = false;
    worked_.clear();
    if (SaveFileWriter* writer = Writer()) writer->Release();
}

}  // namespace furrow
