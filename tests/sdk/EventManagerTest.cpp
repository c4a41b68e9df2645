// The event bus: order, repeats, removal, re-entrancy, destroyed listeners,
// a throwing listener, and the configured calls by event name.
#include "SdkSession.h"

#include "zimra/sdk/EventManager.h"

using namespace Zimra::Tech;
using namespace sdktest;
using Bindings::Events;

namespace {

// Writes its id to a shared journal for each delivery, so one vector shows who ran, how often and
// in what order.
class Listener : public engine::Component {
public:
    std::string id;
    std::vector<std::string>* journal = nullptr;
    void OnEvent(const EventData& data) {
        std::string note = id;
        // The pointer form of any_cast gives null when the data is empty or of another type,
        // instead of throwing. A trigger with 7 is noted as "a:7" and one without data as "a".
        if (const int* n = std::any_cast<int>(&data)) note += ":" + std::to_string(*n);
        journal->push_back(note);
    }
};

class EventBusTest : public SdkTest {
protected:
    void SetUp() override {
        root = session->BuildRoot();
        bus = root->GetManager<EventManager>();
        // The configured calls live in a component on the bus's own object, and tests fill its
        // list directly.
        delegates = bus->GetComponent<EventDelegateManager>();
    }
    Listener* Make(const std::string& id) {
        auto* l = engine::GameObject::Create(id)->AddComponent<Listener>();
        l->id = id;
        l->journal = &journal;
        return l;
    }
    void Listen(Events e, Listener* l) { bus->StartListening(e, l, &Listener::OnEvent); }
    // Passes the same object and method as Listen does. That pair identifies a registration, so no
    // handle has to be kept.
    void Unlisten(Events e, Listener* l) { bus->StopListening(e, l, &Listener::OnEvent); }

    ZimraSDK* root = nullptr;
    EventManager* bus = nullptr;
    EventDelegateManager* delegates = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventBusTest, ListenersRunInRegistrationOrderOncePerRegistrationThenConfiguredCalls) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listen(Events::OnDebuff, a);
    Listen(Events::OnDebuff, b);
    Listen(Events::OnDebuff, a);
    // Both entries are filed, but a trigger runs those with its own event's name, so "other" stays
    // out of the first journal.
    delegates->events = {{"OnDebuff", [this] { journal.push_back("configured"); }},
                         {"OnLoaded", [this] { journal.push_back("other"); }}};
    delegates->OnEnable();  // files the configured calls, as an activation does
    bus->TriggerEvent(Events::OnDebuff, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "b:7", "a:7", "configured"}));

    // One StopListening removes both registrations; the entry stays, empty.
    journal.clear();
    Unlisten(Events::OnDebuff, a);
    bus->TriggerEvent(Events::OnDebuff);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "configured"}));
    Unlisten(Events::OnDebuff, b);
    // ASSERT stops the test here if the entry is gone, because the next line reads through the
    // pointer.
    ASSERT_NE(bus->FindEvent(Events::OnDebuff), nullptr);
    EXPECT_EQ(bus->FindEvent(Events::OnDebuff)->ListenerCount(), 0u);

    // Nobody listens: the configured calls under the name still run; an
    // event with neither is dropped, and removing a stranger does nothing.
    journal.clear();
    bus->TriggerEvent(Events::OnLoaded, 1);
    bus->TriggerEvent(Events::OnGameEnd);
    Unlisten(Events::OnGameStart, a);
    EXPECT_EQ(journal, std::vector<std::string>{"other"});
    // Asking to remove a listener from an unknown event must not create an entry for it.
    EXPECT_EQ(bus->FindEvent(Events::OnGameStart), nullptr);
}

TEST_F(EventBusTest, ChangesDuringADispatchTakeEffectFromTheNextTrigger) {
    Listener* late = Make("late");
    Listener* removed = Make("removed");
    // Registered here and again after the changer, so one registration has already run and one is
    // still to come when the changer removes both.
    Listen(Events::OnLevelLoaded, removed);
    auto* owner = Make("owner");
    int nested = 0;
    bus->StartListening(Events::OnLevelLoaded, ZimraEvent::Listener::Of(owner, &nested, [&](const EventData&) {
        journal.push_back("changer");
        Listen(Events::OnLevelLoaded, late);
        Unlisten(Events::OnLevelLoaded, removed);
        // Re-entrant: the inner event is delivered completely first.
        if (nested++ == 0) bus->TriggerEvent(Events::OnUpgrade);
    }));
    Listen(Events::OnLevelLoaded, removed);
    Listen(Events::OnUpgrade, Make("inner"));

    bus->TriggerEvent(Events::OnLevelLoaded);
    // The dispatch works on the list as it stood at the trigger: "removed" still runs after the
    // changer has removed it, and "late" doesn't run yet. "inner" comes before the last entry
    // because the nested trigger finishes before the outer one goes on.
    EXPECT_EQ(journal, (std::vector<std::string>{"removed", "changer", "inner", "removed"}));
    journal.clear();
    bus->TriggerEvent(Events::OnLevelLoaded);
    // "late" appears once, although the changer has added it a second time by then. That second
    // registration counts from a third trigger on.
    EXPECT_EQ(journal, (std::vector<std::string>{"changer", "late"}));
}

TEST_F(EventBusTest, AListenerOfADestroyedComponentIsSkipped) {
    Listener* gone = Make("gone");
    Listen(Events::OnDebuff, gone);
    Listen(Events::OnDebuff, Make("kept"));
    // The listener isn't unregistered first, so the bus itself has to notice that its component is
    // gone.
    engine::DestroyImmediate(gone->GetGameObject());
    bus->TriggerEvent(Events::OnDebuff);
    EXPECT_EQ(journal, std::vector<std::string>{"kept"});
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
    // Strict is turned off for this test, so logging and carrying on is shown for that setting
    // alone.
    session->engine.SetStrict(false);
    engine::LogCapture log;
    auto* owner = Make("thrower");
    bus->StartListening(Events::OnDebuff, ZimraEvent::Listener::Of(owner, nullptr, [](const EventData&) {
        throw std::runtime_error("kernel missing");
    }));
    Listen(Events::OnDebuff, Make("after"));
    // Two calls under one name, the first of which throws. Since "configured" still shows up, the
    // failure of one call is caught on its own and doesn't end the rest of the list.
    delegates->events = {{"OnDebuff", [] { throw std::runtime_error("bad call"); }},
                         {"OnDebuff", [this] { journal.push_back("configured"); }}};
    delegates->OnEnable();
    EXPECT_NO_THROW(bus->TriggerEvent(Events::OnDebuff));
    EXPECT_EQ(journal, (std::vector<std::string>{"after", "configured"}));
    EXPECT_TRUE(log.Contains("a listener of OnDebuff failed: kernel missing"));
    EXPECT_TRUE(log.Contains("a call configured for OnDebuff failed: bad call"));
}

TEST(EventBusBeforeInit, IsAUsageError) {
    TestFolder folder;
    Session s(folder.Path());
    auto* bus = engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    EXPECT_THROW(bus->TriggerEvent(Events::OnDebuff), std::logic_error);
    // The plus sign turns the captureless lambda into a plain function pointer, so this listener
    // has no owning component.
    EXPECT_THROW(bus->StartListening(Events::OnDebuff, ZimraEvent::Listener::Of(+[](const EventData&) {})),
                 std::logic_error);
    // And Init needs its configured calls beside it.
    EXPECT_THROW(bus->Init(), std::runtime_error);
    // The same component is initialised after its first Init threw, so a failed Init must leave it
    // in a state from which Init can run again.
    EventManager::AddRequiredComponents(*bus->GetGameObject());
    bus->Init();
    bus->FillAllAvailableEvents();
    EXPECT_EQ(bus->AllAvailableEvents.size(), 8u);
    // Pins the position as well as the name, so reordering the listed events would fail here.
    EXPECT_EQ(bus->AllAvailableEvents[3], "OnLevelLoaded");
}

} // namespace
