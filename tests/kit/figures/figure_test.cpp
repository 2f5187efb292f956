/*
 * Checks figures by what can be seen of them: where the head is drawn, which animation state
 * plays, which mesh and tint they wear and what a crowd costs to draw. The fixture gives each test
 * a `level` of its own to build under. Meshes are compared as pointers, so equality means that one
 * mesh is shared and not merely that two look alike. `headOf` serves both living figures and the
 * pieces of a burst, as both are drawn with bones.
 */
#include "kit/figures/figure.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "kit/figures/burst.h"
#include "support/glows.h"
#include "support/world_fixture.h"

namespace funfair::kit {
namespace {

class FigureTest : public WorldTest {
protected:
    /// Where the middle of a figure's head is drawn.
    static Vec3 headOf(const MeshRenderer& renderer) {
        // The 1 in the fourth place lets the bone matrix move the point as well as turn it. The
        // result is local to the figure, and `toWorld` takes it from there.
        const Vec4 centre(Anatomy{}.head.centre, 1);
        return renderer.object().toWorld(Vec3(renderer.bones->boneMatrices()[bones::Head] * centre));
    }

    Object& level = Object::create("Level");
};

TEST_F(FigureTest, AThrowLetsGoInFrontAndThenReturnsToMoving) {
    // A quarter turn makes the figure face along x, which is why "in front" is measured on that
    // axis below.
    Figure& hero = figure(level, {}, {.turn = {0, 90, 0}});
    hero.movesBy("speed", "Locomotion");
    const Ref<Object> hand = hero.hand();
    std::vector<Vec3> releases;
    // The hand's place is noted at the moment the clip reaches its "impact" event, so the checks
    // are about the release and not about where the hand ends up.
    hero.addAction("Throw", clips::toss()).on("impact", {&hero, [&] { releases.push_back(hand->position()); }});
    hero.animator().crossFade("Throw", 0.1f);
    runSeconds(2);
    // Exactly one release is wanted in the two seconds, and the test must stop here without one,
    // as `releases[0]` is read next.
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_GT(releases[0].x, 0.5f);
    EXPECT_GT(releases[0].y, 0.6f);
    EXPECT_EQ(hero.animator().currentState(), "Locomotion");
}

TEST_F(FigureTest, LoopsCloseWithoutAJumpAndNoClipSinksTheHead) {
    using namespace clips;
    std::vector<SharedClip> all{walk(),  run(),  sneak(), carry(), fall(), aim(),   pull(),  cower(),
                                jump(),  land(), roll(),  toss(),  kick(), slash(), slam(),  bite(),
                                shoot(), hit(),  roar(),  cheer(), sing(), wave(),  laugh(), sad()};
    // These five kinds of clip come in variants, and each variant is tried like a clip of its own.
    for (int i = 0; i < kVariants; ++i) all.insert(all.end(), {idle(i), dance(i), pose(i), punch(i), death(i)});
    Figure& dummy = figure(level);
    for (const SharedClip& clip : all) {
        SCOPED_TRACE(clip->name());
        dummy.animator().addState("Shown", clip);
        for (float phase = 0; phase <= 1; phase += 0.02f) {
            // The phase is set outright, so poses from the start to the end of the clip are looked
            // at without running any frames.
            dummy.animator().play("Shown", Animator::kBaseLayer, phase);
            ASSERT_GT(headOf(dummy.renderer()).y, 0.2f) << phase;
        }
        // A clip that does not loop may end in another pose than it began with, so its bones are
        // skipped.
        for (int bone = 0; clip->loops() && bone < bones::Count; ++bone) {
            const BonePose start = clip->sample(bone, 0);
            // Taken just short of 1, where a loop that wraps round would give its start again and
            // the comparison would prove nothing.
            const BonePose end = clip->sample(bone, 0.999f);
            EXPECT_LT(maths::angleBetween(start.rotation, end.rotation), 2) << bone;
            EXPECT_LT(glm::distance(start.offset, end.offset) + glm::distance(start.scale, end.scale), 0.02f) << bone;
        }
    }
}

TEST_F(FigureTest, ColoursShareAMeshAndThePlayerWearsWhatWasChosen) {
    Figure& preview = figure(level, {.colour = palette::sky});
    EXPECT_EQ(preview.renderer().mesh, playerFigure(level).renderer().mesh);

    // Both numbers lie outside their lists. The comparison with `Hero` and `Chef` below settles
    // what `numbered` has to make of them: `Hero` from three past the count and `Chef` from -1.
    const Look chosen{.outfit = numbered<Outfit>(kCountOf<Outfit> + 3), .hat = numbered<Hat>(-1)};
    Look::setPlayerSource([=] { return chosen; });
    const MeshPtr worn = playerFigure(level).renderer().mesh;
    EXPECT_NE(preview.renderer().mesh, worn);
    // No colour is named here, so the sky tint must give way to the default one, although the mesh
    // is shared with the player's figure.
    preview.setLook({.outfit = Outfit::Hero, .hat = Hat::Chef});
    EXPECT_EQ(preview.renderer().mesh, worn);
    EXPECT_EQ(preview.renderer().tint, palette::coral);
}

// A boss to be known by its colour in the dark shows at least that much of it everywhere, and keeps its own brighter
// parts; one without stays as it was, on the mesh that all plain ones share.
TEST_F(FigureTest, AGlowingBossGlowsAllOverAndKeepsItsOwnBrighterParts) {
    // Leaving out the glow and passing 0 must lead to the same mesh, not to two equal ones.
    EXPECT_EQ(boss(level, Boss::Patches).renderer().mesh, boss(level, Boss::Patches, {}, 0).renderer().mesh);
    expectGlowsAtLeast(*boss(level, Boss::Patches).renderer().mesh,
                       *boss(level, Boss::Patches, {}, 0.6f).renderer().mesh, 0.6f);
}

TEST_F(FigureTest, TheToyInPlayIsTheLastOneGivenWhileItLastsAndOtherwiseTheChosenLook) {
    const Look chosen{.outfit = Outfit::Sailor, .hat = Hat::Crown};
    Look::setPlayerSource([=] { return chosen; });
    EXPECT_EQ(Look::inPlay(), chosen);

    // The two toys differ from the chosen look in the head alone, so that is what tells the three
    // apart.
    const Look fox{.head = Head::Fox, .outfit = Outfit::Sailor, .hat = Hat::Crown};
    const Look bear{.head = Head::Bear, .outfit = Outfit::Sailor, .hat = Hat::Crown};
    Object& first = level.addChild("First");
    first.add<PlayersToy>(fox);
    EXPECT_EQ(Look::inPlay(), fox);
    // A level that is built again gives the player a new toy before the old one has gone.
    Object& second = level.addChild("Second");
    second.add<PlayersToy>(bear);
    // The older toy goes after the newer one has come. Its going must not bring back the chosen
    // look.
    first.destroy();
    runSeconds(0.1);
    EXPECT_EQ(Look::inPlay(), bear);
    // The game is unloaded.
    second.destroy();
    runSeconds(0.1);
    EXPECT_EQ(Look::inPlay(), chosen);
}

TEST_F(FigureTest, ABurstOutlivesItsFigureAndLeavesNothing) {
    Figure& victim = figure(level, {}, {.at = {5, 2, 0}});
    // The pieces are put under the level and not under the figure, so they can stay when it is
    // destroyed.
    const Ref<MeshRenderer> pieces = burst(victim, level).get<MeshRenderer>();
    EXPECT_LT(glm::distance(headOf(*pieces), headOf(victim.renderer())), 0.01f);
    victim.object().destroy();
    runSeconds(1.3);
    // The figure stood at a height of 2, and the middle of its head is now expected about half a
    // unit above that, not down near 0.
    EXPECT_THAT(headOf(*pieces).y, testing::FloatNear(2.5f, 0.2f));
    runSeconds(1);
    // After 2.3 seconds in all, both the figure and its pieces are gone.
    EXPECT_EQ(level.childCount(), 0);
}

TEST_F(FigureTest, ACloseCrowdOfFiftyLeavesRoomForSceneryOnBothTiers) {
    level.addChild("Camera", {.at = {0, 7, -8}, .turn = {27, 0, 0}}).add<Camera>();
    // Ten rows of five. Number 49 is in column 4 and row 9, which puts it at x = 1.2 * 2 = 2.4 and
    // z = 1.6 * 9 = 14.4.
    for (int i = 0; i < 50; ++i) figure(level, Look::crowd(i), {.at = {1.2f * (i % 5 - 2), 0, 1.6f * (i / 5)}});
    runFrames();
    for (const auto& [tier, budget] : {std::pair(Tier::High, 150'000), {Tier::Low, 60'000}}) {
        const DrawStats stats = takeShot(540, 960, tier).stats;
        // The crowd may use 70% of a tier's triangles, which is 105,000 on the high one and 42,000
        // on the low one.
        EXPECT_LT(stats.triangles, budget * 0.7);
        // Fewer calls than there are figures, so they cannot pass by being drawn one at a time.
        EXPECT_LT(stats.drawCalls, 30);
    }
}

TEST_F(FigureTest, EveryHatIsAPropOfItsOwnThatSitsOnACrown) {
    EXPECT_EQ(hatProp(Hat::None), nullptr);
    std::set<std::string_view> names;
    // Starts at 1 to leave out `None`, which has no prop.
    for (int number = 1; number < kCountOf<Hat>; ++number) {
        const Prop* hat = hatProp(static_cast<Hat>(number));
        ASSERT_NE(hat, nullptr) << number;
        names.insert(hat->name);
        const Bounds bounds = propBounds(*hat);
        // Small enough for a head, and standing on its origin.
        EXPECT_GT(bounds.size().y, 0.05f) << hat->name;
        EXPECT_LT(bounds.size().x, 1) << hat->name;
        EXPECT_NEAR(bounds.min.y, 0, 0.15f) << hat->name;
    }
    // A set drops duplicates, so two hats that shared a prop would make it too small.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kCountOf<Hat> - 1));
}

}  // namespace
}  // namespace funfair::kit
