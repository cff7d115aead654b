/*
 * Pins down when display objects are freed and which callbacks still reach them. Each Box writes
 * what it hears and its own destruction into a shared list of notes, so one list shows both the
 * order of events and the moment of freeing. The cases cover destruction from inside callbacks,
 * removal from the stage, restarts, event order and the notices of the application itself.
 */
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

using Notes = std::vector<std::string>;

/// A tappable square that notes what happens to it.
class Box : public Sprite {
public:
    Box(std::string label, Notes* notes) : _label(std::move(label)), _notes(notes) { add<Shape>(Rect{0, 0, 100, 100}); }
    // Freeing writes a note, so the list must outlive every Box that points to it.
    ~Box() override { note("freed"); }

    void note(const std::string& what) { _notes->push_back(_label + " " + what); }
    void hear() { note("heard"); }
    void stop(Event& event) { event.stopPropagation(); }
    void stopAtOnce(Event& event) { event.stopImmediatePropagation(); }

private:
    std::string _label;
    Notes* _notes;
};

// Exists to be a base listed before BareTest. Bases are destroyed in reverse order, so the notes
// are still there when BareTest goes and the remaining boxes write their last line. A plain member
// of Lifetimes would be gone by then.
struct NotesHolder {
    Notes notes;
};

class Lifetimes : public NotesHolder, public BareTest {
protected:
    Box* box(const std::string& label, Sprite& parent = stage().root()) { return parent.add<Box>(label, &notes); }
};

TEST_F(Lifetimes, AnObjectMayDestroyItselfItsParentAndAnotherListenerFromAnyCallback) {
    using Trigger = std::function<void(Box*, std::function<void()>)>;
    // Three sources of a callback: a click, the end of a tween and a timer. Each must survive its
    // owner being destroyed while it runs.
    const Trigger triggers[] = {
        [](Box* self, auto action) { self->on(PointerEvent::CLICK, self, action); },
        [](Box* self, auto action) { tween(self, self, 0.05).x(1).onComplete(action); },
        [](Box* self, auto action) { after(self, 0.05, action); },
    };
    for (const Trigger& trigger : triggers) {
        notes.clear();
        Box* other = box("other");
        Box* parent = box("parent");
        Box* self = box("self", *parent);
        trigger(self, [=] {
            // self stands in the list twice, because destroying an object again has to be
            // harmless. The call to note() afterwards shows that its memory lasts at least until
            // the callback returns.
            for (Box* each : {self, parent, other, self})
                each->destroy();
            self->note("still there");
        });
        // These listeners belong to objects the callback destroys. Not one "heard" may appear in
        // the notes, even though they were registered for the same kind of trigger or the same
        // click.
        trigger(other, [=] { other->hear(); });
        self->addListener(PointerEvent::CLICK, other, &Box::hear);
        parent->addListener(PointerEvent::CLICK, parent, &Box::hear);
        // A weak reference does not keep the box alive; it turns empty once the box has been
        // freed.
        const Weak<Box> watched = self;

        driver.tap(Point{50, 50});
        EXPECT_FALSE(watched);
        EXPECT_EQ(notes.front(), "self still there");
        EXPECT_THAT(notes,
                    testing::UnorderedElementsAre("self still there", "self freed", "parent freed", "other freed"));
    }
}

TEST_F(Lifetimes, AnObjectLetGoOfLivesToTheEndOfTheRefreshAndCanBeTakenBack) {
    Box* kept = box("kept");
    Box* dropped = box("dropped");
    after(dropped, 1, &Box::hear);
    stage().root().removeChildren();
    // Taking kept back before the refresh ends saves it. Dropped stays without a parent and is
    // freed, and its timer of one second goes with it, so "dropped heard" never comes.
    stage().root().addChild(kept);
    EXPECT_THAT(notes, ElementsAre());

    driver.wait(2);
    EXPECT_THAT(notes, ElementsAre("dropped freed"));
}

TEST_F(Lifetimes, ARestartFreesEverythingAndMakesServicesAnew) {
    struct Shelf {
        Ref<Box> box;
    };
    // The service holds one box by reference while the stage holds the other. A restart has to
    // release both, and asking for the service afterwards makes a new Shelf with an empty box.
    service<Shelf>().box = make<Box>("held", &notes);
    everyFrame(box("shown"), &Box::hear);

    driver.restart();
    EXPECT_THAT(notes, testing::UnorderedElementsAre("held freed", "shown freed"));
    EXPECT_FALSE(service<Shelf>().box);
}

TEST_F(Lifetimes, EventsAreCapturedThenDeliveredByPriorityThenBubbleUntilStopped) {
    Box* outer = box("outer");
    Box* inner = box("inner", *outer);
    Box* first = box("first");
    Box* captor = box("captor");
    outer->addListener("ping", outer, &Box::hear);
    // A capturing listener on the outer box runs before those on the inner one, and it runs even
    // when the event does not bubble.
    outer->addListener("ping", captor, &Box::hear, {.capture = true});
    inner->addListener("ping", inner, &Box::hear);
    // Adding the same listener a second time has no effect: "inner heard" appears once in the
    // lists below.
    inner->addListener("ping", inner, &Box::hear);
    inner->addListener("ping", first, &Box::hear, {.priority = 100});
    const auto ping = [&](bool bubbles) {
        notes.clear();
        inner->dispatch(Event("ping", bubbles));
        return notes;
    };

    EXPECT_THAT(ping(true), ElementsAre("captor heard", "first heard", "inner heard", "outer heard"));
    EXPECT_THAT(ping(false), ElementsAre("captor heard", "first heard", "inner heard"));
    // At priority 50 this runs after first's note and before inner's. Stopping propagation spares
    // the remaining listeners on inner, so just outer misses the event.
    inner->addListener("ping", first, &Box::stop, {.priority = 50});
    EXPECT_THAT(ping(true), ElementsAre("captor heard", "first heard", "inner heard"));
    // Stopping at once also silences inner, which had still to come on the same object.
    inner->addListener("ping", first, &Box::stopAtOnce, {.priority = 50});
    EXPECT_THAT(ping(true), ElementsAre("captor heard", "first heard"));
}

TEST_F(Lifetimes, ListenersAddedOrRemovedDuringADispatchDoNotHearIt) {
    Box* source = box("source");
    Box* added = box("added");
    Box* removed = box("removed");
    // Runs ahead of the removed listener, which was registered later. During the first dispatch
    // the new listener is too late and the removed one is already out; adding it again in the
    // second does not double it.
    source->on("ping", source, [=] {
        source->addListener("ping", added, &Box::hear);
        source->removeListener("ping", removed, &Box::hear);
    });
    source->addListener("ping", removed, &Box::hear);

    source->dispatch("ping");
    EXPECT_THAT(notes, ElementsAre());
    source->dispatch("ping");
    EXPECT_THAT(notes, ElementsAre("added heard"));
}

TEST_F(Lifetimes, FocusNoticesAlternateAndClosingDeactivatesFirst) {
    for (const std::string_view type : {Event::ACTIVATED, Event::DEACTIVATED, Event::EXITING})
        app().notices().on(type, &stage(), [=, this] { notes.emplace_back(type); });
    // Repeated states are silent, and so is the first true, as the application is already active.
    // Exiting while active sends "deactivated" before "exiting", and a second exit() adds nothing.
    for (const bool active : {true, false, false, true, true})
        app().setActive(active);
    app().exit();
    app().exit();
    EXPECT_THAT(notes, ElementsAre("deactivated", "activated", "deactivated", "exiting"));
}

} // namespace
} // namespace game
