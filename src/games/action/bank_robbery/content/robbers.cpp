/*
 * Builds the robbers' objects: the player, the rivals and the still figures that only pose.
 * addPlayer and addRival add the robber component first and set its name and pace, then hand it to
 * dress, which fills in the animator, the ragdoll, the follow point and the bag. Whatever touches
 * `cash` must therefore come after dress; addScreens, which gives the player its joystick, also
 * reads `cash` and needs a dressed player. A poser gets a figure and a sack but no robber
 * component.
 */
#include "engine/physics/collider.h"
#include "games/action/bank_robbery/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "shell/content/ragdoll.h"

namespace funfair::bank_robbery {
namespace {

namespace clips = kit::clips;

constexpr float kBagCapacity = 100;
const kit::Look kRivalLooks[] = {
    {kit::Head::Bear, palette::sky, kit::Outfit::None, kit::Hair::None, kit::Hat::Cap},
    {kit::Head::Cat, palette::violet, kit::Outfit::None, kit::Hair::Tuft, kit::Hat::None},
};
const char* const kRivalNames[] = {"BEAR", "CAT"};

MeshPtr sackMesh() {
    return kit::model("bank robbery sack", [](kit::Model& m) {
        m.ball({0.42f, 0.5f, 0.36f}, Colour::hex(0xc9a46b)).at(0, 0, 0);
        m.cylinder(0.12f, 0.16f, Colour::hex(0xa8844f)).at(0, 0.42f, 0);
        m.disc({0.16f, 0.16f}, palette::leaf).at(0, 0.05f, -0.37f).turned(0, 180, 0);
    });
}

/// The states, the ragdoll and the bag that every robber has.
void dress(Robber& robber, kit::Figure& figure) {
    // The names "isRun" and "Carry" must match those the robbers' onFrame methods set. Carry has
    // the upper layer to itself, so that a robber can run and hold the bag at once.
    figure.animator().addState("Run", clips::run()).during("isRun");
    figure.animator().addState("Carry", clips::carry()).onUpperLayer().during("Carry");
    figure.addStates({{"Win", clips::cheer()}, {"Lose", clips::sad()}});
    Ragdoll& ragdoll = shell::addRagdoll(figure);
    robber.animator = figure.animator();
    robber.ragdoll = ragdoll;
    // The ragdoll must have at least one body. The first is where the robber gets up, so it rises
    // where it landed and not where it was hit.
    robber.followPoint = ragdoll.bodies.front()->object();

    auto& bag = robber.object().add<CarriedCash>();
    bag.capacity = kBagCapacity;
    Object& back = figure.object().addChild("Back", {.at = {0, 0.95f, -0.45f}});
    bag.bag = kit::place(back, "Sack", sackMesh());
    robber.cash = bag;
}

}  // namespace

PlayerRobber& addPlayer(Object& parent, int id) {
    Object& object = parent.addChild("Player");
    auto& player = object.add<PlayerRobber>();
    player.id = id;
    player.robberName = "YOU";
    player.speed = 6.5f;
    player.characterController = object.add<CharacterController>();
    dress(player, kit::playerFigure(object));
    player.cash->isPlayer = true;
    return player;
}

RivalRobber& addRival(Object& parent, int id, int look, Object& bank) {
    Object& object = parent.addChild("Rival");
    auto& rival = object.add<RivalRobber>();
    rival.id = id;
    // The name and the figure use the same `look % 2`, so they stay a pair: look 0 or 2 is the
    // bear, look 1 the cat. A negative look would fall outside the arrays.
    rival.robberName = kRivalNames[look % 2];
    // Half the player's pace: a newcomer who keeps going outdoes the rivals, one who dawdles does not.
    rival.speed = 3.2f;
    rival.bank = bank;
    // It moves by its transform; only a body sets off the tables' and the cars' triggers.
    object.add<CapsuleCollider>({.radius = 0.4f, .height = 1.6f, .centre = {0, 0.8f, 0}});
    object.add<Rigidbody>({.kinematic = true});
    dress(rival, kit::figure(object, kRivalLooks[look % 2]));
    rival.cash->isRival = true;
    rival.cash->rival = rival;

    // As a child 1.3 ahead, the sensor turns with the rival and reaches the road before it does.
    // At a height of 0.5 its ray meets the cars' boxes, which stand from 0 to 1.6.
    auto& sensor = object.addChild("Sensor", {.at = {0, 0.5f, 1.3f}}).add<TrafficWatch>();
    sensor.rival = rival;
    sensor.distance = 7;
    sensor.carLayer = LayerMask{kCarLayer};
    sensor.moodSeconds = 3;
    return rival;
}

// Looks are numbered one higher than in addRival, since 0 is the player: 1 is the bear and 2 the
// cat.
void addPoser(Object& parent, int look, const Pose& pose) {
    kit::Figure& figure =
        look == 0 ? kit::playerFigure(parent, pose) : kit::figure(parent, kRivalLooks[(look - 1) % 2], pose);
    figure.blinks = false;
    figure.addStates({{"Idle", clips::carry()}});
    Object& back = figure.object().addChild("Back", {.at = {0, 0.95f, -0.45f}});
    kit::place(back, "Sack", sackMesh());
}

}  // namespace funfair::bank_robbery
