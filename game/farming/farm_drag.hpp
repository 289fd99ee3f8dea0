#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

namespace furrow {

class DirtController;
struct Tools;

// A finger pressed on a plot and slid across the farm works every plot it comes over
// with what it was pressed with, each plot once, in the order it reaches them, by the
// rules of a tap. The plots' refusals become one notice line for the whole drag, and the
// save waits for the finger to lift, so a drag across a block writes one file.
class FarmDrag : public engine::Component {
public:
    // The press on `plot` starts a drag with what is in hand now.
    void Begin(DirtController& plot);
    // Whether the finger, sliding onto `plot`, works it: during a drag, with the hand
    // still holding what the drag began with (seeds run out, and the drag ends there),
    // on a plot the drag has not worked yet.
    bool Works(DirtController& plot);
    bool active() const { return active_; }
    // A plot of the drag refused: its reason joins the drag's notice line, with the
    // notice sound of a refused tap when `sound`.
    void Refused(const std::string& why, bool sound);

    // Ends the drag once the finger is up; even a paused scene lets it go.
    void Update() override;

private:
    void End();

    bool active_ = false;
    const Tools* tool_ = nullptr;                // in hand at the press; null for an empty hand
    std::vector<const DirtController*> worked_;  // in the order the finger reached them
    std::vector<std::string> reasons_;           // the refusals' reasons, each once, as they came
};

}  // namespace furrow
