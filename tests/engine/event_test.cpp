/*
 * Checks how Event ties a listener to its owner's Lifetime: calls follow subscription order, and a
 * listener drops out once its owner ends, without being removed by hand. One test ends a bare
 * Lifetime itself; the last lets the scene destroy a component and so end its lifetime.
 */
#include "engine/event.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.hpp"

namespace {

using engine::Event;
using engine::Lifetime;

TEST(Event, ListenersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Lifetime owner;
    Event<int> event;
    std::vector<std::string> calls;
    auto first = [&](int v) { calls.push_back("a" + std::to_string(v)); };
    event.AddListener(owner, first);
    event.AddListener(owner, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.AddListener(owner, first);
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "a7"}));

    event.RemoveAllListeners();
    event.Invoke(8);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ListenerOfEndedOwnerIsSkippedEvenWhenItEndsDuringTheFiring) {
    Lifetime killer;
    std::optional<Lifetime> victim(std::in_place);
    Lifetime survivor;
    Event<> event;
    std::vector<std::string> calls;
    event.AddListener(killer, [&] {
        calls.push_back("killer");
        // The victim subscribed after the killer, so its turn in this same firing is still to
        // come: checking owners once at the start of a firing would not be enough.
        victim->End();
    });
    event.AddListener(*victim, [&] { calls.push_back("victim"); });
    event.AddListener(survivor, [&] { calls.push_back("survivor"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "survivor"}));
    victim.reset();  // the owner's memory is gone too: still never called
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "survivor", "killer", "survivor"}));
}

TEST(Event, ListenerAddedWhileFiringRunsFromTheNextFiring) {
    Lifetime owner;
    Event<> event;
    int late = 0;
    event.AddListener(owner, [&] { event.AddListener(owner, [&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    // This firing runs the listener added by the first one and adds another, which waits in its
    // turn, so late is 1 and not 2.
    event.Invoke();
    EXPECT_EQ(late, 1);
}

// A listener subscribed through a component dies with it when the scene destroys it.
class EventOwners : public furrow_test::EngineTest {};

struct Subscriber : engine::Component {
    Event<>* source = nullptr;
    int calls = 0;
    void Awake() override {
        source->AddListener(lifetime(), [this] { ++calls; });
    }
};

TEST_F(EventOwners, DestroyedComponentListenerIsNotCalled) {
    Event<> event;
    auto& object = Create("listener");
    // On an active object AddComponent would call Awake at once, with source still null.
    object.SetActive(false);
    auto& subscriber = object.AddComponent<Subscriber>();
    subscriber.source = &event;
    object.SetActive(true);  // wakes: subscribes
    event.Invoke();
    EXPECT_EQ(subscriber.calls, 1);
    object.SetActive(false);  // inactive but alive: still listening
    event.Invoke();
    EXPECT_EQ(subscriber.calls, 2);

    scene().Destroy(object);
    // Destroy takes effect at the end of a frame, so one has to run first. After it subscriber
    // dangles, and the check below reads the event instead.
    RunFrame();
    event.Invoke();  // would touch freed memory under the sanitizer if it were called
    EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
