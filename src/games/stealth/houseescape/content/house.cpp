#include <ranges>

#include "engine/core/strings.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/parts.h"
#include "games/stealth/houseescape/content/rooms.h"
#include "games/stealth/houseescape/lights.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"
#include "kit/widgets/hud.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/text.h"
#include "shell/util/clear_sight.h"

namespace funfair::houseescape {
namespace {

namespace props = kit::props;
namespace symbols = kit::symbols;

constexpr float kCell = 2.5f;
constexpr float kWallHeight = 3.2f;
/// Over a doorway, up to the top of the walls.
constexpr float kLintelFoot = 2.55f;
/// How deep the wall over a doorway, and the jambs beside its frame, stand across the passage.
constexpr float kDoorwayDepth = 0.6f;
/// From the middle of a doorway to the middle of its frame's posts.
constexpr float kFramePost = 1;
constexpr float kJambOverlap = 0.02f;
/// How thick the slopes that close the niches beside a doorway are, into the corners that they fill.
constexpr float kFunnelThickness = 0.2f;
/// How far beyond the doorway a point lies well inside the next room.
constexpr float kBeyond = kCell * 0.6f;
/// Round each of a frame's posts, what the dot takes for the door: a little wider than it is drawn.
constexpr Vec3 kFramePostReach{0.5f, 2.9f, 0.5f};
constexpr float kKeyHeight = 0.9f;
constexpr int kKeyId = 1;
constexpr float kWardrobeScale = 1.25f;
/// How much of their colour the doors and the wardrobes show in the dark: enough to stand out from the walls round
/// them across a room, not so much that they look lit from inside.
constexpr float kDoorGlow = 0.3f;
constexpr float kWardrobeGlow = 0.25f;
/// The living room's bookcase stands back against the wall on its right, clear of the way past it to the door below.
constexpr float kBookcaseOff = 0.8f;
/// The hall's table stands back against the wall below it, leaving no gap too narrow to pass that draws one in.
constexpr float kTableBack = 0.33f;
/// How far from the middle of its cell a thing stands back against a wall, or into a corner.
constexpr float kAgainstWall = 0.6f;
constexpr float kInCorner = 0.7f;
/// The night that the windows show.
const Colour kNightGlass = Colour::hex(0x26327a);
/// How much of its own light the key gives, in the dark of the house.
constexpr float kKeyGlow = 0.9f;
/// The soft gold that the key throws on the floor round it: small and faint beside a lamp's pool, so that the one spot
/// of gold in a dark room is the key's, and the house is not lit by it.
constexpr float kKeyHaloRadius = 0.9f;
constexpr float kKeyHaloStrength = 0.7f;
/// Over the rooms' floors and rugs, which it flickered against where it lay level with them: a rug's face stands at
/// 0.06, and the way's marks at 0.09.
constexpr float kKeyHaloHeight = 0.1f;
/// The key's size on the floor, the height its middle lies at, and how far round it the dot still finds it.
constexpr float kKeyScale = 0.75f;
constexpr float kKeyLyingHeight = 0.06f;
constexpr float kKeyPickMargin = 0.15f;
constexpr float kKeyPickHeight = 0.2f;
/// Beside the eye, an open leaf goes altogether, knob and all, rather than stand as a ghost with its knob floating
/// in it: one step aside, it is whole again.
constexpr float kLeafFaded = 0;
/// Of alpha a second: a door swings in half a second, and the leaf goes in less.
constexpr float kLeafFadeRate = 10;
/// An open leaf stands out from its doorway into the room it swung into, the length of a leaf: walked past a little
/// aside of the middle, it filled half the view from beside the eye, a step beyond the reach that keeps a shut one
/// whole. Open, it goes from further off; seen from across a room it is whole, so that an open door reads as open.
constexpr float kOpenLeafReach = 2.0f;

/// Seen from above, +z at the top. P wakes and starts, X is outside the exit E; k is the first round's key, between the
/// start and the door nearest both, which leads on to the way out, so that the first door tried is the right one; K the
/// others', in three rooms, so that round after round sends the player somewhere new, and none in the hall of the way
/// out nor on the way to it from the start, where the key found at once ended the round before the stalker ever came:
/// one in the bedroom, across it from its door to the hall, two in the living room, before its television, clear of
/// the sofa that hid the bookcase's corner from the door, and along its wall beyond the sofa, and one in the kitchen's
/// far corner, each in sight across its room once the door to it is passed, and none just past a door, where the
/// walk came on it under the view; H and h wardrobes against a wall above or below; c the bookcase, f the fridge,
/// o the cooker, l a lamp, p a plant; w the stalker's rounds; D doors across a passage along z, G one hung on its other
/// post, beside a wall; d and J doors across a passage along x, hung the one way round and the other.
constexpr std::string_view kHouse = R"(
    ############
    #b..H#Hl.wp#
    #.IK.#...K.#
    #.P..J..s.c#
    #.wk.#..wK.#
    ##D#######G#
    #...w.p#.o.#
    #......d.w.#
    #ht....#f.K#
    #####E######
         X      )";

struct Build {
    GameManager& game;
    House& level;
    std::vector<Ref<Waypoint>>& patrolPoints;
    Object& root;
};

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
/// a green board hung from the foot of the wall over the doorway, as the rooms' plaques are. Letters alone, standing
/// out in the niche before the door, were seen from down the hall at a slant against the wall beside the doorway,
/// with nothing round them to say what they hung from.
constexpr Vec2 kExitBoardSize{1.05f, 0.44f};
constexpr float kExitBoardThickness = 0.05f;
void addExitSign(Object& frame) {
    kit::worldText(frame, "EXIT",
                   {.at = {0, kExitSignHeight, kExitSignOut}, .size = kExitSignSize, .facesCamera = false});
    const MeshPtr board = kit::model("House escape exit sign", [](kit::Model& m) {
        m.block({kExitBoardSize.x, kExitBoardSize.y, kExitBoardThickness}, palette::leaf.mixed(palette::ink, 0.25f),
                0.02f)
            .at(0, -kExitBoardSize.y / 2, 0)
            .glowing(0.35f);
        // A light rim round its face, as an exit sign's, which keeps it a sign against a dark wall.
        m.block({kExitBoardSize.x + 0.04f, kExitBoardSize.y + 0.04f, kExitBoardThickness * 0.6f}, palette::cream, 0.02f)
            .at(0, -kExitBoardSize.y / 2, kExitBoardThickness * 0.5f);
    });
    Object& back = kit::place(frame, "ExitSignBoard", board,
                              {.at = {0, kExitSignHeight, kExitSignOut + kExitBoardThickness / 2 + 0.01f}});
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

/// Where on a wardrobe's doors its mark stands, as a share of its height and off them, and its size in the world for
/// a unit of its own. It stands off the doors by half its width, so that, turned to a view from either side, no end of
/// it goes in behind the wardrobe's edge.
constexpr float kMarkHeight = 0.62f;
constexpr Vec2 kMarkSize{420, 110};
constexpr float kMarkUnit = 0.004f;
constexpr float kMarkGap = kMarkSize.x * kMarkUnit / 2 + 0.02f;

void addWardrobe(Object& parent, Vec3 at, float yaw) {
    Object& place = parent.addChild("Wardrobe", {.at = at, .turn = {0, yaw, 0}});
    kit::prop(place, props::wardrobe,
              {.scale = kWardrobeScale, .colour = kWardrobeColour, .solid = true, .glow = kWardrobeGlow});
    auto& hide = place.add<HidingPlace>();
    // Hidden, the eye is just behind the doors, so that it peeks out between their slats into the room.
    const float doors = kit::propBounds(props::wardrobe).max.z * kWardrobeScale;
    hide.insideSpot = place.addChild("Inside", {.at = {0, 0.05f, doors + kPeekGap}});
    hide.outsideSpot = place.addChild("Out", {.at = {0, 0.05f, 1.5f}});
    // On its doors, at the height of the eye, where it is in view from across the room and from near by.
    const float top = kit::propBounds(props::wardrobe).max.y * kWardrobeScale;
    auto& mark = ui::worldCanvas(place, "HideHere", {{0, top * kMarkHeight, doors + kMarkGap}}, kMarkSize, kMarkUnit);
    mark.facesCamera = true;
    // Over whatever stands before the wardrobe, a lamp or a chair, so that it is read whole.
    mark.onTop = true;
    kit::pulse(kit::badge(mark.box(), "🙈 HIDE HERE", ui::fill(), palette::sky), 0.08f);
    mark.object().setActive(false);
    hide.targetMark = mark.object();
    hide.markScale = mark.object().localScale();
    hide.markAt = mark.object().localPosition();
}

kit::MapSymbol custom(std::function<void(Object&, Vec3)> build) {
    return {[build = std::move(build)](Object& parent, Vec3 at, Vec2) { build(parent, at); }};
}

kit::MapSymbol spot(Object& holder, std::vector<Ref<Object>>& into, std::string name, float height) {
    return custom([&holder, &into, name, height](Object&, Vec3 at) {
        into.emplace_back(holder.addChild(name, {.at = at + Vec3(0, height, 0)}));
    });
}

Item& addKey(Object& parent) {
    Object& object = parent.addChild("Key");
    object.setLayer(kItemLayer);
    auto& key = object.add<Key>();
    key.id = kKeyId;
    key.displayName = "KEY";
    key.body = object.add<Rigidbody>({.mass = 0.2f});
    // Lying flat, its length along the floor, the drawn key is centred on the object, under its halo and sparkle; what
    // the dot finds is the key as drawn, ring and shaft, with a little room round it so that the dot need not be laid
    // on it to the pixel, and low, so that the floor a step beyond it is not taken for it.
    const Bounds standing = kit::propBounds(props::key);
    const Vec3 drawn = standing.size() * kKeyScale;
    key.lying = {.at = {-standing.centre().x * kKeyScale, kKeyLyingHeight, -standing.centre().y * kKeyScale},
                 .turn = {90, 0, 0}};
    object.add<BoxCollider>({.size = {drawn.x + 2 * kKeyPickMargin, kKeyPickHeight, drawn.y + 2 * kKeyPickMargin},
                             .centre = {0, kKeyPickHeight / 2, 0}});
    key.shape = object.addChild("Shape");
    // It glows a little of its own, so that in the dark of the house it still catches the eye from across a room.
    kit::place(*key.shape, "Key",
               kit::model("Glowing key",
                          [](kit::Model& m) {
                              m.group([](kit::Model& g) { props::key.describe(g, palette::sun); }).glowing(kKeyGlow);
                          }),
               {.scale = Vec3(kKeyScale)});
    // Lying so flat and so near the floor, its shadow broke into black steps under it; its halo grounds it instead.
    for (const Ref<MeshRenderer>& part : key.shape->getAllInChildren<MeshRenderer>()) part->castsShadow = false;
    // Small glints, which catch the eye without standing over the key or the corner that says to find it.
    key.sparkle = kit::effect(object, kit::effects::twinkle, {.at = {0, 0.3f, 0}, .scale = 0.6f});
    const MeshPtr halo = kit::model("Key halo", [](kit::Model& m) {
        m.disc(Vec2(kKeyHaloRadius), palette::sun.withAlpha(kKeyHaloStrength), palette::sun.withAlpha(0))
            .sides(24)
            .turned(90, 0, 0);
    });
    key.halo = object.addChild("Halo", {.at = {0, kKeyHaloHeight, 0}});
    key.halo->add<MeshRenderer>(
        {.mesh = halo,
         .material = makeMaterial({.blend = Blend::Additive, .unlit = true, .doubleSided = true}),
         .castsShadow = false});
    // Small and lying across the lower right of the view, its ring to the middle, under the line that the marks of a
    // turn take across the floor and clear of the action's button to its right: stood upright there, it hid them. The
    // shape is made large to be seen on the floor, and the hand holds it smaller.
    key.heldAt = {0.4f, -0.29f, 0.6f};
    key.heldTurn = {0, 20, 90};
    key.heldScale = Vec3(0.18f);
    key.heldLayer = Layer(kHandLayer);
    return key;
}

struct Rooms {
    std::vector<Ref<Object>> keys, firstKey, starts, wakes, ends, wayMarks;
};

kit::TextMap layHouse(Object& house, Rooms& rooms, Build* rules) {
    // Cream where no room's paper covers it: the jambs round each door, and the house seen from outside. A doorway
    // then reads as a light frame round its door, whichever room it is seen from.
    const Colour wall = palette::cream;
    std::multimap<char, kit::MapSymbol> legend{
        {'#', symbols::wall({.size = {0, kWallHeight, 0}, .colour = wall})},
        {'b', symbols::prop(props::bed, {.yaw = 90, .scale = 1.2f, .solid = true})},
        {'s', symbols::prop(props::sofa, {.yaw = 180, .scale = 1.2f, .solid = true})},
        {'c', symbols::prop(props::bookcase, {.at = {kBookcaseOff, 0, 0}, .yaw = 270, .scale = 1.2f, .solid = true})},
        {'t', symbols::prop(props::table, {.at = {0, 0, -kTableBack}, .scale = 1.2f, .solid = true})},
        // The kitchen's fridge stands back against the wall below it, its doors to the room.
        {'f', symbols::prop(props::fridge, {.at = {0, 0, -kAgainstWall}, .scale = 1.2f, .solid = true})},
        // Its cooker stands back against the wall across from it, so that the kitchen is known at a glance from its
        // door.
        {'o', symbols::prop(props::cooker, {.at = {0, 0, kAgainstWall}, .yaw = 180, .solid = true})},
        // A lamp and plants in the corners, so that no room stands bare.
        {'l', symbols::prop(props::lamp, {.at = {0, 0, kInCorner}, .solid = true})},
        {'p', symbols::prop(props::pottedPlant, {.at = {kInCorner, 0, kInCorner}, .solid = true})},
        {'P', spot(house, rooms.starts, "Start", 0.05f)},
        {'I', spot(house, rooms.wakes, "Wake", 0.05f)},
        {'X', spot(house, rooms.ends, "End", 0.05f)},
        {'k', spot(house, rooms.firstKey, "KeySpot", kKeyHeight)},
        {'K', spot(house, rooms.keys, "KeySpot", kKeyHeight)},
        {'w', spot(house, rooms.wayMarks, "WayPoint", 0)},
        {'H', custom([](Object& parent, Vec3 at) { addWardrobe(parent, at + Vec3(0, 0, 0.2f), 180); })},
        {'h', custom([](Object& parent, Vec3 at) { addWardrobe(parent, at - Vec3(0, 0, 0.2f), 0); })},
    };
    if (rules) {
        // The doors across a passage along z are first come to from the rooms above, and swing away from them. The
        // kitchen's, across a passage along x, is first come to along the hall, and swings on into the kitchen.
        legend.insert({'D', custom([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 0, false); })});
        legend.insert(
            {'d', custom([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 90, false, Swing::TowardsBack); })});
        // The bedroom's side door swings away from the one who opens it from the bedroom, as a leaf swung into the
        // room it is opened from sweeps into them.
        legend.insert({'J', custom([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 270, false); })});
        // Hung on the post by the wall, it swings back flat against that wall, out of the way on round the corner.
        legend.insert(
            {'G', custom([](Object& parent, Vec3 at) { addDoor<Door>(parent, at, 180, false, Swing::TowardsBack); })});
        legend.insert({'E', custom([rules](Object& parent, Vec3 at) {
                           auto& exit = addDoor<VictoryDoor>(parent, at, 180, true);
                           exit.neededItem = rules->level.mainKey;
                           exit.hints = {"IT'S LOCKED!", "I NEED TO FIND THE KEY!"};
                           addExitSign(exit.object());
                       })});
    } else {
        for (const char door : {'D', 'G', 'd', 'J', 'E'}) {
            const bool isPassageAlongX = door == 'd' || door == 'J';
            legend.insert({door, custom([isPassageAlongX](Object& parent, Vec3 at) {
                               kit::doorway(parent, {.at = at, .yaw = isPassageAlongX ? 90.0f : 0.0f});
                               closeDoorway(parent, at, isPassageAlongX ? 90 : 0);
                           })});
        }
    }
    return kit::layOut(house, kHouse, {.cell = kCell, .legend = legend});
}

/// Laid on the face of a wall, as thin as will not flicker against it.
constexpr float kPaperThickness = 0.04f;

/// The rows of the map as laid out: without the blank lines round them or the indentation that they share.
std::vector<std::string_view> rowsOf(std::string_view text) {
    std::vector<std::string_view> rows;
    for (const auto line : std::views::split(text, '\n')) {
        const std::string_view row(line.begin(), line.end());
        if (row.find_first_not_of(' ') != std::string_view::npos) rows.push_back(row);
    }
    size_t indent = std::string_view::npos;
    for (const std::string_view row : rows) indent = std::min(indent, row.find_first_not_of(' '));
    for (std::string_view& row : rows) row.remove_prefix(indent);
    return rows;
}

/// The room that a point of the map lies in, in its columns and rows.
std::optional<Room> roomOfCell(Vec2 cell) {
    for (const Room& room : kRooms) {
        if (cell.x >= static_cast<float>(room.left) - 0.5f && cell.x <= static_cast<float>(room.right) + 0.5f &&
            cell.y >= static_cast<float>(room.top) - 0.5f && cell.y <= static_cast<float>(room.bottom) + 0.5f)
            return room;
    }
    return std::nullopt;
}

/// The middle of a room's floor.
Vec3 roomMiddle(const Room& room, const kit::TextMap& map) {
    return {(static_cast<float>(room.left + room.right) / 2 + 0.5f) * kCell - map.size.x / 2, 0,
            map.size.y / 2 - (static_cast<float>(room.top + room.bottom) / 2 + 0.5f) * kCell};
}

/// How high the tiles and the panels come up the walls, and how far out from the paper they stand: further than the
/// paper's own skirting board, whose face they would otherwise share and flicker against in grainy specks.
constexpr float kFootHeight = 1.2f;
constexpr float kFootDepth = 0.08f;
constexpr float kTile = 0.3f;
constexpr float kRailHeight = 0.95f;

/// The lower part of a wall `width` long, its back at z = 0 and its face towards +z: white tiles with grey lines
/// between them, which show how near a wall is from across the kitchen and close up; or wooden panels under a rail.
MeshPtr wallFoot(WallFoot foot, float width, Colour paper) {
    return kit::model(
        fmt::format("House wall foot {} {:.2f} {:.2f} {:.2f} {:.2f}", static_cast<int>(foot), width, paper.r, paper.g,
                    paper.b),
        [foot, width, paper](kit::Model& m) {
            if (foot == WallFoot::Rail) {
                // Lower than the tiles and panels, under a rail that stands out a little further.
                m.block({width, kRailHeight, kFootDepth}, paper.mixed(palette::ink, 0.22f), 0).at(0, 0, kFootDepth / 2);
                m.block({width, 0.07f, kFootDepth + 0.04f}, palette::wood.lighter(0.15f), 0.02f)
                    .at(0, kRailHeight - 0.035f, (kFootDepth + 0.04f) / 2);
                return;
            }
            if (foot == WallFoot::Tiles) {
                m.block({width, kFootHeight, kFootDepth}, Colour::hex(0xf4f8f6), 0).at(0, 0, kFootDepth / 2);
                const Colour grout = Colour::hex(0x9fb3b8);
                const int across = std::max(1, static_cast<int>(std::round(width / kTile)));
                const float step = width / static_cast<float>(across);
                for (int i = 1; i < across; ++i) {
                    m.block({0.02f, kFootHeight, 0.01f}, grout, 0)
                        .at(-width / 2 + step * static_cast<float>(i), 0, kFootDepth + 0.005f);
                }
                for (int row = 1; row * kTile < kFootHeight; ++row) {
                    m.block({width, 0.02f, 0.01f}, grout, 0)
                        .at(0, kTile * static_cast<float>(row), kFootDepth + 0.005f);
                }
                // A band of the room's green along their top.
                m.block({width, 0.08f, kFootDepth + 0.03f}, Colour::hex(0x5fbf9a), 0)
                    .at(0, kFootHeight - 0.04f, (kFootDepth + 0.03f) / 2);
                return;
            }
            const Colour wood = Colour::hex(0xb98256);
            m.block({width, kFootHeight, kFootDepth}, wood, 0).at(0, 0, kFootDepth / 2);
            // Raised panels, each a little lighter than the boards round it.
            const int panels = std::max(1, static_cast<int>(std::round(width / 0.8f)));
            const float step = width / static_cast<float>(panels);
            m.block({step - 0.16f, kFootHeight - 0.36f, 0.03f}, wood.lighter(0.18f), 0.02f)
                .at(-width / 2 + step / 2, 0.16f, kFootDepth + 0.01f)
                .repeated(panels, {.at = {step, 0, 0}});
            m.block({width, 0.07f, kFootDepth + 0.05f}, wood.mixed(palette::ink, 0.25f), 0.02f)
                .at(0, kFootHeight - 0.035f, (kFootDepth + 0.05f) / 2);
        });
}

/// A string of bunting along the top of a wall `width` long, its back at z = 0 and its flags towards +z: little
/// pennants in the fair's colours, sagging a little between the ends, high over the doors and the eye.
constexpr float kBuntingHeight = 2.82f;
constexpr float kBuntingSag = 0.1f;
constexpr float kPennant = 0.3f;
MeshPtr bunting(float width) {
    return kit::model(fmt::format("House bunting {:.2f}", width), [width](kit::Model& m) {
        const std::array colours{palette::coral, palette::sun,    palette::sky,   palette::grass,
                                 palette::pink,  palette::violet, palette::orange};
        const int count = std::max(2, static_cast<int>(std::round(width / 0.36f)));
        const float step = width / static_cast<float>(count);
        const auto sag = [&](float x) {
            const float across = 2 * x / width;
            return kBuntingHeight - kBuntingSag * (1 - across * across);
        };
        for (int i = 0; i < count; ++i) {
            const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
            // Each pennant points down from the string, flat against the wall.
            m.cone(kPennant * 0.42f, kPennant, colours[static_cast<std::size_t>(i) % colours.size()], 0, 0.01f)
                .scaled(1, 1, 0.12f)
                .turned(180, 0, 0)
                .at(x, sag(x) + 0.01f, 0.03f);
            m.block({step, 0.02f, 0.02f}, palette::cream, 0).at(x, sag(x) - 0.01f + 0.01f, 0.03f);
        }
    });
}

/// Papers the faces of the walls round each room; a doorway is left as it is.
void paperRooms(Object& rooms, const kit::TextMap& map) {
    const std::vector<std::string_view> rows = rowsOf(kHouse);
    const auto isWall = [&](int column, int row) {
        return row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]) &&
               rows[row][column] == '#';
    };
    const auto middle = [&](int column, int row) {
        return Vec3((column + 0.5f) * kCell - map.size.x / 2, 0, map.size.y / 2 - (row + 0.5f) * kCell);
    };
    const float half = kCell / 2 - kPaperThickness / 2;
    for (const Room& room : kRooms) {
        const auto paper = [&](Vec3 at, Vec3 size) {
            kit::wall(rooms, {.at = at, .size = size, .colour = room.paper, .solid = false});
            if (room.foot == WallFoot::Paper && room.wallTop == WallTop::Plain) return;
            // Out from the paper towards the room, whichever way the wall faces.
            const bool alongX = size.x > size.z;
            const Vec3 inwards = alongX ? Vec3(0, 0, at.z > roomMiddle(room, map).z ? -1.0f : 1.0f)
                                        : Vec3(at.x > roomMiddle(room, map).x ? -1.0f : 1.0f, 0, 0);
            const Pose onPaper{
                .at = at + inwards * (kPaperThickness / 2),
                .turn = {0, alongX ? (inwards.z > 0 ? 0.0f : 180.0f) : (inwards.x > 0 ? 90.0f : 270.0f), 0}};
            const float width = alongX ? size.x : size.z;
            if (room.foot != WallFoot::Paper)
                kit::place(rooms, "Wall foot", wallFoot(room.foot, width, room.paper), onPaper);
            if (room.wallTop == WallTop::Bunting) kit::place(rooms, "Bunting", bunting(width), onPaper);
        };
        for (int column = room.left; column <= room.right; ++column) {
            if (isWall(column, room.top - 1))
                paper(middle(column, room.top) + Vec3(0, 0, half), {kCell, kWallHeight, kPaperThickness});
            if (isWall(column, room.bottom + 1))
                paper(middle(column, room.bottom) - Vec3(0, 0, half), {kCell, kWallHeight, kPaperThickness});
        }
        for (int row = room.top; row <= room.bottom; ++row) {
            if (isWall(room.left - 1, row))
                paper(middle(room.left, row) - Vec3(half, 0, 0), {kPaperThickness, kWallHeight, kCell});
            if (isWall(room.right + 1, row))
                paper(middle(room.right, row) + Vec3(half, 0, 0), {kPaperThickness, kWallHeight, kCell});
        }
    }
    // The sides of each doorway's niche are its slopes, in the paper of the room that they open on.
}

/// The house's own pieces, beside the kit's: each stands on its origin with its front towards +z, and what hangs on a
/// wall has its back at z = 0, as the kit's picture does.

/// A round clock, its face cream in a coloured rim, its hands at ten past ten.
void describeClock(kit::Model& m, Colour colour) {
    m.cylinder(0.42f, 0.1f, colour, 0.04f).turned(90, 0, 0).at(0, 0.42f, 0);
    m.disc(Vec2(0.35f), palette::cream).at(0, 0.42f, 0.105f);
    for (int hour = 0; hour < 12; hour += 3) {
        const float angle = glm::radians(30.0f * static_cast<float>(hour));
        m.ball(0.035f, palette::ink).at(0.28f * std::sin(angle), 0.42f + 0.28f * std::cos(angle), 0.11f);
    }
    m.block({0.04f, 0.2f, 0.02f}, palette::ink, 0).turned(0, 0, 60).at(0, 0.42f, 0.115f);
    m.block({0.03f, 0.27f, 0.02f}, palette::ink, 0).turned(0, 0, -60).at(0, 0.42f, 0.12f);
    m.ball(0.04f, colour).at(0, 0.42f, 0.13f);
}

/// A board on two brackets with jars, a pile of books and a small plant on it, to break a long bare wall.
void describeShelf(kit::Model& m, Colour colour) {
    m.block({1.4f, 0.06f, 0.3f}, colour, 0.02f).at(0, 0, 0.15f);
    m.block({0.05f, 0.22f, 0.2f}, colour.mixed(palette::ink, 0.3f), 0).at(0.5f, -0.22f, 0.1f).mirrored();
    const std::array jars{palette::coral, palette::sun, palette::sky};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.55f + 0.17f * static_cast<float>(i);
        m.cylinder(0.07f, 0.2f - 0.03f * static_cast<float>(i), jars[i].lighter(0.3f), 0.02f).at(x, 0.06f, 0.15f);
        m.cylinder(0.075f, 0.03f, jars[i], 0.01f).at(x, 0.26f - 0.03f * static_cast<float>(i), 0.15f);
    }
    const std::array books{palette::violet, palette::leaf, palette::orange};
    for (int i = 0; i < 3; ++i) {
        m.block({0.32f - 0.03f * static_cast<float>(i), 0.06f, 0.22f}, books[i], 0.01f)
            .at(0.05f, 0.06f + 0.06f * static_cast<float>(i), 0.15f);
    }
    m.cylinder(0.08f, 0.13f, palette::orange.mixed(palette::wood, 0.4f), 0.02f).at(0.45f, 0.06f, 0.15f);
    m.ball(Vec3(0.14f, 0.12f, 0.14f), palette::leaf).at(0.45f, 0.27f, 0.15f);
}

/// A cupboard under a worktop with a sink let into it and a tap over it: the kitchen's, as plain as the kit's drawers.
void describeSink(kit::Model& m, Colour colour) {
    m.block({1.8f, 1.3f, 0.9f}, palette::cream).at(0, 0.12f, 0);
    m.block({1.95f, 0.1f, 1}, palette::wood).at(0, 1.4f, 0);
    m.block({0.82f, 1.05f, 0.08f}, colour, 0.03f).at(0.44f, 0.25f, 0.45f).mirrored();
    m.ball(0.06f, palette::sun).at(0.12f, 0.85f, 0.52f).mirrored();
    // The basin, a grey well in the worktop, and the tap that bends over it.
    const Colour steel = Colour::hex(0xc5ccd8);
    m.block({0.9f, 0.04f, 0.6f}, steel, 0.02f).at(0, 1.5f, 0.05f);
    m.block({0.76f, 0.02f, 0.46f}, steel.mixed(palette::ink, 0.45f), 0).at(0, 1.53f, 0.05f);
    m.tube({{0, 1.5f, -0.35f}, {0, 1.95f, -0.3f}, {0, 2.0f, -0.12f}, {0, 1.85f, -0.02f}}, {0.04f}, steel);
    m.ball(0.05f, palette::coral).at(-0.14f, 1.56f, -0.35f);
    m.ball(0.05f, palette::sky).at(0.14f, 1.56f, -0.35f);
}

/// The hood over the cooker, in the kitchen's cream, with a lit strip under it.
void describeHood(kit::Model& m, Colour colour) {
    m.cone(0.62f, 0.4f, colour, 0.24f).scaled(1.1f, 1, 0.7f).at(0, 0, 0.45f);
    m.block({0.44f, 0.7f, 0.3f}, colour, 0.03f).at(0, 0.38f, 0.22f);
    m.block({0.8f, 0.04f, 0.3f}, palette::sun.lighter(0.4f), 0.01f).at(0, -0.02f, 0.5f).glowing();
}

/// A cat curled up asleep in a round basket: soft and toy-like, in no way a danger, so that the house is a home. Grey,
/// far from the stalker's orange, so that it is never taken for it.
void describeCatBasket(kit::Model& m, Colour colour) {
    const Colour wicker = Colour::hex(0xc9925a);
    m.lathe({{0.48f, 0}, {0.56f, 0.22f}, {0.58f, 0.3f}}, wicker);
    m.torus(0.56f, 0.05f, wicker.lighter(0.2f)).at(0, 0.3f, 0);
    m.cylinder(0.5f, 0.16f, palette::pink.lighter(0.4f), 0.06f).at(0, 0.05f, 0);
    // Curled round on the cushion, its head on its paws and its tail wrapped to its nose, high enough over the rim to
    // be seen from across the room.
    m.ball(Vec3(0.36f, 0.22f, 0.3f), colour).at(-0.05f, 0.36f, -0.02f);
    m.ball(Vec3(0.19f, 0.17f, 0.18f), colour).at(0.28f, 0.44f, 0.16f);
    for (const float side : {-1.0f, 1.0f}) {
        m.cone(0.07f, 0.13f, colour).turned(side * -18, 0, 0).at(0.28f, 0.57f, 0.16f + side * 0.09f);
    }
    m.ball(Vec3(0.07f, 0.06f, 0.09f), colour.lighter(0.5f)).at(0.44f, 0.39f, 0.16f);
    m.tube({{-0.38f, 0.32f, -0.05f}, {-0.27f, 0.3f, 0.26f}, {0.05f, 0.3f, 0.34f}, {0.22f, 0.32f, 0.32f}},
           {0.07f, 0.05f}, colour.mixed(palette::ink, 0.2f));
    // Closed eyes, two short dark lines.
    m.block({0.012f, 0.016f, 0.06f}, palette::ink, 0).at(0.465f, 0.47f, 0.11f).repeated(2, {.at = {0, 0, 0.1f}});
}

const kit::Prop kClock{"House clock", palette::violet, kit::Body::Box, describeClock};
const kit::Prop kShelf{"House shelf", palette::wood, kit::Body::Box, describeShelf};
const kit::Prop kSink{"House sink", palette::sky, kit::Body::Box, describeSink};
const kit::Prop kHood{"House cooker hood", palette::cream, kit::Body::Box, describeHood};
const kit::Prop kCatBasket{"House cat basket", Colour::hex(0xa9a4bd), kit::Body::Round, describeCatBasket};

/// A piece of furniture or a picture that gives a room its own look, in the map's columns and rows: `shift` moves it
/// from the middle of its cell, in units of half a cell, towards the wall or the corner it stands against.
struct Piece {
    const kit::Prop* kind;
    int column, row;
    Vec2 shift;
    float height;
    float yaw;
    float scale;
    Colour colour;
    bool isSolid;
    /// How much of its colour it shows in the dark of a corner.
    float glow = 0;
};

/// What hangs on a wall stands this far off its paper, and how far a piece on the floor stands short of it.
constexpr float kOffPaper = 0.06f;
constexpr float kPictureHeight = 1.7f;

/// Each room has pieces of its own, out of the ways walked and clear of the doors: a bedroom of toys and a pink
/// picture, a living room with its television and an armchair, a hall of pictures, a kitchen's counter.
/// A picture's back, or a piece's back, is against the wall that `shift` points to.
const std::array kPieces{
    // The bedroom: a picture over the head of the waking place, drawers by the door, a drum in the corner that holds
    // the rounds' balloons. Not a teddy: a bear in the room where the stalker is first told of, brown as it was, was
    // taken for the orange bear itself.
    Piece{&props::picture, 1, 3, {-1, 0}, kPictureHeight, 90, 1, palette::pink, false},
    Piece{&props::drawers, 4, 4, {0.3f, -0.64f}, 0, 0, 0.8f, Colour::hex(0xb48ae0), true},
    Piece{&props::drum, 1, 4, {-0.55f, -0.55f}, 0, 45, 1.1f, palette::leaf, false},
    Piece{&props::toyBox, 4, 2, {0.6f, 0}, 0, 270, 0.8f, palette::sky, true},
    // A shelf of things on the wall beside the waking place, clear of the window; a clock over the drawers.
    Piece{&kShelf, 1, 2, {-1, 0}, 1.75f, 90, 1.1f, palette::pink, false},
    Piece{&kClock, 4, 4, {0.3f, -1}, 1.75f, 0, 1, palette::pink, false},
    // The living room: the television against the wall over the sofa, an armchair in the corner, a picture.
    Piece{&props::television, 8, 1, {0, 0.64f}, 0, 180, 0.9f, palette::orange, true},
    Piece{&props::armchair, 6, 4, {-0.45f, -0.45f}, 0, 45, 1.1f, palette::pink, true},
    Piece{&props::picture, 6, 2, {-1, 0}, kPictureHeight, 90, 1, palette::leaf, false},
    // A clock over the plant in the corner, beside the window, and a shelf and a picture on the long wall across
    // from it.
    Piece{&kClock, 10, 1, {-0.2f, 1}, 1.9f, 180, 1, palette::sun, false},
    Piece{&kShelf, 7, 4, {0, -1}, 1.6f, 0, 1.2f, palette::wood, false},
    Piece{&props::picture, 9, 4, {0, -1}, kPictureHeight, 0, 0.9f, palette::orange, false},
    // The hall: a row of pictures along its long wall.
    Piece{&props::picture, 3, 6, {0, 1}, kPictureHeight, 180, 0.9f, palette::violet, false},
    Piece{&props::picture, 5, 6, {0, 1}, kPictureHeight, 180, 0.9f, palette::sun, false},
    // Between them a clock, a shelf across the hall from them, a picture at its far end, and a cat asleep in its
    // basket in the corner under the bedroom door, off every way walked.
    Piece{&kClock, 4, 6, {0, 1}, 1.85f, 180, 1.1f, palette::violet, false},
    Piece{&kShelf, 3, 8, {0, -1}, 1.5f, 0, 1.2f, palette::wood, false},
    Piece{&props::picture, 1, 7, {-1, 0}, 1.5f, 90, 0.9f, palette::sky, false},
    Piece{&kCatBasket, 1, 6, {-0.5f, 0.5f}, 0, 45, 1.3f, Colour::hex(0xa9a4bd), true, 0.3f},
    // The kitchen: a sink beside the cooker under a shelf of jars, a hood over the cooker, a picture on its far wall,
    // and a small table with its chair against the wall across from the cooker, clear of the way along its middle,
    // under a clock beside the picture there.
    Piece{&kSink, 8, 6, {-0.2f, 0.64f}, 0, 180, 0.8f, Colour::hex(0x5fbf9a), true},
    Piece{&kShelf, 8, 6, {-0.2f, 1}, 2, 180, 1, palette::wood, false},
    Piece{&kHood, 9, 6, {0, 1}, 1.95f, 180, 1, palette::cream, false},
    Piece{&kClock, 9, 8, {0.4f, -1}, 1.7f, 0, 1, palette::coral, false},
    Piece{&kShelf, 10, 8, {1, 0}, 1.6f, 270, 1.2f, palette::wood, false},
    Piece{&props::table, 9, 8, {0, -0.55f}, 0, 0, 0.7f, palette::leaf, true},
    Piece{&props::chair, 9, 8, {-0.25f, 0.05f}, 0, 160, 0.75f, palette::sun, true},
    Piece{&props::picture, 10, 7, {1, 0}, kPictureHeight, 270, 0.9f, palette::coral, false},
    // Toys about the house, as a toy's home has them, bright against the calmer rooms and off every way walked: a
    // ring stack and a duck by the bedroom's walls (the duck by the waking place, well off the door, where the eye
    // walked into it), a car under the living room's picture and a tower of blocks by its
    // television, a train under the hall's shelf and a ball by the cat.
    Piece{&props::ringStack, 3, 1, {0.2f, 0.62f}, 0, 0, 0.9f, palette::sun, false},
    Piece{&props::duck, 1, 3, {-0.62f, 0.2f}, 0, 110, 0.9f, palette::sun, false},
    Piece{&props::car, 6, 2, {-0.62f, 0.2f}, 0, 60, 0.9f, palette::coral, false},
    Piece{&props::blockTower, 9, 1, {0.2f, 0.62f}, 0, 20, 0.8f, palette::violet, false},
    Piece{&props::train, 3, 8, {0.3f, -0.66f}, 0, 90, 0.7f, palette::grass, false},
    Piece{&props::ball, 2, 6, {-0.3f, 0.62f}, 0, 0, 0.8f, palette::pink, false},
};

/// A balloon tied to the drum in the bedroom's corner for every round escaped, in the fair's colours, fanned out
/// over its head: the first thing that a round's start looks at, so that each round begins in a room that shows how
/// far the player has come.
/// The count past six stands among the balloons' heads, over the drum: over them, it stood off the top of a view
/// tipped a little down, as a round begins after one ended looking at the floor, and ran into the round's number from
/// across the room.
constexpr float kRoundTagHeight = 1.35f;
void tieRoundBalloons(Object& house, const kit::TextMap& map) {
    Object& bunch = kit::scenery(house, "RoundBalloons");
    auto& keepsakes = bunch.add<RoundKeepsakes>();
    // Tied either side of the drum along the two walls of its corner, off every way walked, the later ones further
    // out and taller, each leaning a little away from the corner: a bunch of one knot hid all but the nearest.
    constexpr Vec2 kDrumCell{1, 4};
    const Vec3 drum((kDrumCell.x + 0.5f) * kCell - map.size.x / 2, 0, map.size.y / 2 - (kDrumCell.y + 0.5f) * kCell);
    const Vec3 corner = drum + Vec3(-0.55f, 0, -0.55f) * (kCell / 2) + Vec3(0.2f, 0, 0.2f);
    const std::array colours{palette::coral, palette::sun,  palette::sky,
                             palette::grass, palette::pink, palette::violet};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float out = 0.55f + 0.42f * static_cast<float>(i / 2);
        const bool isAlongX = i % 2 == 0;
        const Vec3 at = corner + (isAlongX ? Vec3(out, 0, 0) : Vec3(0, 0, out));
        Object& balloon = kit::prop(
            bunch, props::balloon,
            {.at = at, .scale = 0.7f + 0.05f * static_cast<float>(i / 2), .colour = colours[i], .glow = 0.35f});
        balloon.setLocalEuler(isAlongX ? Vec3(0, 0, -8) : Vec3(8, 0, 0));
        keepsakes.tokens.push_back(balloon);
    }
    // Past six, the rest are counted over the bunch's middle, where a seventh balloon would stand in the corner's
    // crowd unseen: a round escaped with no sign of it in the room reads as a round that did not count.
    keepsakes.beyond = kit::worldText(bunch, "+1", {.at = corner + Vec3(0.75f, kRoundTagHeight, 0.75f), .size = 0.42f});
    keepsakes.beyond->object().setActive(false);
}

/// Lays out the pieces that give each room its own look.
void furnish(Object& house, const kit::TextMap& map) {
    Object& scenery = kit::scenery(house, "Furnishings");
    for (const Piece& piece : kPieces) {
        const Vec3 middle((static_cast<float>(piece.column) + 0.5f) * kCell - map.size.x / 2, piece.height,
                          map.size.y / 2 - (static_cast<float>(piece.row) + 0.5f) * kCell);
        // A whole shift of one lays a picture on the paper of the wall it points to.
        const auto along = [](float shift) {
            return std::abs(shift) >= 1 ? shift * (kCell / 2 - kPaperThickness - kOffPaper) : shift * kCell / 2;
        };
        const Vec3 at = middle + Vec3(along(piece.shift.x), 0, along(piece.shift.y));
        Object& parent = piece.isSolid ? house : scenery;
        kit::prop(parent, *piece.kind,
                  {.at = at,
                   .yaw = piece.yaw,
                   .scale = piece.scale,
                   .colour = piece.colour,
                   .solid = piece.isSolid,
                   .glow = piece.glow});
    }
}

/// How far from the eye shadows are drawn: the length of a room or two, beyond which the dark hides them anyway.
constexpr float kShadowDistance = 14;

/// Night in the house: the moon's light through the windows is soft and cool, the shade a soft blue rather than black,
/// and the far end of a room falls off into the haze, so that the lamps' warm pools, and what can be used, stand out.
/// It is a night-light's night, not a dark one: the rooms keep the fair's bright, soft toy colours under it.
void darkenForNight(Environment& air) {
    air.sun.light = {0.2f, 0.21f, 0.32f};
    air.sun.shadowStrength = 0.7f;
    // Seen from a first-person eye, shadows fall on walls and floors close by. Fitted over the whole house, as far as
    // an outdoor level's, the map's nearest texels were 2.5 cm across, several pixels of the floor at one's feet,
    // and their edges stair-stepped; over this distance they are 1.6 cm.
    air.sun.shadowDistance = kShadowDistance;
    // Bright enough that each room's paper and floor show their colours across it, as the fair's toys do by day, and a
    // door or a wardrobe its own against them: at a third of the day's light from all round, the rooms read murky and
    // the papers grey. Only a little bluer than the day's, so that a paper keeps its own hue under it.
    air.ambient = {{0.36f, 0.35f, 0.45f}, {0.46f, 0.43f, 0.52f}, {0.4f, 0.33f, 0.36f}};
    air.fog = {.colour = Colour::hex(0x2a2450), .start = 9, .end = 38};
}

/// The nights of the rounds in turn: the first as the house was built, violet; then a moonlit blue, a green mist, a
/// rosy harvest moon and a deep starry indigo. Each keeps the house's brightness. The sky over the garden takes the
/// night's hue whole; inside, the rooms' shade and the haze of their far ends take only a touch of it, so that each
/// room keeps its own colours: tinted whole, the rooms read as murkier round by round, and a rose room as a warning.
std::vector<Night> roundNights(const Environment& built) {
    constexpr float kShadeShare = 0.3f;
    constexpr float kHazeShare = 0.4f;
    const auto night = [&](Vec3 shade, Colour haze, Colour skyTop, Colour skyHorizon) {
        return Night{Vec3(1) + (shade - Vec3(1)) * kShadeShare, built.fog.colour.mixed(haze, kHazeShare), skyTop,
                     skyHorizon};
    };
    return {
        {Vec3(1), built.fog.colour, built.sky.top, built.sky.horizon},
        night({0.75f, 1, 1.45f}, Colour::hex(0x122a50), Colour::hex(0x0a1a40), Colour::hex(0x2d5a90)),
        night({0.7f, 1.18f, 0.92f}, Colour::hex(0x123a36), Colour::hex(0x08222a), Colour::hex(0x2c6e62)),
        night({1.45f, 0.88f, 0.78f}, Colour::hex(0x3a1a2c), Colour::hex(0x2a0e30), Colour::hex(0x8a4050)),
        night({1.08f, 0.8f, 1.5f}, Colour::hex(0x22144c), Colour::hex(0x0c0828), Colour::hex(0x4a389a)),
    };
}

/// A lamp under the ceiling, in map columns and rows: over each room, and two along the hall. The bedroom's hangs
/// towards the foot of the bed, across the room from where the player wakes, so that the first view shows it whole
/// rather than a shade clipped at its corner.
const std::array<Vec2, 5> kLamps{{{2.5f, 1.7f}, {8, 2.5f}, {2, 7}, {5, 7}, {9, 7}}};
/// The living room's standing lamp, in the corner of its cell (`l` on the map).
const Vec2 kStandingLamp{7, 1 - kInCorner / kCell};
constexpr float kLampDrop = 0.55f;
constexpr float kPoolRadius = 3.1f;
/// A lamp's pool at its brightest, under the lamp, adds at most this much light, and over a pale floor less, so that
/// the light it adds times the floor's lightness stays within `kPoolOverFloor`: at full strength over the kitchen's
/// cream tiles it washed them out to white, where the floor should keep its colour.
constexpr float kPoolStrength = 0.75f;
constexpr float kPoolOverFloor = 0.5f;
/// The glow that a lamp throws on the ceiling round it, smaller than its pool on the floor.
constexpr float kCeilingGlowScale = 0.55f;
constexpr float kCeilingGlowBelow = 0.17f;
/// Over the rugs.
constexpr float kPoolHeight = 0.07f;
/// How high on the walls a hanging lamp's light is brightest, just under its shade, and a standing lamp's.
constexpr float kCeilingWashHeight = 2.1f;
constexpr float kStandingWashHeight = 1.5f;

/// The names of the meshes of a lamp and of its pool, which each room has in its own tint.
constexpr std::string_view kShadeName = "House ceiling lamp";
constexpr std::string_view kPoolName = "Lamplight pool";

/// A lamp's shade, in the tint of the light of its room.
MeshPtr lampShade(const Room& room) {
    const Colour light = room.lamplight;
    return kit::model(fmt::format("{}, {}", kShadeName, room.name), [light](kit::Model& m) {
        m.cylinder(0.02f, kLampDrop, Colour::hex(0x3b3355), 0).at(0, -kLampDrop, 0);
        m.cone(0.42f, 0.3f, light.lighter(0.35f), 0.12f).at(0, -kLampDrop - 0.3f, 0).glowing(0.8f);
        m.ball(0.14f, palette::cream).at(0, -kLampDrop - 0.28f, 0).glowing();
    });
}

/// The light that a lamp throws on the floor below it, added to what is there, in the tint of its room: brightest
/// under the lamp and falling off smoothly towards its edge, in rings that each fade out where the next is fainter.
float poolStrength(const Room& room) {
    const auto lightness = [](Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const float floor = std::max(lightness(room.floor.colour), lightness(room.floor.second));
    return std::min(kPoolStrength, kPoolOverFloor / floor);
}

MeshPtr lampPool(const Room& room) {
    const Colour light = room.lamplight;
    const float strength = poolStrength(room);
    return kit::model(fmt::format("{}, {}", kPoolName, room.name), [light, strength](kit::Model& m) {
        m.disc(Vec2(kPoolRadius * 0.3f), light.withAlpha(strength * 0.35f), light.withAlpha(0))
            .sides(24)
            .turned(90, 0, 0)
            .at(0, 0.004f, 0);
        m.disc(Vec2(kPoolRadius * 0.6f), light.withAlpha(strength * 0.35f), light.withAlpha(0))
            .sides(32)
            .turned(90, 0, 0)
            .at(0, 0.002f, 0);
        m.disc(Vec2(kPoolRadius), light.withAlpha(strength * 0.3f), light.withAlpha(0)).sides(32).turned(90, 0, 0);
    });
}

/// A lamp's light on the walls of its room: on the paper of each wall nearest it, a soft scallop that is brightest
/// just under the lamp's height and fades out all round, the fainter the further the wall, so that the walls near a
/// lamp are lit and its room's corners fall away into the dark. Each stays within a wall's own length, never over a
/// doorway, where it would hang in the air.
constexpr float kWashReach = 7;
constexpr Vec2 kWashRadii{1.2f, 1.35f};
constexpr float kWashStrength = 0.85f;
/// Off the paper, into the room.
constexpr float kWashOff = 0.02f;
MeshPtr wallWash(std::string_view name, const Room& room, Vec2 lamp, float height, const kit::TextMap& map) {
    const std::vector<std::string_view> rows = rowsOf(kHouse);
    const auto isWall = [&](int column, int row) {
        return row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]) &&
               rows[row][column] == '#';
    };
    const auto x = [&](float column) { return column * kCell - map.size.x / 2; };
    const auto z = [&](float row) { return map.size.y / 2 - row * kCell; };
    const Vec2 at(x(lamp.x + 0.5f), z(lamp.y + 0.5f));
    struct Wash {
        Vec3 at;
        bool isAlongX;
    };
    std::vector<Wash> washes;
    const int column = std::clamp(static_cast<int>(std::round(lamp.x)), room.left, room.right);
    const int row = std::clamp(static_cast<int>(std::round(lamp.y)), room.top, room.bottom);
    const float inside = kPaperThickness + kWashOff;
    const float middleX = x(static_cast<float>(column) + 0.5f);
    const float middleZ = z(static_cast<float>(row) + 0.5f);
    if (isWall(column, room.top - 1))
        washes.push_back({{middleX, height, z(static_cast<float>(room.top)) - inside}, true});
    if (isWall(column, room.bottom + 1))
        washes.push_back({{middleX, height, z(static_cast<float>(room.bottom + 1)) + inside}, true});
    if (isWall(room.left - 1, row))
        washes.push_back({{x(static_cast<float>(room.left)) + inside, height, middleZ}, false});
    if (isWall(room.right + 1, row))
        washes.push_back({{x(static_cast<float>(room.right + 1)) - inside, height, middleZ}, false});
    const Colour light = room.lamplight;
    return kit::model(name, [&](kit::Model& m) {
        for (const Wash& wash : washes) {
            const float distance = glm::distance(Vec2(wash.at.x, wash.at.z), at);
            const float near = std::clamp(1 - distance / kWashReach, 0.0f, 1.0f);
            if (near <= 0) continue;
            const float strength = kWashStrength * near;
            m.disc(kWashRadii, light.withAlpha(strength), light.withAlpha(0))
                .sides(28)
                .turned(0, wash.isAlongX ? 0.0f : 90.0f, 0)
                .at(wash.at);
        }
    });
}

/// The lamps of the house and the pool of light that each throws on the floor, each in its room's tint; gives their
/// materials to the lights, to be dimmed together.
void hangLamps(Object& house, const kit::TextMap& map, HouseLights& lights) {
    const MaterialPtr light = makeMaterial({.blend = Blend::Additive, .unlit = true, .doubleSided = true});
    const MaterialPtr glow = makeMaterial();
    Object& lamps = house.addChild("Lamps");
    const auto floorUnder = [&](Vec2 cell) {
        return Vec3((cell.x + 0.5f) * kCell - map.size.x / 2, 0, map.size.y / 2 - (cell.y + 0.5f) * kCell);
    };
    const auto roomUnder = [](Vec2 cell) { return roomOfCell(cell).value_or(kRooms.front()); };
    int washes = 0;
    const auto addPool = [&](Vec2 cell, float washHeight) {
        lamps.addChild("Pool", {.at = floorUnder(cell) + Vec3(0, kPoolHeight, 0)})
            .add<MeshRenderer>({.mesh = lampPool(roomUnder(cell)), .material = light, .castsShadow = false});
        lamps.addChild("WallWash")
            .add<MeshRenderer>({.mesh = wallWash(fmt::format("Lamplight on the walls {}", washes++), roomUnder(cell),
                                                 cell, washHeight, map),
                                .material = light,
                                .castsShadow = false});
    };
    for (const Vec2& cell : kLamps) {
        lamps.addChild("Lamp", {.at = floorUnder(cell) + Vec3(0, kWallHeight - 0.15f, 0)})
            .add<MeshRenderer>({.mesh = lampShade(roomUnder(cell)), .material = glow, .castsShadow = false});
        addPool(cell, kCeilingWashHeight);
        // The ceiling is lit round the lamp and falls off into the dark towards the walls, as a night-light's does.
        lamps
            .addChild("CeilingGlow", {.at = floorUnder(cell) + Vec3(0, kWallHeight - kCeilingGlowBelow, 0),
                                      .scale = Vec3(kCeilingGlowScale)})
            .add<MeshRenderer>({.mesh = lampPool(roomUnder(cell)), .material = light, .castsShadow = false});
    }
    addPool(kStandingLamp, kStandingWashHeight);
    lights.lamplight = {light};
    lights.shades = {glow};
}

/// The ceiling over the walls and doorways, and how far each room's own hangs under it: a hair, over the glow round
/// each lamp.
const Colour kCeiling = Colour::hex(0xa89cc8);
constexpr float kRoomCeilingThickness = 0.005f;

/// Over the boards of the whole house, which are grooved, and under the rugs.
constexpr float kRoomFloorHeight = 0.02f;
constexpr float kRugHeight = 0.03f;
/// How far either side of the path out the garden's lamp posts stand, and how far down it.
constexpr float kGardenLampAside = 2.5f;
constexpr float kGardenLampOut = 7;

/// The floor inside, a porch and a garden at night around, with a path lit from the way out at `wayOut`.
void surround(Object& house, const kit::TextMap& map, Vec3 wayOut) {
    // The rooms' papers, floors, rugs and ceiling stand still, and are drawn together.
    Object& rooms = kit::scenery(house, "Rooms");
    paperRooms(rooms, map);
    furnish(house, map);
    tieRoundBalloons(house, map);
    kit::floor(rooms, {.at = {0, 0.01f, 0},
                       .size = map.size,
                       .pattern = kit::Pattern::Planks,
                       .colour = Colour::hex(0xc99a6b),
                       .cell = 1.5f});
    kit::rug(rooms, {-8.75f, kRugHeight, 6.25f}, {6, 6}, palette::violet, false);
    kit::rug(rooms, {6.25f, kRugHeight, 6.25f}, {8, 6}, palette::sky, false);
    kit::rug(rooms, {-7.5f, kRugHeight, -6.25f}, {10, 5}, palette::coral, false);
    // Each room's own floor, over the boards under the doorways and under its rug.
    for (const Room& room : kRooms) {
        const Vec2 size = Vec2(room.right - room.left + 1, room.bottom - room.top + 1) * kCell;
        const Vec2 corner(static_cast<float>(room.left) * kCell - map.size.x / 2,
                          map.size.y / 2 - static_cast<float>(room.top) * kCell);
        kit::floor(rooms, {.at = {corner.x + size.x / 2, kRoomFloorHeight, corner.y - size.y / 2},
                           .size = size,
                           .pattern = room.floor.pattern,
                           .colour = room.floor.colour,
                           .second = room.floor.second,
                           .cell = room.floor.cell});
    }
    // A ceiling keeps the night sky out of the rooms. It casts no shadow, or the sun would leave them all in shade.
    // Under it each room's own, a pale shade of its paper, so that a room looks its own colour all round.
    const Vec2 size = map.size;
    Object& ceiling = kit::place(
        rooms, "Ceiling",
        kit::model(fmt::format("House ceiling {} {}", size.x, size.y),
                   [&](kit::Model& m) {
                       m.block({size.x, 0.2f, size.y}, kCeiling, 0);
                       for (const Room& room : kRooms) {
                           const Vec2 across = Vec2(room.right - room.left + 1, room.bottom - room.top + 1) * kCell;
                           const Vec3 middle = roomMiddle(room, map);
                           m.block({across.x, kRoomCeilingThickness, across.y}, room.paper.mixed(kCeiling, 0.45f), 0)
                               .at(middle.x, -kRoomCeilingThickness, middle.z);
                       }
                   }),
        {.at = {0, kWallHeight - 0.15f, 0}});
    ceiling.get<MeshRenderer>()->castsShadow = false;
    Environment& night = kit::sky(house, {.mood = kit::Mood::Night, .reach = 30, .yaw = 180});
    darkenForNight(night);
    auto& lights = house.add<HouseLights>();
    lights.night = night;
    lights.nights = roundNights(night);
    hangLamps(house, map, lights);
    kit::countryside(house, kit::Land::Autumn, 30);
    Object& garden = kit::scenery(house);
    const Vec3 trees[] = {{-20, 0, -18}, {-12, 0, -24}, {14, 0, -17}, {21, 0, -6},
                          {-21, 0, 4},   {19, 0, 14},   {-15, 0, 18}};
    for (const Vec3& at : trees) kit::prop(garden, props::pine, {.at = at, .scale = 1.6f});
    // The lamp posts stand either side of the path out, far enough down it and apart that the ending, which walks
    // out along it, frames them in the view and never comes up against one.
    for (const float x : {-kGardenLampAside, kGardenLampAside}) {
        kit::prop(garden, props::lampPost, {.at = {wayOut.x + x, 0, wayOut.z - kGardenLampOut}});
    }
    kit::prop(
        garden, props::pumpkin,
        {.at = {wayOut.x + kGardenLampAside + 0.8f, 0, wayOut.z - kGardenLampOut + 0.6f}, .colour = palette::orange});
    for (const float x : {-7.5f, 7.5f}) {
        // Solid, so that nobody walks into their sills and frames.
        kit::prop(house, props::window, {.at = {x, 1.5f, 11.2f}, .yaw = 180, .colour = kNightGlass, .solid = true});
        kit::prop(house, props::picture, {.at = {x, 1.7f, -8.7f}, .yaw = 0, .solid = true});
    }
}

}  // namespace

namespace {
/// A point of the floor in the map's columns and rows, each cell's middle on whole numbers.
Vec2 cellAt(Vec3 at) {
    // Read off the map once: the HUD asks which room a point lies in several times a frame.
    static const Vec2 half = [] {
        const std::vector<std::string_view> rows = rowsOf(kHouse);
        const auto widest = std::ranges::max(rows, {}, &std::string_view::size).size();
        return Vec2(static_cast<float>(widest), static_cast<float>(rows.size())) * kCell / 2.0f;
    }();
    return {(at.x + half.x) / kCell - 0.5f, (half.y - at.z) / kCell - 0.5f};
}
}  // namespace

std::optional<Room> roomAt(Vec3 at) {
    return roomOfCell(cellAt(at));
}

std::optional<Room> roomStoodInAt(Vec3 at) {
    const Vec2 cell = cellAt(at);
    if (const std::optional<Room> room = roomOfCell(cell)) return room;
    // In a door's cell, out of the doorway itself: the room on that side, which the floor there runs on into.
    const Vec2 middle = glm::round(cell);
    const Vec2 off = cell - middle;
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
        const float along = glm::dot(off, axis);
        if (std::abs(along) * kCell <= kDoorwayDepth / 2) continue;
        if (const std::optional<Room> room = roomOfCell(middle + axis * (along > 0 ? 1.0f : -1.0f))) return room;
    }
    return std::nullopt;
}

House& addHouse(Object& root, GameManager& game, std::vector<Ref<Waypoint>>& patrolPoints) {
    Object& house = root.addChild("House");
    auto& level = house.add<House>();
    Build rules{game, level, patrolPoints, root};
    level.mainKey = addKey(house);
    Rooms rooms;
    const kit::TextMap map = layHouse(house, rooms, &rules);
    // The ground, for the walkers to stand on.
    house.add<BoxCollider>({.size = {map.size.x + 20, 1, map.size.y + 20}, .centre = {0, -0.5f, 0}});
    house.add<NavSurface>(NavSurface::Options{
        .radius = 0.4f, .layers = ~LayerMask{Layer(kDoorLayer), Layer(kItemLayer), Layer(kPlayerLayer)}});
    surround(house, map, rooms.ends.front()->localPosition());

    level.startSpot = rooms.starts.front();
    level.wakeSpot = rooms.wakes.front();
    level.escapeSpot = rooms.ends.front();
    // Out of the door, the ending looks away from the house, into the garden and the night.
    level.escapeSpot->setEuler({0, 180, 0});
    level.keySpots = rooms.firstKey;
    level.keySpots.insert(level.keySpots.end(), rooms.keys.begin(), rooms.keys.end());
    level.mainKey->object().setPosition(level.keySpots.front()->position());
    for (const Ref<Object>& mark : rooms.wayMarks) {
        patrolPoints.emplace_back(mark->add<Waypoint>());
    }
    // Gathered once: the HUD asks after them every frame.
    for (const Ref<MeshRenderer>& board : house.getAllInChildren<MeshRenderer>()) {
        if (board->object().name == "RoomPlaqueBack") level.plaqueBacks.push_back(board);
    }
    return level;
}

void buildHouseBackdrop(Object& root) {
    Object& house = root.addChild("House");
    Rooms rooms;
    const kit::TextMap map = layHouse(house, rooms, nullptr);
    surround(house, map, rooms.ends.front()->localPosition());
}

}  // namespace funfair::houseescape
