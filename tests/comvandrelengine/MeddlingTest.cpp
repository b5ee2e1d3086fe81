// Every walk of a scene, crossed with everything that a callback can do to that scene in the middle of it.
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

enum class Walk { Updates, Collisions, Touches, Disabling };
enum class Deed { Add, RemoveSelf, RemoveNext, DestroyNext, Clear, ClearAndRebuild };

/// The scene holds A, B and C, each a body and a button in one place. A's callback does the deed.
class Meddling : public EngineTest, public testing::WithParamInterface<std::tuple<Walk, Deed>> {
protected:
    static constexpr Vec2 PLACE{100, 100};

    Meddling() {
        engine.scenes.attachScroller();
        // Taken after the scroller is attached and before the first piece, so it is the count to
        // which a cleared scene must return.
        emptyCount = displayObjectCount();
        for (const char* name : {"A", "B", "C"})
            addPiece(name);
        // Touches go to the topmost first.
        for (const char* name : {"B", "A"})
            scene.addToUI(*scene.hasUIElement(name));
    }

    void addPiece(const std::string& name) {
        // The token shows when the callbacks, and so their owners, have been freed.
        const auto during = [this, name, token = token](Walk walk) {
            // The generic parameters let one lambda serve four callbacks with different
            // signatures. All four are set on every piece, but only the one for the walk under
            // test does anything.
            return [this, name, token, walk](auto&&...) {
                if (walk == std::get<Walk>(GetParam()))
                    visit(name);
            };
        };
        GameObject& object = addBody(name, PLACE);
        object.setUpdate(during(Walk::Updates));
        object.setOnCollision(during(Walk::Collisions));
        UIElement& button = scene.addToUI(name, addBox(PLACE), UIKind::Touchable);
        button.setOnTouch(during(Walk::Touches));
        button.setOnDisabled(during(Walk::Disabling));
    }

    // Notes a piece once, however often it is called; A, for example, meets both B and C in the
    // same step.
    void visit(const std::string& name) {
        if (visited.find(name) != std::string::npos)
            return;
        if (name == "A")
            meddle();
        // The name lives in the captures of the running callback. Reading it after meddle()
        // therefore needs the callback to stay alive until it returns, even when its owner has
        // just been removed.
        visited += name;
    }

    void meddle() {
        switch (std::get<Deed>(GetParam())) {
        case Deed::Add:
            // So many additions may make a growing container move its elements under the walk. The
            // new pieces must not be visited in the walk that is under way.
            for (int number = 0; number < 20; ++number)
                addPiece(std::to_string(number));
            break;
        case Deed::RemoveSelf:
            scene.removeFromScene(*scene.getGameObjectByName("A"));
            scene.hasUIElement("A")->destroy();
            break;
        case Deed::RemoveNext:
            scene.removeFromScene(*scene.getGameObjectByName("B"));
            scene.removeFromUI("B");
            // A button removed from the UI is still found by its name, so its callback can be
            // taken away afterwards.
            scene.hasUIElement("B")->setOnDisabled({});
            break;
        case Deed::DestroyNext:
            scene.getGameObjectByName("B")->destroy();
            scene.hasUIElement("B")->destroy();
            break;
        case Deed::Clear:
            scene.clearScene();
            break;
        case Deed::ClearAndRebuild:
            // Physics is shut down before the clearing and started again before the rebuilding.
            // The new B and C bear the names of pieces not yet visited, yet the running walk must
            // not reach them.
            engine.physics.finalize();
            scene.clearScene();
            engine.physics.initialize();
            addPiece("B");
            addPiece("C");
            break;
        }
    }

    // A is in every answer, as visit() notes it after the deed. Additions and the loss of A leave
    // B and C to be visited, the loss of B leaves C, and clearing leaves nothing.
    std::string expectedVisits() const {
        const Deed deed = std::get<Deed>(GetParam());
        if (deed == Deed::Add || deed == Deed::RemoveSelf)
            return "ABC";
        return deed == Deed::RemoveNext || deed == Deed::DestroyNext ? "AC" : "A";
    }

    std::shared_ptr<int> token = std::make_shared<int>();
    std::size_t emptyCount = 0;
    std::string visited;
};

TEST_P(Meddling, TheWalkGoesOnWithWhatIsLeftAndNothingLeaks) {
    // Disabling is set off by this call; the other three walks happen within the tick below.
    if (std::get<Walk>(GetParam()) == Walk::Disabling)
        scene.setEnableUI(false);
    engine.platform.input().fingerDown(0, PLACE + Vec2{10, 10});
    host.tick();
    EXPECT_EQ(visited, expectedVisits());

    engine.platform.input().fingerUp(0, PLACE + Vec2{10, 10});
    // The finger is lifted and some frames pass before clearing, so that removals put off during
    // the walk can be carried out.
    host.tick(3);
    scene.clearScene();
    host.tick();
    EXPECT_EQ(displayObjectCount(), emptyCount);
    EXPECT_EQ(engine.platform.physics().bodyCount(), 0U);
    // Every callback holds a copy of the token, so a count of 1, the fixture's own, shows that
    // none has been left behind.
    EXPECT_EQ(token.use_count(), 1);
}

std::string nameOf(const testing::TestParamInfo<Meddling::ParamType>& info) {
    // Both arrays are indexed by the enumerator's value and must keep the order of the enums. A
    // case is then called, for example, RemoveNextDuringTouches.
    constexpr std::array WALKS{"Updates", "Collisions", "Touches", "Disabling"};
    constexpr std::array DEEDS{"Add", "RemoveSelf", "RemoveNext", "DestroyNext", "Clear", "ClearAndRebuild"};
    return DEEDS.at(static_cast<std::size_t>(std::get<Deed>(info.param))) + std::string("During") +
           WALKS.at(static_cast<std::size_t>(std::get<Walk>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Callbacks, Meddling,
                         testing::Combine(testing::Values(Walk::Updates, Walk::Collisions, Walk::Touches,
                                                          Walk::Disabling),
                                          testing::Values(Deed::Add, Deed::RemoveSelf, Deed::RemoveNext,
                                                          Deed::DestroyNext, Deed::Clear, Deed::ClearAndRebuild)),
                         nameOf);

} // namespace
} // namespace vandrel
