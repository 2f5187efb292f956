/*
 * Checks that effects show particles when and where they are asked for, and that they clear up or
 * can be used again afterwards. The tests let time pass in the fixture's world and then count
 * particles with `particlesBelow`.
 */
#include "kit/effects/effects.h"

#include "support/world_fixture.h"

namespace funfair::kit {
namespace {

using EffectsTest = WorldTest;

int particlesBelow(const Object& object) {
    int count = 0;
    for (const auto& system : object.getAllInChildren<ParticleSystem>()) {
        system->forEachParticle(Quat(), [&](const Particle&) { ++count; });
    }
    return count;
}

TEST_F(EffectsTest, OneThatIsPlayedAndForgottenShowsWhereItWasAskedForAndGoes) {
    // The level is moved and turned so that a place taken as local to it would not end up at (1,
    // 2, 3) in the world.
    Object& level = Object::create("Level", {.at = {5, 0, 0}, .turn = {0, 90, 0}});
    for (const Effect* kind : {&effects::stars, &effects::splash, &effects::confetti, &effects::fire}) {
        playEffect(level, *kind, {1, 2, 3});
        EXPECT_LT(glm::distance(level.child(0).position(), Vec3(1, 2, 3)), 1e-4f);
        runSeconds(0.3);
        EXPECT_GT(particlesBelow(level), 0) << kind->name;
        runSeconds(3);
        // An assertion that stops the test, since the next round takes child 0 to be its own
        // effect.
        ASSERT_EQ(level.childCount(), 0) << kind->name;
    }
}

TEST_F(EffectsTest, AWiredOneWaitsForTheRulesAndCanBeUsedAgain) {
    Object& level = Object::create("Level");
    ParticleSystem& wired = effect(level, effects::smoke);
    // This one plays as soon as it is made and turns itself off when done, so it is inactive by
    // the first check.
    Object& pooled =
        effect(Object::create("Pool"), effects::hit, {.playOnEnable = true, .whenDone = WhenDone::Deactivate}).object();
    // The second round shows that what the first one started has ended and can be started again.
    for (int round = 0; round < 2; ++round) {
        runSeconds(1);
        EXPECT_EQ(particlesBelow(level), 0);
        EXPECT_FALSE(pooled.isActive());
        wired.play();
        pooled.setActive(true);
        runFrames(3);
        EXPECT_GT(particlesBelow(wired.object().child(0)), 0);
        EXPECT_GT(particlesBelow(pooled.child(0)), 0);
    }
}

TEST_F(EffectsTest, ScreenFireworksGoOnWhileTheGameIsHalted) {
    // At a scale of zero, scaled time stands still, so particles that depend on it would not
    // appear.
    Time::setScale(0);
    Object& show = screenFireworks(ui::canvas(Object::create("Root"), "Canvas")).object();
    runFrames(600);
    EXPECT_GT(particlesBelow(show), 50);
}

}  // namespace
}  // namespace funfair::kit
