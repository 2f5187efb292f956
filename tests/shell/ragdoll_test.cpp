/*
 * Drops ragdolls onto a floor in a simulated world and checks where they come to rest. One test
 * uses a jointed figure that goes limp and recovers, the other a single rigid body that has to
 * stay put until it is released with a push.
 */
#include "shell/util/ragdoll.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "kit/figures/anatomy.h"
#include "shell/content/ragdoll.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

class RagdollTest : public WorldTest {
protected:
    /// Where the middle of a figure's head is drawn.
    static Vec3 headOf(const MeshRenderer& renderer) {
        // The bone matrix moves the head's rest position into the figure's current pose, and the
        // object then takes it into the world.
        const Vec4 centre(kit::Anatomy{}.head.centre, 1);
        return renderer.object().toWorld(Vec3(renderer.bones->boneMatrices()[kit::bones::Head] * centre));
    }

    Object& level = Object::create("Level");
};

TEST_F(RagdollTest, AFigureFallsInOnePieceAndStandsUpAgain) {
    // The box is 1 high with its centre at -0.5, so the floor's surface is at y = 0.
    level.add<BoxCollider>({.size = {20, 1, 20}, .centre = {0, -0.5f, 0}});
    kit::Figure& victim = kit::figure(level);
    Ragdoll& ragdoll = shell::addRagdoll(victim);
    runSeconds(0.5);
    ragdoll.goLimp();
    EXPECT_TRUE(ragdoll.isLimp());
    runSeconds(4);
    // A head lying on the floor is between 0.25 and 0.65 high; after recovery it must be above
    // 1.1.
    EXPECT_THAT(headOf(victim.renderer()).y, testing::FloatNear(0.45f, 0.2f));
    for (const Ref<Rigidbody>& body : ragdoll.bodies) {
        EXPECT_LT(glm::distance(body->object().position(), ragdoll.bodies[0]->object().position()), 0.7f);
    }
    ragdoll.recover();
    runFrames(2);
    EXPECT_FALSE(ragdoll.isLimp());
    EXPECT_GT(headOf(victim.renderer()).y, 1.1f);
}

TEST_F(RagdollTest, AWholeBodyKeptUprightTopplesOnlyOnceLimpAndThrown) {
    level.add<BoxCollider>({.size = {20, 1, 20}, .centre = {0, -0.5f, 0}});
    Object& post = level.addChild("Post", {.at = {0, 1, 0}});
    post.add<BoxCollider>({.size = {0.3f, 2, 0.3f}});
    auto& ragdoll = post.add<Ragdoll>();
    // The post is 2 high and centred at y = 1, so it stands exactly on the floor. Toppling brings
    // that centre below 0.5.
    ragdoll.bodies = {post.add<Rigidbody>({.kinematic = true, .freeze = Freeze::Rotation})};
    runSeconds(1);
    EXPECT_EQ(post.position(), Vec3(0, 1, 0));
    ragdoll.goLimp({3, 0, 0});
    runSeconds(3);
    EXPECT_GT(post.position().x, 0.5f);
    EXPECT_LT(post.position().y, 0.5f);
}

}  // namespace
}  // namespace funfair
