#pragma once

namespace engine {
class GameObject;
}

namespace furrow {

// Makes the house interior a strip of pages: its content is the swipe surface and the
// content that pages. The small house has one page (1); the big one adds the kitchen
// page (0), which its ContentController opens by lowering the swipe's `minIndex`.
class SwipeBuilder {
public:
    static constexpr int kHouseFirstPage = 1;
    static constexpr int kHouseLastPage = 1;

    static void BuildHouseStrip(engine::GameObject& houseContent);
};

}  // namespace furrow
