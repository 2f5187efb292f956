/*
 * Builds a body by hand, with a trunk, a bounding volume and a separate, inactive tree of pieces,
 * then checks which colliders count as its limbs and where the pieces stand once shown.
 */
#include "shell/util/breakable_body.h"

#include "support/world_fixture.h"

namespace funfair {
namespace {

/// Shows its pieces on demand, as a game's enemy does when it breaks.
struct Toy : BreakableBody {
    using BreakableBody::showPieces;
};

using BreakableBodyTest = WorldTest;

TEST_F(BreakableBodyTest, ItsLimbsAreItsCollidersButTheVolumeAndItsPiecesStandWhereItsTrunkDid) {
    Object& body = Object::create("Toy");
    Toy& toy = body.add<Toy>();
    Object& trunk = body.addChild("Trunk", {.at = {1, 0, 2}});
    // Moved and turned, so that pieces left at the origin would fail the checks on place and
    // heading.
    trunk.setEuler({0, 90, 0});
    const Ref<Collider> limb = trunk.add<BoxCollider>();
    toy.boundingBox = body.add<BoxCollider>();
    toy.root = trunk;
    Object& pieces = Object::create("Pieces");
    pieces.setActive(false);
    toy.fractureRoot = pieces;

    ASSERT_EQ(toy.colliders().size(), 1u);
    EXPECT_EQ(toy.colliders()[0], limb);

    EXPECT_EQ(&toy.showPieces(), &pieces);
    EXPECT_TRUE(pieces.isActive());
    EXPECT_EQ(pieces.position(), trunk.position());
    // Two unit directions have a dot product of 1 when they point the same way.
    EXPECT_NEAR(glm::dot(pieces.forward(), trunk.forward()), 1, 1e-5f);
}

}  // namespace
}  // namespace funfair
