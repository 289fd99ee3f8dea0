#pragma once

#include <optional>
#include <string>

#include "engine/component.hpp"
#include "game/persistence/save_data.hpp"

namespace furrow {

// Writes the save file at most once a frame. Saving runs after nearly every tap, and a
// single step can save many times (a season change clears every plot, each clearing
// saves), so each save only replaces the record waiting here and the file is written
// once, at the end of the frame, with the last record. A record still waiting when the
// scene ends is written then.
//
// The player is told when saving stops working, once for the whole run of failures and
// with the reason of the first, and once when a save goes through again.
class SaveFileWriter : public engine::Component {
public:
    static constexpr const char* kSavingAgain = "Your game is being saved again.";

    void Queue(SaveData record);
    bool pending() const { return pending_.has_value(); }
    // Writes the waiting record now, if any, and tells the player if saving stopped or
    // started working again.
    void Flush();

    // A record still waiting is written; the scene is ending, so no one is told.
    void OnDestroy() override;

private:
    // Writes the waiting record: true when there was one and it could not be written,
    // with `error` saying why.
    bool WriteFailed(std::string& error);
    void TellThePlayer(const std::string& message);

    std::optional<SaveData> pending_;
    bool failing_ = false;  // the last write failed
};

}  // namespace furrow
