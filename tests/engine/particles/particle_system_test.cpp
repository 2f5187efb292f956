/*
 * Plays particle systems in simulated time and checks the particles they report, or the picture
 * they give. Systems are built from an options struct and start in one of three ways: an explicit
 * emit, a call to play, or on being enabled. The tests then run frames or seconds and count
 * particles or read their matrices. Expected counts follow from rate, duration and life, so
 * changing the timing in a test means working them out again.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "support/near.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using ParticleTest = WorldTest;

ParticleSystem& addSystem(ParticleSystem::Options options) {
    return Object::create("effect").add<ParticleSystem>(std::move(options));
}

// Copies the particles in the order they are visited, which the trail test relies on when it takes
// the last one.
std::vector<Particle> particlesOf(const ParticleSystem& system) {
    std::vector<Particle> all;
    system.forEachParticle({}, [&](const Particle& particle) { all.push_back(particle); });
    return all;
}

TEST_F(ParticleTest, FlightMatchesAStepByStepSimulation) {
    for (float drag : {0.0f, 3.0f}) {
        ParticleSystem& system = addSystem({.facing = ParticleFacing::Motion,
                                            .direction = {1, 0, 1},
                                            .spread = 0,
                                            .speed = 5,
                                            .gravity = 10,
                                            .drag = drag,
                                            .life = 2,
                                            .sizeOverLife = {{0, 1}, {1, 0}}});
        system.emit(1);
        runSeconds(1);
        Vec3 position(0);
        Vec3 velocity = glm::normalize(Vec3(1, 0, 1)) * 5.0f;
        // Each step updates the velocity before the position. Without drag this falls 5.005 in a
        // second where the exact value is 5, well inside the tolerance of 0.02.
        for (int i = 0; i < 1000; ++i) {
            velocity += (axis::down * 10.0f - velocity * drag) / 1000.0f;
            position += velocity / 1000.0f;
        }
        const Mat4 matrix = particlesOf(system).at(0).matrix;
        EXPECT_THAT(Vec3(matrix[3]), IsNear(position, 0.02f));
        // Column 1 is the particle's up axis, which lies along its motion. Its length is the size:
        // at age 1 of a life of 2, the curve from 1 to 0 stands at 0.5.
        EXPECT_THAT(Vec3(matrix[1]), IsNear(glm::normalize(velocity) * 0.5f, 0.01f));
    }
}

TEST_F(ParticleTest, AnEffectPlaysUntilItsLastLayerHasDiedAndThenDeactivates) {
    Random::seed(1);
    ParticleSystem& flash = addSystem({.burst = 5, .life = 0.2f, .whenDone = WhenDone::Deactivate});
    // Smoke comes from 0.25 to 0.75 seconds, so there is none at 0.1 and 20 × 0.5 = 10 particles
    // at 1.0.
    auto& smoke = flash.object().addChild("smoke").add<ParticleSystem>({.rate = 20, .duration = 0.5f, .delay = 0.25f});
    // The second round shows that an effect which switched itself off can be activated and played
    // again.
    for (int round = 0; round < 2; ++round) {
        flash.object().setActive(true);
        EXPECT_FALSE(flash.isPlaying());
        flash.play();
        runSeconds(0.1);
        EXPECT_EQ(particlesOf(flash).size(), 5u);
        EXPECT_EQ(particlesOf(smoke).size(), 0u);
        runSeconds(0.9);
        EXPECT_EQ(particlesOf(smoke).size(), 10u);
        runSeconds(0.65);
        // The flash's own particles died after 0.2 seconds; it still counts as playing because of
        // the smoke in its child.
        EXPECT_TRUE(flash.isPlaying());
        runSeconds(0.15);
        EXPECT_FALSE(flash.object().isActive());
    }
    // The next global value is still the first one of seed 1, so the effects took nothing from the
    // shared generator.
    EXPECT_EQ(Random::value(), RandomStream(1).value());
}

TEST_F(ParticleTest, ALoopRunsUntilStoppedAndSwitchingOffIsNotBeingDone) {
    const Ref system = addSystem({.burst = 2,
                                  .duration = 0.5f,
                                  .loop = true,
                                  .life = 0.9f,
                                  .playOnEnable = true,
                                  .whenDone = WhenDone::Destroy});
    runSeconds(3.2);
    system->play();
    runFrames();
    // Bursts come every 0.5 seconds and live 0.9, so at 3.2 those of 2.5 and 3.0 remain, 2 × 2 =
    // 4. A play call during playback must neither restart the loop nor add a burst.
    EXPECT_EQ(particlesOf(*system).size(), 4u);
    system->clear();
    EXPECT_EQ(particlesOf(*system).size(), 0u);

    // No particles are left and the system is off, yet it must not be destroyed as if it had
    // finished.
    system->object().setActive(false);
    runFrames(2);
    system->object().setActive(true);
    runFrames();
    system->stop();
    runSeconds(0.8);
    // The burst made on re-enabling is about 0.82 seconds old here, short of its 0.9. The next 0.2
    // seconds end it, and the reference then reads as empty.
    EXPECT_TRUE(system->isPlaying());
    runSeconds(0.2);
    EXPECT_FALSE(system);
}

TEST_F(ParticleTest, ATrailStaysBehindUnlessItIsLocal) {
    for (bool local : {false, true}) {
        ParticleSystem& trail = addSystem({.ratePerDistance = 2, .local = local, .playOnEnable = true});
        // This jump of 10 comes before the first frame and must leave no trail. The later move of
        // 2 yields 2 × 2 = 4 particles.
        trail.object().setPosition({10, 0, 0});
        runFrames();
        trail.object().translate({2, 0, 0});
        runFrames();
        const std::vector<Particle> particles = particlesOf(trail);
        ASSERT_EQ(particles.size(), 4u);
        // In world space the particles lie 0.5 apart from 10.5 to 12, and the last one visited is
        // at 10.5. Local ones travel with the object to 12.
        EXPECT_FLOAT_EQ(particles.back().matrix[3].x, local ? 12 : 10.5f);
    }
}

TEST_F(ParticleTest, OnlyAnUnscaledSystemGoesOnWhileTimeStands) {
    const ParticleSystem& scaled = addSystem({.burst = 1, .playOnEnable = true});
    const ParticleSystem& unscaled = addSystem({.burst = 1, .playOnEnable = true, .unscaledTime = true});
    Time::setScale(0);
    // Enough frames to outlast the default life in unscaled time.
    runFrames(70);
    EXPECT_TRUE(scaled.isPlaying());
    EXPECT_FALSE(unscaled.isPlaying());
}

TEST_F(ParticleTest, TheyShowInTheWorldAndOverTheInterfaceInFewDrawCalls) {
    Object::create("camera", {.at = {0, 0, -10}}).add<Camera>({.backdrop = Backdrop::Colour});
    // Unlit, so that the pixel can be compared with pure red.
    addSystem({.material = {.unlit = true}, .colours = {colours::red}}).emit(200);
    Object& screen = Object::create("screen");
    screen.add<ui::Canvas>();
    Object& confetti = screen.addChild("confetti", {.at = {-300, 0, 0}});
    confetti.add<ParticleSystem>({.size = 100, .turn = {0, 360}, .colours = {colours::green}}).emit(200);
    runFrames();

    const Shot shot = takeShot(108, 192, Tier::Low);
    EXPECT_EQ(shot.image.at(54, 96), Pixel::from(colours::red));
    EXPECT_EQ(shot.image.at(24, 96), Pixel::from(colours::green));
    // Column 84 mirrors column 24 about the centre at 54, so the confetti must be on its own side
    // only.
    EXPECT_EQ(shot.image.at(84, 96), Pixel::from(colours::black));
    // With 400 particles on show, this holds only if they are drawn in batches.
    EXPECT_LE(shot.stats.drawCalls, 3);
}

}  // namespace
}  // namespace engine
