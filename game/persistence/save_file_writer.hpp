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
class SaveFileWriter : public engine::Component {
public:
    void Queue(SaveData record);
    bool pending() const { return pending_.has_value(); }
    // Writes the waiting record now, if any.
    void Flush();

    void OnDestroy() override;

private:
    std::optional<SaveData> pending_;
};

}  // namespace furrow
