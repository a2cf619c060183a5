/*
 * Checks in which order an event calls its handlers and what happens when they are removed, added
 * or destroyed. The handlers append to a shared text or set a flag, so the result shows who ran
 * and when.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

namespace Valdrenne {
namespace {

struct Listener {
    std::string* Calls;
    char Name;

    void Hear(int) { *Calls += Name; }
    void Other(int) { *Calls += '?'; }
};

TEST(Event, UnsubscribeRemovesTheLastEntryOfThatTargetAndMethod) {
    std::string calls;
    Listener a{&calls, 'a'};
    Listener b{&calls, 'b'};
    Event<int> event;
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    event.Raise(0);
    event.Unsubscribe(&a, &Listener::Hear);
    event.Unsubscribe(&b, &Listener::Other);
    event.Unsubscribe(Subscription{});
    event.Raise(0);
    // "aba" comes from the first raise and "ab" from the second. Had the first entry of a been
    // removed instead, the second raise would have added "ba".
    EXPECT_EQ(calls, "abaab");
}

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNext) {
    std::string calls;
    Event<> event;
    Subscription first{};
    Subscription second{};
    // The first raise still reaches the second handler, though it was just removed, and not the
    // new one; the second raise reaches the new one alone.
    first = event.Subscribe([&] {
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += '3'; });
        calls += '1';
    });
    second = event.Subscribe([&] { calls += '2'; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "123");
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    bool laterRan = false;
    // Frees the event in the middle of its own Raise, which therefore must not depend on the
    // event's memory to reach the next handler.
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { laterRan = true; });
    event->Raise();
    EXPECT_TRUE(laterRan);
}

} // namespace
} // namespace Valdrenne
