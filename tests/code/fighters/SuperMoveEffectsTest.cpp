// What each fighter's super move has of its own.
#include "tests/code/fighters/Ring.h"

#include <gmock/gmock.h>

namespace zorvane {
namespace {

using namespace vandrel;
using enum FighterId;

// Looks only at the cell's direct children and picks them by the sequence they are set to, so
// hidden sprites are found too. The result keeps the order of the children, which is what gives
// front(), back() and at(0) their meaning in the tests below. The pointers belong to the scene, so
// they must not outlive the ring.
std::vector<platform::Sprite*> spritesPlaying(const Ring& ring, std::string_view sequence) {
    const platform::Group& cell = ring.scene.getCell(SCENE_FORGROUND_STATIC);
    std::vector<platform::Sprite*> sprites;
    for (std::size_t i = 0; i < cell.numChildren(); ++i)
        if (auto* sprite = dynamic_cast<platform::Sprite*>(&cell.child(i));
            sprite && sprite->sequence().name == sequence)
            sprites.push_back(sprite);
    return sprites;
}

TEST(GhanaSuperMove, LightsTheSameRowOfParticlesWhereverTheFighterStands) {
    Ring ring(GHANA_TESONA);
    ring.player.translate({400, 0});
    ring.start(ring.player, SUPER_MOVE);
    const auto particles = spritesPlaying(ring, "particle");
    ASSERT_EQ(particles.size(), 10);
    // The sprites exist from the very start and are merely hidden, so the list taken here can
    // still be used after the run below.
    EXPECT_FALSE(particles.front()->isVisible());

    ring.host.run(400);
    EXPECT_TRUE(particles.back()->isVisible() && particles.back()->isPlaying());
    // The player was moved by 400 before the start, yet these positions are fixed stage
    // coordinates. Ten sprites from x = 144 to x = 594 leave nine gaps of 50.
    EXPECT_EQ(particles.front()->position(), (Vec2{144, 608}));
    EXPECT_EQ(particles.back()->position(), (Vec2{594, 608}));
    EXPECT_EQ(particles.back()->scale(), (Vec2{-2, 2}));
    EXPECT_EQ(ring.host.timesPlayed("tesonni_sp.ogg"), 1);
}

TEST(KenyaSuperMove, BlackensTheFighterAgainstARedSkyAndRaisesTheSpikes) {
    Ring ring(KENYA_LORUN_VARUTE);
    ring.start(ring.player, SUPER_MOVE);
    EXPECT_EQ(ring.battle.RageDarkScreen->parent(), &ring.scene.getCell(SCENE_MIDGROUND_LAYER));
    EXPECT_EQ(ring.battle.RageDarkScreen->tint(), (platform::Color{1, 0, 0}));

    const platform::DisplayObject& spikes = ring.scene.getGameObjectByName("GroundSpikes")->getDisplayObject();
    // The wait ends on the very tick on which the spikes appear. The loop below depends on that,
    // because it reads the first height before it ticks.
    ASSERT_TRUE(ring.host.runUntil([&] { return spikes.isVisible(); }, 1200));
    EXPECT_EQ(ring.player.getDisplayObject().tint(), platform::BLACK);
    // One height for each tick: the spikes rise by 183 at a time (777, 594, 411, 228), then drop
    // back to 350 and must hold it for a second tick.
    for (const double y : {777, 594, 411, 228, 350, 350}) {
        EXPECT_DOUBLE_EQ(spikes.y(), y);
        ring.host.tick();
    }
}

TEST(SouthAfricaSuperMove, TheBirdStrikesAheadAndThenComesHomeFromBehind) {
    for (const FacingDirection facing : FACINGS) {
        Ring ring(SOUTH_AFRICA_TUVO, facing);
        FighterActor& ahead = ring.addOpponent(MUMMY_WARRIOR, 300);
        FighterActor& behind = ring.addOpponent(MUMMY_WARRIOR, -300);
        ring.start(ring.player, SUPER_MOVE);
        const platform::DisplayObject& bird = ring.scene.getGameObjectByName("FireBird")->getDisplayObject();

        // The two waits prove the order of the strikes: when the one ahead goes down, the one
        // behind must still be up, and only later does it fall as well.
        ASSERT_TRUE(ring.host.runUntil([&] { return !ahead.isActiveInScene(); }, 800));
        EXPECT_EQ(ahead.getHealthLevel(), 500 - 15 - 3);
        EXPECT_TRUE(behind.isActiveInScene());
        ASSERT_TRUE(ring.host.runUntil([&] { return !behind.isActiveInScene(); }, 900));
        EXPECT_LT(bird.alpha(), 1);

        // The arm is the fighter's own again.
        ring.host.run(2500);
        // Forgets the hits of the super move, so that the single hit expected below can only come
        // from the punch or kick tapped next.
        ring.hits.clear();
        // The opponent faces the player, so walking it forward by its distance less 150 leaves it
        // 150 away. From 500, for example, it moves 350.
        ahead.translate(ahead.forward(ring.distanceTo(ahead) - 150));
        ring.tap(JS_O);
        ring.finishMove(ring.player);
        ASSERT_EQ(ring.hits.size(), 1);
        EXPECT_EQ(ring.hits.front().victim, &ahead);
    }
}

TEST(NigeriaSuperMove, TheExplosionSinksBehindTheFighterAndDropsAsTimeSlows) {
    Ring ring(NIGERIA_WEMBARA, FACING_DIRECTION_LEFT);
    ring.start(ring.player, SUPER_MOVE);
    const platform::Sprite& explosion = *spritesPlaying(ring, "Explosion").at(0);
    ring.host.run(600);
    // The player faces left here, so this pins the place of the explosion for the mirrored side.
    EXPECT_DOUBLE_EQ(explosion.x(), 528 + 50);
    EXPECT_NEAR(explosion.y(), 130, 1);
    ring.host.run(150);
    // The first reading allows a deviation of 1 because the sprite is still moving, while 150 ms
    // later it must lie exactly on the line.
    EXPECT_EQ(explosion.y(), STANDING_LINE);
    EXPECT_EQ(ring.player.getActiveAnimation().getSprite()->timeScale(), 0.25);
}

TEST(EgyptSuperMove, IsTheOnlyOneDuringWhichRageCanBuild) {
    for (const FighterId id : PLAYABLE_FIGHTERS) {
        Ring ring(id);
        ring.start(ring.player, SUPER_MOVE);
        ring.player.increaseDexterityLevel(3);
        // The level is read a tick later, so a gain that the next update wipes out counts as no
        // gain, just like one that was refused at once.
        ring.host.tick();
        EXPECT_EQ(ring.player.getDexterityLevel(), id == EGYPT_SEKHORA ? 3 : 0) << describe(id);
    }
}

TEST(EthiopiaSuperMove, BlastsOneSideAndThenTheOther) {
    Ring ring(ETHOPIA_SAFARI);
    FighterActor& ahead = ring.addOpponent(MUMMY_WARRIOR, 300);
    FighterActor& behind = ring.addOpponent(MUMMY_WARRIOR, -300);
    ring.start(ring.player, SUPER_MOVE);
    // The checks fall at 600, 1200, 2150 and 4150 ms after the start: first blast, pause, second
    // blast and everybody awake again.
    ring.host.run(600);
    EXPECT_EQ(spritesPlaying(ring, "ElectricHair").at(0)->position(), (Vec2{0.55 * W + 100, 418}));
    EXPECT_TRUE(!ahead.isActiveInScene() && behind.isActiveInScene());
    ring.host.run(600);
    EXPECT_FALSE(spritesPlaying(ring, "ElectricHair").at(0)->isVisible());

    ring.host.run(950);
    // The negative x scale mirrors the sprite, which shows that this is the blast towards the
    // other side.
    EXPECT_EQ(spritesPlaying(ring, "ElectricHair").at(0)->scale(), (Vec2{-2.5, 2.5}));
    EXPECT_TRUE(!ahead.isActiveInScene() && !behind.isActiveInScene());
    ring.host.run(2000);
    EXPECT_TRUE(ring.isOnTheAttack(ahead) && ring.isOnTheAttack(behind));
    // The ring starts the player facing right, so the second run leaves it turned round.
    EXPECT_EQ(ring.player.getFacingDirection(), FACING_DIRECTION_LEFT);
}

TEST(EthiopiaSuperMove, ADroppedSecondRunStillWakesThePlayerAndTheNextMoveRunsTwice) {
    Ring ring(GHANA_TESONA);
    FighterActor& boss = ring.addOpponent(ETHOPIA_SAFARI, 400);
    ring.start(boss, SUPER_MOVE);
    ring.finishMove(boss);
    ASSERT_FALSE(ring.player.isActiveInScene());
    // The kick takes the place of the second run. The player was floored by the first run and must
    // wake up all the same, within 1100 ms.
    ring.start(boss, "KICK");
    EXPECT_TRUE(ring.host.runUntil([&] { return ring.player.isActiveInScene(); }, 1100));

    ring.start(boss, SUPER_MOVE);
    ring.finishMove(boss);
    // finishMove has just seen the first run out, so showing the super move again within 100 ms
    // can only be the second run. The one dropped earlier must not have used it up.
    EXPECT_TRUE(ring.host.runUntil([&] { return boss.isShowing(SUPER_MOVE); }, 100));
}

} // namespace
} // namespace zorvane
