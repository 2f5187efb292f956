#include <cmath>
#include <optional>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/build.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "games/stealth/houseescape/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "kit/places/wall.h"
#include "kit/sound/sound.h"
#include "kit/widgets/text.h"
#include "shell/util/clear_sight.h"

namespace funfair::houseescape {
namespace {

/// From the middle of a doorway to the middle of its frame's posts.
constexpr float kFramePost = 1;
constexpr float kJambOverlap = 0.02f;
/// How thick the slopes that close the niches beside a doorway are, into the corners that they fill.
constexpr float kFunnelThickness = 0.2f;
/// Round each of a frame's posts, what the dot takes for the door: a little wider than it is drawn.
constexpr Vec3 kFramePostReach{0.5f, 2.9f, 0.5f};
/// How much of their colour the doors show in the dark: enough to stand out from the walls round them across a room,
/// not so much that they look lit from inside.
constexpr float kDoorGlow = 0.3f;
/// Beside the eye, an open leaf goes altogether, knob and all, rather than stand as a ghost with its knob floating
/// in it: one step aside, it is whole again.
constexpr float kLeafFaded = 0;
/// Of alpha a second: a door swings in half a second, and the leaf goes in less.
constexpr float kLeafFadeRate = 10;
/// An open leaf stands out from its doorway into the room it swung into, the length of a leaf: walked past a little
/// aside of the middle, it filled half the view from beside the eye, a step beyond the reach that keeps a shut one
/// whole. Open, it goes from further off; seen from across a room it is whole, so that an open door reads as open.
constexpr float kOpenLeafReach = 2.0f;

/// A doorway turned by `yaw` degrees lies along x, as one that is not turned, or turned about.
bool isAcrossX(float yaw) {
    return std::fmod(std::abs(yaw), 180.0f) == 0;
}

/// The door's frame is narrower than its cell: the wall over it, and a jamb on each side from the middle of the post
/// out to the wall beside, close the doorway round the frame, so that no sky or next room shows past it.
void closeDoorway(Object& parent, Vec3 at, float yaw) {
    const bool acrossX = isAcrossX(yaw);
    const auto block = [&](Vec3 from, float along, float height) {
        kit::wall(parent, {.at = at + from,
                           .size = acrossX ? Vec3(along, height, kDoorwayDepth) : Vec3(kDoorwayDepth, height, along),
                           .colour = palette::cream});
    };
    block({0, kLintelFoot, 0}, kCell, kWallHeight - kLintelFoot);
    // A hair into the wall beside, so that no seam shows where they meet.
    const float jambWidth = kCell / 2 - kFramePost + kJambOverlap;
    const float jambMiddle = kFramePost + jambWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 offset = acrossX ? Vec3(side * jambMiddle, 0, 0) : Vec3(0, 0, side * jambMiddle);
        block(offset, jambWidth, kLintelFoot);
    }
    // The doorway is a cell wide and the door narrower, which left a square niche either side of the jambs: a body
    // that walked at the door a little aside went in past the door and slid along the niche's side into its corner,
    // to stand stuck there facing the jamb. Each side of the niche slopes instead, from the wall's face in to the
    // jamb's edge by the door, so that a walk at the door from a slant slides along it into the doorway.
    const auto world = [&](Vec2 local) { return acrossX ? Vec3(local.x, 0, local.y) : Vec3(local.y, 0, local.x); };
    for (const float end : {-1.0f, 1.0f}) {
        const std::optional<Room> room = roomAt(at + world({0, end * kBeyond}));
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 inner(side * kFramePost, end * kDoorwayDepth / 2);
            const Vec2 outer(side * kCell / 2, end * kCell / 2);
            const Vec2 along = glm::normalize(outer - inner);
            // Away from the passage, into the niche's corner, which the slope fills.
            Vec2 away(along.y, -along.x);
            if (away.x * side < 0) away = -away;
            const Vec3 middle = world((inner + outer) / 2.0f + away * (kFunnelThickness / 2));
            const Vec3 run = world(along);
            Object& slope = kit::wall(parent, {.at = at + middle,
                                               .size = {kFunnelThickness, kLintelFoot, glm::distance(inner, outer)},
                                               .colour = room ? room->paper : palette::cream});
            slope.setLocalEuler({0, glm::degrees(std::atan2(run.x, run.z)), 0});
        }
    }
}

/// Over a door, on each face of the wall above it, a plaque in the colour of the room beyond names it: a bedroom's two
/// doors look alike, and a player sent to one room through the other was lost.
constexpr Vec2 kPlaqueSize{160, 34};
constexpr float kPlaqueUnit = 0.01f;
/// Hung from the foot of the wall over the doorway, just over the frame's head, as low as it goes clear of the door:
/// higher up, its top went off the top of the view while the door was still a few steps off, cutting its words.
constexpr float kPlaqueHeight = kLintelFoot + 0.02f;
/// Off the face of the wall over the doorway, which stands half its depth out from the door's middle.
constexpr float kPlaqueOut = kDoorwayDepth / 2 + 0.12f;
/// Behind each plaque, between it and the wall, a board a little larger than it: hung this low, the lower half of the
/// plaque on the far side of the doorway, which hangs below the wall's foot, was seen from behind through the opening,
/// its words backwards.
constexpr Vec2 kPlaqueBackMargin{0.03f, 0.03f};
constexpr float kPlaqueBackThickness = 0.04f;
void addRoomPlaques(Object& frame, Vec3 at, float yaw) {
    for (const float side : {-1.0f, 1.0f}) {
        // Read from this side, it names the room on the other.
        const float turn = glm::radians(yaw);
        const Vec3 across(std::sin(turn), 0, std::cos(turn));
        const std::optional<Room> beyond = roomAt(at - across * (side * kBeyond));
        if (!beyond) continue;
        // Read looking along the canvas's +z: from this side, towards the other.
        auto& plaque = ui::worldCanvas(frame, "RoomPlaque",
                                       {{0, kPlaqueHeight, side * kPlaqueOut}, {0, side > 0 ? 180.0f : 0.0f, 0}},
                                       kPlaqueSize, kPlaqueUnit);
        ui::panel(plaque.box(), ui::fill(), beyond->paper,
                  {.radius = ui::kRound, .outline = 3, .outlineColour = palette::ink.withAlpha(0.85f)});
        kit::inkText(plaque.box(), engine::strings::upper(beyond->name), ui::fill(4), 26);
        // Faded away while its name is shown again on the screen, so that it is read once.
        plaque.object().add<ui::Group>().takesTouches = false;
        // In the paper of the room it hangs in, so that seen from behind it reads as the wall over the doorway.
        const std::optional<Room> here = roomAt(at + across * (side * kBeyond));
        const MeshPtr board = kit::model("House escape plaque back", [](kit::Model& m) {
            const Vec2 size = kPlaqueSize * kPlaqueUnit + kPlaqueBackMargin * 2.0f;
            m.block({size.x, size.y, kPlaqueBackThickness}, palette::white, 0.01f).at(0, -size.y / 2, 0);
        });
        Object& back = kit::place(frame, "RoomPlaqueBack", board,
                                  {.at = {0, kPlaqueHeight, side * (kPlaqueOut - kPlaqueBackThickness / 2 - 0.01f)}},
                                  here ? here->paper : palette::cream);
        back.get<MeshRenderer>()->castsShadow = false;
    }
}

/// A sign over the way out, read from across the room, so that the way out is known once it is seen: white letters on
/// a green board, set flat on the face of the wall over the doorway on the hall's side, as an exit sign is over a
/// door. Hung below the wall's foot it stood across the door's round window, out from the leaf in the air, and close
/// up it looked crooked against the door behind it.
constexpr Vec2 kExitBoardSize{1.1f, 0.38f};
constexpr float kExitBoardThickness = 0.05f;
/// Between the wall's foot over the doorway and the board's, so that the board reads as its own, not as a part of
/// the doorway's edge; and under the wall's cap at the ceiling.
constexpr float kExitBoardOverFoot = 0.05f;
/// Where its middle stands: on the hall's side, which is the frame's -z, against the light band along the wall's foot,
/// which stands out from the wall's face.
constexpr float kWallFootBandOut = 0.05f;
constexpr float kExitBoardMiddle = kLintelFoot + kExitBoardOverFoot + kExitBoardSize.y / 2;
constexpr float kExitBoardOut = -(kDoorwayDepth / 2 + kWallFootBandOut + kExitBoardThickness / 2 + 0.005f);
/// The letters stand a hair out from the board's face.
constexpr float kExitLettersOut = kExitBoardOut - kExitBoardThickness / 2 - 0.012f;
constexpr float kExitLettersSize = 0.34f;
void addExitSign(Object& frame) {
    kit::worldText(frame, "EXIT",
                   {.at = {0, kExitBoardMiddle, kExitLettersOut}, .size = kExitLettersSize, .facesCamera = false});
    const MeshPtr board = kit::model("House escape exit sign", [](kit::Model& m) {
        m.block({kExitBoardSize.x, kExitBoardSize.y, kExitBoardThickness}, palette::leaf.mixed(palette::ink, 0.25f),
                0.02f)
            .at(0, -kExitBoardSize.y / 2, 0)
            .glowing(0.35f);
        // A light rim round its face, as an exit sign's, which keeps it a sign against a dark wall.
        m.block({kExitBoardSize.x + 0.04f, kExitBoardSize.y + 0.04f, kExitBoardThickness * 0.6f}, palette::cream, 0.02f)
            .at(0, -kExitBoardSize.y / 2, kExitBoardThickness * 0.5f);
    });
    Object& back = kit::place(frame, "ExitSignBoard", board, {.at = {0, kExitBoardMiddle, kExitBoardOut}});
    back.get<MeshRenderer>()->castsShadow = false;
}

/// Which way a door swings when the stalker opens it: away from the side that the player first comes to it from, as it
/// lies out of the way on from there. The player swings a door away from whichever side they open it from.
enum class Swing { TowardsFront, TowardsBack };

template <class T>
T& addDoor(Object& parent, Vec3 at, float yaw, bool isExit, Swing swing = Swing::TowardsFront) {
    Object& frame = parent.addChild(isExit ? "Exit" : "Door", {.at = at, .turn = {0, yaw, 0}});
    Object& hinge = kit::doorway(frame, {.yaw = 0,
                                         .colour = isExit ? kExitColour : kDoorColour,
                                         .solid = true,
                                         .layer = Layer(isExit ? kExitLayer : kDoorLayer),
                                         .glow = kDoorGlow});
    frame.setLayerOfTree(Layer(isExit ? kExitLayer : kDoorLayer));
    // What a player aims at to open or shut a door is often its frame: its posts count as the door for the dot, open
    // as well as shut, where an open door's frame offered nothing once its leaf had swung away. They are triggers, so
    // that nothing walks into them, and they leave the doorway between them clear, so that the dot finds what lies
    // beyond an open door.
    for (const float side : {-1.0f, 1.0f}) {
        Object& post = frame.addChild("Post reach", {.at = {side * kFramePost, kFramePostReach.y / 2, 0}});
        post.setLayer(Layer(isExit ? kExitLayer : kDoorLayer));
        post.add<BoxCollider>({.size = kFramePostReach, .trigger = true});
    }
    auto& door = frame.add<T>();
    door.door = hinge;
    const Bounds leaf = kit::propBounds(kit::props::door);
    door.opening = {Vec3(leaf.min.x, leaf.min.y, -kDoorwayDepth / 2),
                    Vec3(leaf.max.x, std::min(leaf.max.y, kLintelFoot), kDoorwayDepth / 2)};
    door.isClockwise = swing == Swing::TowardsBack;
    // Passed close by, or swung near the eye all the same, the leaf goes rather than fill the view.
    auto& seeThrough = hinge.add<SeeThrough>();
    seeThrough.fadedAlpha = kLeafFaded;
    seeThrough.fadeRate = kLeafFadeRate;
    door.leafFade = seeThrough;
    door.openLeafReach = kOpenLeafReach;
    auto& sound = frame.add<AudioPlayer>();
    sound.playOnAwake = false;
    door.openSound = kit::audioClip("door");
    door.closeSound = kit::audioClip("door_close");
    closeDoorway(parent, at, yaw);
    if (!isExit) addRoomPlaques(frame, at, yaw);
    return door;
}

/// A doorway with no door that works, for the house seen from the menu.
void addDoorway(Object& parent, Vec3 at, float yaw) {
    kit::doorway(parent, {.at = at, .yaw = yaw});
    closeDoorway(parent, at, yaw);
}

}  // namespace

void addDoorSymbols(std::multimap<char, kit::MapSymbol>& legend, Build* rules) {
    if (!rules) {
        for (const char door : {'D', 'G', 'd', 'J', 'E'}) {
            const bool isPassageAlongX = door == 'd' || door == 'J';
            legend.insert({door, builtBy([isPassageAlongX](Object& parent, Vec3 at) {
                               addDoorway(parent, at, isPassageAlongX ? 90.0f : 0.0f);
                           })});
        }
        return;
    }
    // The doors across a passage along z are first come to from the rooms above, and swing away from them. The
    // kitchen's, across a passage along x, is first come to along the hall, and swings on into the kitchen.
    legend.insert({'D', builtBy([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 0, false); })});
    legend.insert(
        {'d', builtBy([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 90, false, Swing::TowardsBack); })});
    // The bedroom's side door swings away from the one who opens it from the bedroom, as a leaf swung into the room it
    // is opened from sweeps into them.
    legend.insert({'J', builtBy([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 270, false); })});
    // Hung on the post by the wall, it swings back flat against that wall, out of the way on round the corner.
    legend.insert(
        {'G', builtBy([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 180, false, Swing::TowardsBack); })});
    legend.insert({'E', builtBy([rules](Object& parent, Vec3 at) {
                       auto& exit = addDoor<VictoryDoor>(parent, at, 180, true);
                       exit.neededItem = rules->level.mainKey;
                       exit.hints = {"IT'S LOCKED!", "I NEED TO FIND THE KEY!"};
                       addExitSign(exit.object());
                   })});
}

}  // namespace funfair::houseescape
