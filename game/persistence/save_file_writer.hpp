#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "game/persistence/save_data.hpp"

namespace furrow {

// Writes the save file at most once a frame. Saving runs after nearly every tap, and a
// single step can save many times (a season change clears every plot, each clearing
// saves), so a save only marks the file as due: the record is built once, at the end of
// the frame, from the game as it is then, and written. A save still due when the scene
// ends is written then.
//
// The player is told when saving stops working, once for the whole run of failures and
// with the reason of the first, and once when a save goes through again. A store behind
// the folder (the browser's) that fails after a write went through counts the same.
class SaveFileWriter : public engine::Component {
public:
    static constexpr const char* kSavingAgain = "Your game is being saved again.";

    // Marks the save as due; `build` makes the record when it is written.
    void Queue(std::function<SaveData()> build);
    // While held, a due save waits: a gesture that works many things over many frames (a
    // finger dragged across the plots) writes one file when it ends, not one a frame.
    // Holds nest; the last release writes what is due at the end of its frame.
    void Hold() { ++holds_; }
    void Release();
    bool pending() const { return static_cast<bool>(build_); }
    // Writes the save now, if one is due, and tells the player if saving stopped or
    // started working again.
    void Flush();

    // Watches the store behind the folder, which may fail or recover between saves.
    void Update() override;
    // A record still waiting is written; the scene is ending, so no one is told.
    void OnDestroy() override;

private:
    // Tells the player when saving stopped or started working again.
    void Report(bool failed, const std::string& error);
    // Writes the due save: true when there was one and it could not be written, with
    // `error` saying why.
    bool WriteFailed(std::string& error);
    void TellThePlayer(const std::string& message);

    void FlushAtEndOfFrame();

    std::function<SaveData()> build_;  // set while a save is due
    int holds_ = 0;                    // Hold calls not yet released
    bool failing_ = false;             // the last write failed
    std::string storeFault_;           // why the store behind the folder failed when last looked at
};

}  // namespace furrow
