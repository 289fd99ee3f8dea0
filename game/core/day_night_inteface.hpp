#pragma once

namespace furrow {

// What the day-night controller drives: something that turns the day's position into
// a look of the scene.
class DayNightInteface {
public:
    virtual ~DayNightInteface() = default;
    // Finds what it drives on its own object.
    virtual void GetComponent() = 0;
    // Applies the day's position `time`, 0 at dawn and 1 once the light has run its course.
    virtual void SetParameter(float time) = 0;
};

}  // namespace furrow
