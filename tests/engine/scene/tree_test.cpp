/*
 * Checks the arithmetic and order of the object tree: poses carried over to a new parent, siblings
 * moved about, and searches below hidden objects. Each test builds a small tree and compares plain
 * numbers or paths.
 */
#include "support/near.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using Tree = WorldTest;

TEST_F(Tree, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Object& parent = Object::create("parent", {.at = {1, 0, 0}, .turn = {0, 90, 0}, .scale = Vec3(2)});
    Object& child = Object::create("child", {.at = {5, 0, 0}});
    child.setParent(parent);
    EXPECT_THAT(child.position(), IsAt(5, 0, 0));
    // The parent's forward points along world x, so an offset of 4 on x is 4 on its z, halved by
    // the scale of 2.
    EXPECT_THAT(child.localPosition(), IsAt(0, 0, 2));
    EXPECT_THAT(child.forward(), IsAt(0, 0, 1));
    EXPECT_THAT(child.worldScale(), IsAt(1, 1, 1));

    const auto version = child.poseVersion();
    parent.translate({0, 3, 0});
    EXPECT_NE(child.poseVersion(), version);
    EXPECT_THAT(child.position(), IsAt(5, 3, 0));

    EXPECT_THROW(parent.setParent(child), std::logic_error);
    child.setParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(child.position(), IsAt(0, 0, 2));
}

TEST_F(Tree, AParentScaledToNothingIsHarmless) {
    Object& parent = Object::create("parent", {.scale = {0, -1, 1}});
    Object& child = Object::create("child", {.at = {1, 2, 3}});
    child.setParent(parent);
    child.lookAt(child.position());
    parent.setLocalScale(1);
    // Dividing by the scale gives y = 2 / -1 = -2; x has nothing to divide by and becomes 0, while
    // its local scale stays 1.
    EXPECT_THAT(child.position(), IsAt(0, -2, 3));
    EXPECT_THAT(child.localScale(), IsAt(1, -1, 1));
}

TEST_F(Tree, SiblingsMoveByRemoveThenInsertAndSearchesWorkBelowAnInactiveRoot) {
    struct Mark : Component {};
    Object& root = Object::create("root");
    for (const char* name : {"a", "b", "c"}) root.addChild(name).addChild("leaf").add<Mark>();
    root.child(1).setActive(false);
    // Taking a out leaves b, c, and putting it back at 1 makes b, a, c; then 99 is clamped to the
    // end and gives b, c, a.
    root.child(0).setSiblingIndex(1);
    root.child(1).setSiblingIndex(99);
    root.setActive(false);
    EXPECT_EQ(root.child(0).name + root.child(1).name + root.child(2).name, "bca");
    EXPECT_EQ(root.getInChildren<Mark>()->object().path(), "root/c/leaf");
    EXPECT_EQ(root.getInChildren<Mark>(Search::IncludeInactive)->object().path(), "root/b/leaf");
    EXPECT_EQ(root.find("a/leaf")->parent()->siblingIndex(), 2);
    EXPECT_FALSE(root.find("leaf"));
}

}  // namespace
}  // namespace engine
