// The table of saved members: each row reaches a value of the running game of its own,
// so that saving, loading and the state report, which walk the rows, meet every value.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/persistence/save_record_layout.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

TEST(SaveRecordLayoutTest, EveryRowReachesALiveValueOfItsOwn) {
    GameFixture fixture;
    std::map<const void*, std::string> reached;
    for (const furrow::SaveMember& member : furrow::SaveRecordLayout()) {
        SCOPED_TRACE(member.name);
        const void* live = std::visit([&](auto reach) -> const void* { return reach(fixture.game()); }, member.live);
        ASSERT_NE(live, nullptr) << "the running game has no value for this row";
        const auto [other, added] = reached.emplace(live, member.name);
        EXPECT_TRUE(added) << "reaches the value of \"" << other->second << "\"";
        // A hub row reaches a field inside the hub object itself.
        const auto* hub = reinterpret_cast<const char*>(&fixture.game());
        const auto* at = static_cast<const char*>(live);
        EXPECT_EQ(member.onHub, at >= hub && at < hub + sizeof(furrow::GameManager));
    }
}

}  // namespace
