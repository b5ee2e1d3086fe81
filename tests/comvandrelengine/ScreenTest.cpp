/*
 * Checks how the engine passes from one application screen to another and what else a frame runs
 * around the screen's update. A request is held until the current screen's update returns false;
 * then that screen is unloaded and the next one loaded in the same frame. The screens here write
 * every call to the shared events list and answer as their flags tell them, so a test sets flags,
 * runs a frame and compares the list. The last test builds an engine of its own to check the order
 * of starting it.
 */
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

class NotingScreen final : public ApplicationState {
public:
    NotingScreen(std::string_view name, std::vector<std::string>& events) : ApplicationState(name), _mEvents(events) {}

    bool onLoadState() override { return note("load", loads); }
    bool onUnloadState() override { return note("unload", unloads); }
    bool onUpdateState() override {
        // Runs before the update is noted, so whatever it adds to the list comes first.
        whileUpdating();
        // The flag is used up by one update. A screen that is loaded again would otherwise finish
        // at once.
        return note("update", !std::exchange(isFinished, false));
    }

    bool loads = true;
    bool unloads = true;
    bool isFinished = false;
    std::function<void()> whileUpdating = [] {};

private:
    bool note(const std::string& step, bool answer) {
        _mEvents.push_back(step + " " + getName());
        return answer;
    }

    std::vector<std::string>& _mEvents;
};

class Screens : public EngineTest {
protected:
    Screens() {
        for (NotingScreen* screen : {&logo, &menu, &fight})
            engine.states.addState(*screen);
        engine.states.setApplicationState("logo");
        // The first tick loads logo without updating it, so every test starts with "load logo" in
        // the list.
        host.tick();
    }

    std::vector<std::string> nextFrame() {
        events.clear();
        host.tick();
        return events;
    }

    std::vector<std::string> leaveLogoFor(std::string_view name) {
        engine.states.setApplicationState(name);
        logo.isFinished = true;
        return nextFrame();
    }

    // The engine holds pointers to these screens, but as members of the derived class they are
    // destroyed before it. Its shutdown must therefore not call them.
    NotingScreen logo{"logo", events};
    NotingScreen menu{"menu", events};
    NotingScreen fight{"fight", events};
};

TEST_F(Screens, TheLastRequestWaitsUntilTheScreenIsFinished) {
    EXPECT_THAT(events, ElementsAre("load logo"));
    engine.states.setApplicationState("fight");
    engine.states.setApplicationState("menu");
    EXPECT_THAT(nextFrame(), ElementsAre("update logo"));
    // An unknown name is ignored and leaves the earlier request for menu standing; menu itself had
    // replaced fight.
    EXPECT_THAT(leaveLogoFor("nowhere"), ElementsAre("update logo", "unload logo", "load menu"));
    EXPECT_THAT(nextFrame(), ElementsAre("update menu"));
}

TEST_F(Screens, AScreenThatAsksForNoOtherStartsAgainOnce) {
    leaveLogoFor("menu");
    menu.isFinished = true;
    EXPECT_THAT(nextFrame(), ElementsAre("update menu", "unload menu"));
    // Nothing else was requested, so menu is loaded again, though one frame later than a requested
    // screen would be.
    EXPECT_THAT(nextFrame(), ElementsAre("load menu"));

    menu.isFinished = true;
    EXPECT_THAT(nextFrame(), ElementsAre("update menu", "unload menu"));
    // The second time nothing is loaded, and the engine idles until a request comes.
    EXPECT_THAT(nextFrame(), IsEmpty());
    engine.states.setApplicationState("fight");
    EXPECT_THAT(nextFrame(), ElementsAre("load fight"));
}

TEST_F(Screens, AFailedLoadIsTriedOnceMore) {
    menu.loads = false;
    leaveLogoFor("menu");
    // Logo has been unloaded but remains the current state while the load of menu is still to be
    // tried again.
    EXPECT_EQ(engine.states.getCurrentState(), &logo);
    EXPECT_THAT(nextFrame(), ElementsAre("load menu"));
    // After the second failure there is no current screen, and the following frames call none.
    EXPECT_EQ(engine.states.getCurrentState(), nullptr);
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(Screens, AScreenThatCannotUnloadGoesOnWhenTheNextCannotLoad) {
    logo.unloads = menu.loads = false;
    leaveLogoFor("menu");
    // Logo refused to unload, so it is still usable and is simply updated again. The failed load
    // is not repeated in this frame.
    EXPECT_THAT(nextFrame(), ElementsAre("update logo"));
}

TEST_F(Screens, AHardSwitchSkipsTheLoad) {
    events.clear();
    engine.states.setApplicationStateHardSwitch("fight");
    host.tick();
    // Logo is unloaded without having finished, and fight is updated in the same tick without ever
    // being loaded.
    EXPECT_THAT(events, ElementsAre("unload logo", "update fight"));
}

TEST_F(Screens, AutoSwitchingIsAFlagThatChangesNoSwitch) {
    EXPECT_FALSE(engine.states.isAutoSwitching());
    engine.states.setAutoSwitching(true);
    EXPECT_TRUE(engine.states.isAutoSwitching());
    engine.states.setApplicationState("menu");
    EXPECT_THAT(nextFrame(), ElementsAre("update logo"));
    logo.isFinished = true;
    EXPECT_THAT(nextFrame(), ElementsAre("update logo", "unload logo", "load menu"));
}

TEST_F(Screens, AScreenMustSupplyItsOperationsAndANameOfItsOwn) {
    ApplicationState twin("logo");
    ApplicationState bare("bare");
    // The name already belongs to logo, so the second screen is refused.
    EXPECT_FALSE(engine.states.addState(twin));
    engine.states.addState(bare);
    EXPECT_ERROR(leaveLogoFor("bare"),
                 "ApplicationState onLoadState virtual method must be implemented by derived type!");
}

TEST_F(Screens, TheScreenSeesContactsBeforeTheyAreDispatchedAndObjectsComeLast) {
    addObject("cloud");
    const GameObject& fist = addBody("fist", {0, 0});
    addBody("chin", {50, 0});
    logo.whileUpdating = [&] { events.push_back(std::to_string(fist.isColliding().size()) + " contacts"); };

    EXPECT_THAT(nextFrame(), ElementsAre("1 contacts", "update logo", "fist met chin", "chin met fist", "cloud"));
    // The bodies still touch, but the record was cleared when it was dispatched and a lasting
    // contact makes no new one.
    EXPECT_THAT(nextFrame(), ElementsAre("0 contacts", "update logo", "cloud"));
}

TEST_F(Screens, APausedFrameRunsOnlyTheScreenAndKeepsTheContacts) {
    addObject("cloud");
    addBody("fist", {0, 0});
    addBody("chin", {50, 0});
    engine.frameListener.pause();
    host.tick();
    EXPECT_THAT(nextFrame(), ElementsAre("update logo"));
    engine.frameListener.resume();
    // The contact is not lost to the pause: its handlers are called in the first frame after it.
    EXPECT_THAT(nextFrame(), ElementsAre("update logo", "fist met chin", "chin met fist", "cloud"));
}

TEST(Engine, ItMustBeStartedInOrder) {
    platform::HeadlessHost host;
    GameEngineCore engine(host.platform());
    EXPECT_ERROR(host.tick(), "GameRendererException: Renderer has not been initialized before call to renderScene!");
    EXPECT_ERROR(engine.physics.configureEngine(),
                 "PhysisSystemException: The engine has not been initialized!. Call PhysicsSystem:initialize()");
    EXPECT_ERROR(engine.scenes.attachScroller(), "GameSceneManagerAttachScrollerException: Unable to attach "
                                                 "GameScroller cause no Scene has been created");
    // A scene exists by now, but no scroller. The order is scene, then scroller, then the tile
    // manager of a layer.
    EXPECT_ERROR(engine.scenes.createScene().setTileManagerForLayer("sky", SCENE_BACKGROUND_LAYER),
                 "SceneSetTileManagerForLayerException: Scroller not attached to SceneManager");
}

} // namespace
} // namespace vandrel
