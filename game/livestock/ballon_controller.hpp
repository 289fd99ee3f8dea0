#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "game/livestock/ballon_type.hpp"

namespace furrow {

class LivestockData;

// The balloon over an empty trough. Tapping it fills the trough from the feed in stock
// and it goes away; the new day brings it back.
class BallonController : public engine::Component {
public:
    using BallonType = furrow::BallonType;

    BallonType ballonStatus = BallonType::Barn;
    std::int32_t index = 0;  // the trough it serves, 0 to 2
    LivestockData* livestockData = nullptr;

    void Start() override;
    // A filled trough needs no balloon: it hides until the next day.
    void Update() override;
    void OnPointerDown() override;

private:
    bool TroughFilled() const;
    void Fill(std::int32_t& stock, const char* emptyLine, const char* emptyNotice);
    void NextDay();
};

}  // namespace furrow
