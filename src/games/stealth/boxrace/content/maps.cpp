#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "games/stealth/boxrace/content/parts.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"
#include "shell/util/clear_sight.h"

namespace funfair::boxrace {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;
using kit::Pattern;

constexpr float kCell = 2;
constexpr float kWallHeight = 1.8f;
constexpr float kFloorSize = 58;
/// The room or the fair round the map, wider than it by as far as the camera stands behind a player at the map's
/// outer wall, and a little: there it stands out over the room's floor at its own height and distance, the outer wall
/// fading between, where a room as wide as the map pushed it in and tipped it steeply down onto the player.
constexpr float kRoomSize = 120;
/// Where the boxes rest, at their middles.
constexpr float kBoxRest = 0.6f;
/// The green area: its size within its white rim, the rim's width, and its stack of three by three, two high, in its
/// far corner. The rim is broad, so that where the area ends reads from the camera's height.
constexpr float kGreenRim = 0.5f;
constexpr float kGreenSize = 2 * kGreenHalf - kGreenRim;
constexpr float kSlotSpacing = 1.3f;
const Vec3 kStackCorner(1.5f, 0, 1.5f);
constexpr int kStackSide = 3;
constexpr int kStackLayers = 2;
/// A door: a leaf across two cells, the volume that opens it, wider than the leaf so that a player who comes along the
/// wall beside it opens it too, and the larger one that closes it.
constexpr float kDoorWidth = 2 * kCell;
constexpr float kDoorHeight = 2.3f;
const Vec3 kEntryVolume(kDoorWidth + 2, 3, 4);
const Vec3 kExitVolume(kDoorWidth + 4, 3, 9);
/// The colour of a way through a wall: its mat and its posts.
constexpr Colour kDoorBlue = palette::blue.mixed(palette::sky, 0.3f);
/// How much wider a doorway is drawn on the minimap than it is.
constexpr float kPlanDoorWidening = 1.6f;
/// The posts either side of a doorway on the minimap, square and broader than the wall, in the wall's cream.
constexpr float kPlanPostBreadth = 1.3f;
/// The rooms' floor on the minimap, which runs on through each doorway.
constexpr Colour kPlanFloor = palette::ink.lighter(0.15f);
/// How much thicker the minimap draws a wall than it stands.
constexpr float kPlanWallThickening = 1.8f;
/// Out from its open side.
constexpr float kWardrobeMatDepth = 1.6f;
/// Between a wardrobe's back and the wall behind it: room for a runner to walk through.
constexpr float kWardrobeOffWall = 1.5f;
/// How far a sofa stands off the middle of its cell, towards the wall above it, whose face it then all but meets.
constexpr float kSofaToWall = 1.9f;
constexpr float kLampReach = 15;
constexpr float kShadowReach = 30;
/// Round the map, above anything that a camera could look over.
constexpr float kFenceHeight = 16;
constexpr float kFenceThickness = 0.5f;

/// The playroom by night-light: a warm key light and lilac light all round, as bright as the day's.
struct NightLight {
    Vec3 sun;
    Ambient ambient;
};
const NightLight kNightLight{.sun = {0.52f, 0.42f, 0.27f},
                             .ambient = {{0.56f, 0.53f, 0.7f}, {0.64f, 0.56f, 0.62f}, {0.6f, 0.47f, 0.46f}}};

struct Look {
    std::optional<Land> land;
    Mood mood;
    Pattern pattern;
    kit::WallStyle walls;
    Colour wallColour;
    Colour doorColour;
    Colour floorColour;
};

struct Layout {
    Look look;
    LevelInfo level;
    /// Seen from above, +z at the top, one cell being two units. # wall; D a door across two cells of a wall along x,
    /// d of one along z; w a waypoint; b a place for a box; H a wardrobe backing onto the wall above, h onto the one
    /// below, W onto the one on the left and E onto the one on the right; L a lamp; g toys; t table, s sofa, k
    /// potted plant; c a toy drum.
    ///
    /// A wardrobe stands along a wall with open floor before it and on both sides, never in a corner, where one who
    /// hid could come out only the way they went in; and off the ways that the boss and the bots walk between the
    /// doorways, the waypoints and the green area, where one walking by brushed it and hid by mistake, and one hidden
    /// in it by a doorway held the boss up there; nor does a waypoint stand before its open side, nor a box's place by
    /// its side, where the way between them ran along its mat. The green area lies in the middle room's corner beyond
    /// the way between its doors, and no waypoint stands in that room: the boss, which idles and circles only at
    /// waypoints and where it starts, passes the green area at a distance and never stands over it. The middle room's
    /// south door stands at its west end, off the line from where the boss starts to where the player starts: its first
    /// walk south passes the player at a distance, while the newcomer reads the room. No drum or piece of furniture
    /// stands within the reach of the boss's patch from where it starts, nor by the straight walk from the player's
    /// start to the green area: one who crossed the patch in the countdown was held between a drum and the boss's body
    /// as it woke.
    std::string_view map;
};

// clang-format off
const Layout kLayouts[] = {
    // A playroom of nine rooms, every one opening onto its neighbours; the boss is slow to notice.
    {{std::nullopt, Mood::Indoors, Pattern::Planks, kit::WallStyle::Papered, Colour::hex(0xb8e4f5), palette::orange,
      Colour::hex(0xf0c58e)},
     {.levelBoss = {0}, .botCount = 1, .boxCount = 8, .seconds = 90}, R"(
        #############################
        #g.....#..H........g.#....b.#
        #.b....#....b..s.....#......#
        #......d.....w.......d..w...#
        #..w...d..........b..d......#
        #....b.#.............#.b....#
        #......#.............#......#
        ###DD########DD#########DD###
        #......#.............#......#
        #......#.b...........#......#
        #.b....#.............#....b.#
        #......#.............#W.....#
        #g.....#.............#......#
        #......d.............#......#
        #..w...d.............#...w..#
        #......#......b......#......#
        #......#............E#.....k#
        #......#.............#......#
        #...b..#.............#..b...#
        #......#.............#......#
        #......#.............#......#
        ###DD####DD#############DD###
        #......#.............#......#
        #....b.#.............#..b...#
        #......d......b......d..w...#
        #...w..d...t.....w...d......#
        #.b....#..b..........#....b.#
        #g.....#.............#.....g#
        #############################)"},
    // The playroom by night-light: fewer doors, so the way round is longer, yet two ways out of every room; lamps by the
    // doors.
    // Its floor a deeper lilac than the walls' light tops: in a paler one, as light as they, the tops did not stand out
    // as lines, and where a wall ended and a doorway began was hard to read.
    {{std::nullopt, Mood::Night, Pattern::Checks, kit::WallStyle::Bricks, Colour::hex(0x8ee3cf), palette::leaf,
      Colour::hex(0xae9ae6)},
     {.levelBoss = {1}, .botCount = 1, .boxCount = 11, .seconds = 120}, R"(
        #############################
        #g.....#..H........g.#....b.#
        #.b....#....b..s.....#......#
        #......d.....w......Ld..w...#
        #..w...d..........b..d......#
        #....b.#.............#.b....#
        #..L...#.....L.......#......#
        ###DD########DD#########DD###
        #......#.....L.......#......#
        #......#.b...........#......#
        #.b....#.............#....b.#
        #......#.............#W.....#
        #g.....#.............#......#
        #.....Ld.............#L.....#
        #..w...d.............#...w..#
        #......#......b......#......#
        #......#.....c......E#.....k#
        #......#..c..........#......#
        #...b..#.............#..b...#
        #......#.............#......#
        #......#.....L.......#......#
        ###DD####DD#############DD###
        #......#.............#..L...#
        #....b.#.............#..b...#
        #......dL.....b......d..w...#
        #...w..d...t.....w...d......#
        #.b....#..b..........#....b.#
        #g.....#.......g.....#.....g#
        #############################)"},
    // A sweet fair at sunset: hedges, toy drums in the hall and split rooms.
    {{Land::Sweets, Mood::Sunset, Pattern::Tiles, kit::WallStyle::Hedge, Colour::hex(0x7fd65a), palette::pink,
      Colour::hex(0xf7d7e8)},
     {.levelBoss = {1}, .botCount = 2, .boxCount = 16, .seconds = 160}, R"(
        #############################
        #g.....#..H...#....g.#....b.#
        #.b....#......#..s...#......#
        #......d.....w....w..d......#
        #..w...d..........b..d......#
        #....b.#..b..........#.b....#
        #......#.............#......#
        ###DD########DD#########DD###
        #......#.............#......#
        #......#.b...........#......#
        #.b....#.............#....b.#
        #......#.............#......#
        #g.....#.............#......#
        #......d.............#......#
        #..w...d.............#...w..#
        #......#..c...b......#......#
        #......#.....c......E#.....k#
        #......#........c....#......#
        #...b..#W............#..b...#
        #......#.............#......#
        #......#...c.........#......#
        ###DD###################DD###
        #......#......#......#......#
        #....b.#......#......#..b...#
        #......d.........b...d..w...#
        #...w..d..w......w...d......#
        #.b....#..b...#......#....b.#
        #g.....#......#g.....#.....g#
        #############################)"},
};
// clang-format on

/// Fades while it stands in the camera's way, showing only its nearest faces: the dark rim and foot line of a capped
/// wall, or a wardrobe's dark inside, drawn through the faces before them, read as a black slab.
SeeThrough& fadesInWay(Object& thing) {
    auto& fades = thing.add<SeeThrough>();
    fades.fadesWhole = true;
    return fades;
}

kit::MapSymbol custom(std::function<void(Vec3 at, Vec2 size)> build, bool merges = false) {
    return {[build = std::move(build)](Object&, Vec3 at, Vec2 size) { build(at, size); }, merges};
}

/// A piece of furniture that fades while it stands between the camera and the player, or the camera comes into it.
kit::MapSymbol furniture(const kit::Prop& kind, kit::PropOptions options) {
    return {[kind = &kind, options](Object& parent, Vec3 at, Vec2) {
        Object& piece = kit::prop(parent, *kind, options);
        piece.setLocalPosition(options.at + at);
        fadesInWay(piece);
    }};
}

/// An open frame, white with its colour's edge inside, and the floor showing through it: from the camera's height a
/// solid leaf shut across the doorway read as a bench or a barrier, where it opens for whoever walks up to it. Its
/// handle, in the sun's yellow, says that it is a door.
MeshPtr doorLeaf(Colour colour) {
    constexpr float kStile = 0.16f;
    constexpr float kEdge = 0.06f;
    return kit::model(kit::parts::key("boxrace door", colour), [colour](kit::Model& m) {
        const float width = kDoorWidth - 0.1f;
        for (const float x : {kStile / 2, width - kStile / 2}) {
            m.block({kStile, kDoorHeight, 0.16f}, palette::white, 0.04f).at(x + 0.05f, 0, 0);
            m.block({kEdge, kDoorHeight - 2 * kStile, 0.18f}, colour)
                .at(x + 0.05f + (x < width / 2 ? 1 : -1) * (kStile / 2 + kEdge / 2), kStile, 0)
                .dyed();
        }
        for (const float y : {0.0f, kDoorHeight - kStile}) {
            m.block({width, kStile, 0.16f}, palette::white, 0.04f).at(kDoorWidth / 2, y, 0);
        }
        m.ball(0.14f, palette::sun).at(kDoorWidth - 0.35f, 1.1f, 0.12f).mirrored();
    });
}

/// A mat across a doorway, blue with a broad white rim, reaching out on both sides and from post to post:
/// from above, where a shut door is a panel in the wall, it says that the way goes through there, and its deep blue
/// stands out on a pink, green or violet floor where a pale sky blue was lost. Never the door's colour, which may be
/// the green area's.
/// Across its middle a threshold in the wall's colour, rimmed white and flat on the mat: the wall's line runs on
/// through the doorway, so that a way through a wall is not taken for the end of a wall at a junction, and it reads as
/// a way over the floor, where raised and rimmed dark it read as a bench across the doorway. On each side of it, white
/// chevrons point on through: from the camera's height a doorway whose leaf stood across it, or whose posts stood in
/// line with the wall's cap, was hard to tell from a wall; the chevrons say that the way goes on, as a wardrobe's mat
/// says where one walks in.
MeshPtr doorMat(Colour wall) {
    constexpr float kRim = 0.32f;
    constexpr float kThreshold = 0.6f;
    // As wide as the gap, its rim at the posts' inner faces: reaching on along the wall, it read as a wider way than
    // there is, and newcomers walked into the wall beside it.
    constexpr float kWide = kDoorWidth;
    return kit::model(kit::parts::key("boxrace door mat", wall), [wall](kit::Model& m) {
        m.block({kWide, 0.04f, kDoorMatDepth}, palette::white, 0.02f);
        m.block({kWide - 2 * kRim, 0.06f, kDoorMatDepth - 2 * kRim}, kDoorBlue, 0.02f);
        m.block({kWide, 0.07f, kThreshold}, palette::white, 0.02f);
        m.block({kWide - 0.2f, 0.075f, kThreshold - 0.2f}, wall, 0.02f);
        constexpr float kBar = 1.0f;
        constexpr float kAngle = 35;
        for (const float side : {1.0f, -1.0f}) {
            // Their points away from the threshold, on through the doorway.
            const float z = side * (kThreshold / 2 + 0.6f);
            for (const float x : {-1.0f, 1.0f}) {
                m.block({kBar, 0.085f, 0.22f}, palette::white, 0.04f)
                    .turned(0, side * x * kAngle, 0)
                    .at(x * 0.4f, 0, z);
            }
        }
    });
}

/// Two posts at a doorway's sides, in the mat's blue and capped flat in white, plain against any wall and never in
/// the gold of what is to be taken, standing well over the wall's top: the walls fade while they stand between the
/// camera and the player, and the posts do not, so that from above a way through reads as a gate even where the wall
/// round it is faded, and a wall with no way through has none. Thin, and without a lintel, they hide nothing of a
/// player who walks through. Round, over the wall's round end and no further into the doorway, as the player meets
/// them: a square post standing into the doorway looked to catch a player who slid round the round end behind it.
MeshPtr doorPosts() {
    constexpr float kPost = 0.5f;
    constexpr float kHeight = kWallHeight + 0.9f;
    constexpr float kAt = kDoorWidth / 2 + kPost / 2;
    return kit::model("boxrace door posts", [](kit::Model& m) {
        m.cylinder(kPost / 2, kHeight, kDoorBlue).at(kAt, 0, 0).mirrored();
        // A flat round cap, a little wider than the post: a white ball on top read as a ghost's head.
        m.cylinder(kPost / 2 + 0.08f, 0.2f, palette::white, 0.03f).at(kAt, kHeight, 0).mirrored();
    });
}

/// A leaf turning about its left end, with the volumes that open and close it, over its mat, which stands still with
/// the scenery.
void addDoor(Object& parent, Object& scenery, Vec3 at, float yaw, Colour colour, Colour wall) {
    Object& frame = parent.addChild("Door", {.at = at, .turn = {0, yaw, 0}});
    kit::place(scenery, "DoorMat", doorMat(wall), {.at = at, .turn = {0, yaw, 0}});
    kit::place(scenery, "DoorPosts", doorPosts(), {.at = at, .turn = {0, yaw, 0}});
    Object& hinge = frame.addChild("Hinge", {.at = {-kDoorWidth / 2, 0, 0}});
    Object& leaf = kit::place(hinge, "Leaf", doorLeaf(colour));
    leaf.setLayer(Layer(kDoorLayer));
    // Shut behind a player who has just walked through, it would hide them from the camera.
    fadesInWay(leaf);
    auto& blocking = leaf.add<BoxCollider>(
        {.size = {kDoorWidth, kDoorHeight, 0.3f}, .centre = {kDoorWidth / 2, kDoorHeight / 2, 0}});
    for (const bool isExit : {false, true}) {
        Object& volume = frame.addChild(isExit ? "Closes" : "Opens");
        const Vec3 size = isExit ? kExitVolume : kEntryVolume;
        volume.add<BoxCollider>({.size = size, .centre = {0, size.y / 2, 0}, .trigger = true});
        auto& door = volume.add<Door>();
        door.door = hinge;
        door.colliders = {blocking};
        door.angle = 90;
        door.gapHalf = kDoorWidth / 2;
        door.height = kDoorHeight;
        door.isExit = isExit;
    }
}

/// In white where it takes the renderer's tint, so that every wardrobe is drawn together whatever its colour.
MeshPtr wardrobeBody() {
    return kit::model("boxrace wardrobe", [](kit::Model& m) {
        const Vec3 s = kWardrobe;
        const Colour side(0.9f, 0.9f, 0.9f);
        m.block({s.x, s.y, 0.2f}, side).at(0, 0, -s.z / 2 + 0.1f).dyed();
        m.block({0.2f, s.y, s.z}, side).at(-s.x / 2 + 0.1f, 0, 0).mirrored().dyed();
        m.block({s.x + 0.3f, 0.3f, s.z + 0.2f}, Colour(0.75f, 0.75f, 0.75f)).at(0, s.y, 0).dyed();
        m.dome({s.x / 2, 0.5f, s.z / 2}, palette::white).at(0, s.y + 0.3f, 0).dyed();
        // Dark within, back, sides and floor, so that from the camera's height its open side reads as an opening to
        // walk into, where lit inside like its outside it read as one more box of its colour.
        const Colour inside = palette::ink.lighter(0.12f);
        m.block({s.x - 0.4f, s.y - 0.05f, 0.05f}, inside).at(0, 0.05f, -s.z / 2 + 0.225f);
        m.block({0.05f, s.y - 0.05f, s.z - 0.25f}, inside).at(-s.x / 2 + 0.225f, 0.05f, 0.1f).mirrored();
        m.block({s.x - 0.4f, 0.08f, s.z - 0.3f}, inside).at(0, 0.02f, 0);
    });
}

MeshPtr curtain(Colour colour) {
    return kit::model(kit::parts::key("boxrace curtain", colour), [colour](kit::Model& m) {
        for (int fold = 0; fold < 4; ++fold) {
            m.cylinder(0.22f, kWardrobe.y - 0.3f, fold % 2 ? colour : colour.lighter(0.15f))
                .at(0.2f + fold * 0.38f, 0.1f, 0);
        }
    });
}

/// A wardrobe open at the front behind two curtains, which part for whoever steps in.
/// A mat before a wardrobe's open side, in the wardrobe's colour with a white rim, and two cream chevrons on it that
/// point in: from above, the side to walk in by, where the back and the sides are walled.
MeshPtr wardrobeMat(Colour colour) {
    constexpr float kRim = 0.2f;
    constexpr float kBar = 0.9f;
    return kit::model(kit::parts::key("boxrace wardrobe mat", colour), [colour](kit::Model& m) {
        m.block({kWardrobe.x, 0.04f, kWardrobeMatDepth}, palette::white, 0.02f);
        m.block({kWardrobe.x - 2 * kRim, 0.06f, kWardrobeMatDepth - 2 * kRim}, colour, 0.02f);
        for (const float z : {0.25f, -0.25f}) {
            m.block({kBar, 0.08f, 0.18f}, palette::cream, 0.04f).turned(0, 35, 0).at(-0.35f, 0, z);
            m.block({kBar, 0.08f, 0.18f}, palette::cream, 0.04f).turned(0, -35, 0).at(0.35f, 0, z);
        }
    });
}

/// The hiding volume reaches out over the mat, and stands in from the mat's rim by the player's body, which it meets:
/// the player hides once its middle stands on the mat, as the mat says, where a volume that ended at the wardrobe's
/// foot left a newcomer who stood on the mat in sight, and a strip at the foot to mark it was not read. It reaches back
/// to the inside of the wardrobe's back.
const float kHidingWidth = kWardrobe.x - 2 * kPlayerRadius;
const float kHidingBack = -kWardrobe.z / 2 + 0.2f;
const float kHidingFront = kWardrobe.z / 2 + kWardrobeMatDepth - kPlayerRadius;

/// The mat lights up while the player stands on it, hidden: HIDDEN read beside a wardrobe, with nothing at the
/// wardrobe to say that the player was already in it.
class MatLitWhileHidden : public Component {
public:
    static constexpr float kLit = 1.45f;
    static constexpr float kPerSecond = 8;
    Ref<MeshRenderer> mat;
    Ref<HidingPlace> place;

private:
    float lit_ = 0;

    void onLateFrame() override {
        const Player* player = Player::instance.get();
        const bool isIn = player && place && player->hidingPlace == place;
        lit_ = maths::moveTowards(lit_, isIn ? 1.0f : 0.0f, kPerSecond * Time::delta());
        if (mat) mat->tint = Colour(1, 1, 1).mixed(Colour(kLit, kLit, kLit), lit_);
    }
};

void addWardrobe(Object& parent, Vec3 wallAt, float yaw, Colour colour) {
    // Stood off the wall at its back by more than a runner is wide: one who follows the wall walks on behind it, where
    // against the wall it stopped them in a dead end beside it, or turned them round its front and into it.
    const Vec3 at = wallAt + maths::euler({0, yaw, 0}) * Vec3(0, 0, kWardrobeOffWall);
    Object& entrance = parent.addChild("WardrobeEntrance", {.at = at, .turn = {0, yaw, 0}});
    Object& mat =
        kit::place(entrance, "Mat", wardrobeMat(colour), {.at = {0, 0.02f, kWardrobe.z / 2 + kWardrobeMatDepth / 2}});
    Object& place = parent.addChild("Wardrobe", {.at = at, .turn = {0, yaw, 0}});
    auto& hide = place.add<HidingPlace>();
    auto& lit = mat.add<MatLitWhileHidden>();
    lit.mat = mat.get<MeshRenderer>();
    lit.place = hide;
    // Taller than a runner: one behind it, or hidden in it from a camera that looks on from behind and above, shows
    // through its body and its curtains.
    auto& fades = fadesInWay(place);
    fades.fadedAlpha = 0.2f;
    fades.hiding = SeeThrough::Hiding::WhenBetweenOrWithin;
    kit::place(place, "Body", wardrobeBody(), {}, colour);
    const Vec3 s = kWardrobe;
    Object& walls = place.addChild("Walls");
    walls.setLayer(Layer(kGroundLayer));
    walls.add<BoxCollider>({.size = {s.x, s.y, 0.2f}, .centre = {0, s.y / 2, -s.z / 2 + 0.1f}});
    for (const float side : {-1.0f, 1.0f}) {
        walls.add<BoxCollider>({.size = {0.2f, s.y, s.z}, .centre = {side * (s.x / 2 - 0.1f), s.y / 2, 0}});
    }
    // Within it and over its mat: one who passes before the mat, or steps off it, is in sight of the boss at once.
    place.add<BoxCollider>({.size = {kHidingWidth, s.y, kHidingFront - kHidingBack},
                            .centre = {0, s.y / 2, (kHidingFront + kHidingBack) / 2},
                            .trigger = true});
    hide.hidingPoint = place.addChild("Inside", {.at = {0, 2.5f, -0.2f}, .turn = {0, 180, 0}});
    hide.hasDoors = true;
    const MeshPtr folds = curtain(palette::cream.mixed(colour, 0.25f));
    hide.leftDoor = place.addChild("Left", {.at = {-s.x / 2 + 0.15f, 0, s.z / 2}});
    kit::place(*hide.leftDoor, "Curtain", folds);
    hide.rightDoor = place.addChild("Right", {.at = {s.x / 2 - 0.15f, 0, s.z / 2}, .turn = {0, 180, 0}});
    // Turned with its hinge, the folds reach in from the right: no mirror, which would be drawn apart.
    kit::place(*hide.rightDoor, "Curtain", folds);
    // No mark on the minimap, whose key names only the player, the boss, the boxes and the green area: the wardrobes
    // are seen in the rooms, with the sign that says to walk in.
}

/// A night-light: a toadstool below a runner's middle, whose cap glows while the player is near. Lower than every line
/// from a camera above it to the runner's middle and head, it never hides them, wherever the two stand.
constexpr float kLampScale = 0.85f;
/// The toadstool's cap, at scale 1: the glow is laid just over it.
const kit::Ovoid kLampCap{.centre = {0, 0.6f, 0}, .radii = {0.6f, 0.48f, 0.6f}};
/// From a wall's face to the lamp's stem: the cap stands just clear of the wall.
constexpr float kLampFromWall = 0.75f;
/// A lamp further than this from every wall stands where the map puts it.
constexpr float kLampWallReach = 2.5f;

/// The pool of light round a lit lamp, at scale 1: from the lamp's own light at its foot out to the floor's colour.
constexpr float kLampPool = 2.2f;
constexpr float kLampPoolLift = 0.03f;
/// Lit by the lamp rather than by the night: it shows in the toadstool's own shadow too.
constexpr float kLampPoolGlow = 0.3f;
constexpr float kLampCapGlow = 0.45f;

/// The cap's glow and the pool of light that it casts on the floor, in one mesh: the lamps are switched on and off
/// together with their pools, and all of them are drawn together.
MeshPtr lampGlow(Colour floor) {
    return kit::model(kit::parts::key("boxrace lamp glow", floor), [floor](kit::Model& m) {
        // A soft lilac glow, a little lit, never the boxes' gold: a bright yellow cap read as a thing to take.
        const kit::Ovoid glow{.centre = kLampCap.centre, .radii = kLampCap.radii * 1.06f};
        m.ovoid(glow, kit::parts::kLamplight.mixed(palette::violet, 0.45f), 0, 1).glowing(kLampCapGlow);
        m.disc(Vec2(kLampPool), palette::cream.mixed(palette::violet, 0.25f), floor.mixed(palette::ink, 0.12f))
            .turned(-90, 0, 0)
            .at(0, kLampPoolLift, 0)
            .glowing(kLampPoolGlow);
    });
}

/// The toadstool stands with the still scenery, and its glow apart, to be switched.
void addLamp(Object& still, Object& parent, Map& map, Vec3 at, Colour floor) {
    kit::prop(still, props::toadstool,
              {.at = at, .scale = kLampScale, .colour = palette::violet.mixed(palette::cream, 0.3f)});
    map.lights.emplace_back(kit::place(parent, "Light", lampGlow(floor), {.at = at, .scale = Vec3(kLampScale)}));
}

/// The toys that dress the map, round every one: a present with a bow, or a crate, read as one more box to fetch beside
/// the mystery boxes, which alone in the map are boxes. In white where they take the renderer's tint, so that every toy
/// of a kind is drawn together whatever its colour.
/// A beach ball, banded in cream, with a cream button on top.
MeshPtr beachBall() {
    constexpr float kRadius = 0.8f;
    return kit::model("boxrace beach ball", [](kit::Model& m) {
        m.ball(kRadius, palette::white).at(0, kRadius, 0).dyed();
        for (const float turn : {0.0f, 60.0f, 120.0f}) {
            m.torus(kRadius, 0.07f, palette::cream).turned(90, turn, 0).at(0, kRadius, 0);
        }
        m.ball(0.16f, palette::cream).at(0, 2 * kRadius - 0.02f, 0);
    });
}

/// A stacker: rings, smaller going up, on a cream pole with a ball on top.
MeshPtr ringStacker() {
    return kit::model("boxrace ring stacker", [](kit::Model& m) {
        m.cylinder(0.7f, 0.16f, palette::cream).at(0, 0, 0);
        m.cylinder(0.12f, 1.9f, palette::cream).at(0, 0.1f, 0);
        for (int ring = 0; ring < 4; ++ring) {
            const float radius = 0.62f - ring * 0.1f;
            m.torus(radius, 0.17f - ring * 0.015f, ring % 2 ? Colour(0.85f, 0.85f, 0.85f) : palette::white)
                .at(0, 0.35f + ring * 0.36f, 0)
                .dyed();
        }
        m.ball(0.22f, palette::cream).at(0, 2.05f, 0);
    });
}

/// Three balls in a heap, one on the other two.
MeshPtr ballHeap() {
    return kit::model("boxrace ball heap", [](kit::Model& m) {
        m.ball(0.55f, palette::white).at(-0.5f, 0.55f, 0).dyed();
        m.ball(0.45f, Colour(0.85f, 0.85f, 0.85f)).at(0.55f, 0.45f, 0.15f).dyed();
        m.ball(0.42f, palette::cream).at(0.05f, 1.25f, 0.05f);
    });
}

/// Toys that only dress the map: a beach ball, a ring stacker, or a heap of balls.
void addGifts(Object& parent, Vec3 at) {
    Object& gifts = parent.addChild("Gifts", {.at = at});
    // As tall as a runner, in the corners where the camera comes.
    fadesInWay(gifts);
    auto& pile = gifts.add<GiftPile>();
    const auto toy = [](MeshPtr (*mesh)(), Pose pose) {
        return [mesh, pose](Object& root) {
            auto& decoy = root.add<DecoyBox>();
            decoy.meshRenderer = kit::place(root, "Toy", mesh(), pose, palette::white).get<MeshRenderer>();
        };
    };
    pile.giftTemplates = {toy(beachBall, {}), toy(ringStacker, {.scale = Vec3(1.1f)}),
                          toy(ballHeap, {.turn = {0, 35, 0}, .scale = Vec3(1.2f)})};
    // Calmer than the mystery boxes, so that they read as part of the room rather than as something to fetch, and
    // never red, which on this map is the boss's alone.
    const auto pale = [](std::initializer_list<Colour> paper) {
        std::vector<Colour> looks;
        for (const Colour colour : paper) looks.push_back(colour.mixed(palette::cream, 0.4f));
        return looks;
    };
    pile.firstLooks = pale({palette::sky, palette::violet, palette::leaf});
    pile.secondLooks = pale({palette::blue, palette::pink});
    pile.thirdLooks = pale({palette::leaf, palette::sky, palette::violet});
}

struct Plan {
    std::vector<std::pair<Vec3, Vec2>> walls;
    /// The doorways, across the walls' lines.
    std::vector<std::pair<Vec3, Vec2>> doors;
};

/// Against the nearest wall, where one is near: a lamp out in a room would stand across the view more often.
Vec3 againstWall(Vec3 at, const Plan& plan) {
    const Vec2 from(at.x, at.z);
    float nearest = kLampWallReach;
    Vec3 placed = at;
    for (const auto& [centre, size] : plan.walls) {
        const Vec2 middle(centre.x, centre.z);
        const Vec2 onWall = glm::clamp(from, middle - size / 2.0f, middle + size / 2.0f);
        const float distance = glm::distance(from, onWall);
        if (distance >= nearest || distance <= 0) continue;
        nearest = distance;
        const Vec2 standing = onWall + (from - onWall) / distance * kLampFromWall;
        placed = {standing.x, at.y, standing.y};
    }
    return placed;
}

/// Makes the walls solid. A wall's end at a doorway is rounded, its box stopping half the wall's thickness short of
/// the doorway and an upright round post of that radius standing in the rest: a square corner caught a player who
/// walked at the doorway a little aside, where round it they slide through.
void addWallColliders(Object& walls, const Plan& plan) {
    const std::vector<Ref<Object>> made = walls.children();
    for (std::size_t i = 0; i < plan.walls.size() && i < made.size(); ++i) {
        const auto& [at, size] = plan.walls[i];
        Object& wall = *made[i];
        // A square piece runs the way of a doorway beside it.
        const auto meetsAlongX = [&] {
            return std::ranges::any_of(plan.doors, [&](const auto& door) {
                return door.second.x >= door.second.y && std::abs(door.first.z - at.z) < 0.01f &&
                       std::abs(std::abs(door.first.x - at.x) - (door.second.x + size.x) / 2) < 0.01f;
            });
        };
        const bool isAlongX = size.x > size.y + 0.01f || (std::abs(size.x - size.y) <= 0.01f && meetsAlongX());
        const float length = isAlongX ? size.x : size.y, thickness = isAlongX ? size.y : size.x;
        const Vec2 middle(at.x, at.z), axisWay = isAlongX ? Vec2(1, 0) : Vec2(0, 1);
        const float radius = thickness / 2;
        // Along the wall from its middle: where the box starts and stops, trimmed at each end that stands free, at a
        // doorway or where a wall stops short in a room and leaves a way past its end: a square end there caught one
        // who walked by it a little aside as a doorway's did. An end that meets another wall or the map's edge stays.
        const auto isFreeBeyond = [&](float end) {
            const Vec2 beyond = middle + axisWay * (end + (end > 0 ? 1.0f : -1.0f) * kCell / 2);
            if (std::abs(beyond.x) > kFloorSize / 2 || std::abs(beyond.y) > kFloorSize / 2) return false;
            return std::ranges::none_of(plan.walls, [&](const auto& other) {
                const Vec2 otherMiddle(other.first.x, other.first.z);
                return glm::all(glm::lessThan(glm::abs(beyond - otherMiddle), other.second / 2.0f));
            });
        };
        float from = -length / 2, to = length / 2;
        if (isFreeBeyond(to)) to = length / 2 - radius;
        if (isFreeBeyond(from)) from = -length / 2 + radius;
        const Vec2 boxMiddle = axisWay * ((from + to) / 2);
        const Vec2 boxSize = isAlongX ? Vec2(to - from, thickness) : Vec2(thickness, to - from);
        if (to - from > 0.01f) {
            wall.add<BoxCollider>({.size = {boxSize.x, kWallHeight, boxSize.y},
                                   .centre = Vec3(boxMiddle.x, kWallHeight / 2, boxMiddle.y)});
        }
        std::vector<float> posts;
        if (from > -length / 2 + 0.01f) posts.push_back(from);
        // A piece free at both ends and no longer than it is thick is one round pillar.
        if (to < length / 2 - 0.01f && (posts.empty() || to - from > 0.01f)) posts.push_back(to);
        for (const float end : posts) {
            const Vec2 post = axisWay * end;
            // Its top at the wall's, and round from there down only over the top of a player's figure.
            const float height = kWallHeight + 2 * radius;
            wall.add<CapsuleCollider>(
                {.radius = radius, .height = height, .centre = Vec3(post.x, kWallHeight - height / 2, post.y)});
        }
    }
}

/// The walls from above, for the minimap.
void addPlan(Object& root, const Plan& plan, int number) {
    const MeshPtr mesh = kit::model(fmt::format("boxrace plan {}", number), [&plan](kit::Model& m) {
        m.block({kFloorSize, 0.1f, kFloorSize}, kPlanFloor, 0);
        // Thicker than they stand, so that in the minimap's corner each wall and the gap in it read at a glance.
        const auto thickened = [](Vec2 size) {
            return size.x >= size.y ? Vec2(size.x, size.y * kPlanWallThickening)
                                    : Vec2(size.x * kPlanWallThickening, size.y);
        };
        for (const auto& [at, size] : plan.walls) {
            const Vec2 drawn = thickened({size.x, size.y});
            m.block({drawn.x, 0.2f, drawn.y}, palette::cream, 0).at(at.x, 0.1f, at.z);
        }
        // A doorway is a gap in the wall, drawn wider than it is, the rooms' floor running on through it, with a post
        // broader than the wall at each side: plainly an opening, where a bar across it in the door mats' blue was read
        // as a wall of another colour, and no newcomer could tell the walls from the ways through.
        for (const auto& [at, size] : plan.doors) {
            const bool isAlongX = size.x >= size.y;
            const Vec2 across = thickened({size.x, size.y});
            const float length = (isAlongX ? size.x : size.y) + kPlanDoorWidening;
            const float thickness = isAlongX ? across.y : across.x;
            const Vec2 gap = isAlongX ? Vec2(length, thickness + 0.2f) : Vec2(thickness + 0.2f, length);
            m.block({gap.x, 0.3f, gap.y}, kPlanFloor, 0).at(at.x, 0.1f, at.z);
            const float post = thickness * kPlanPostBreadth;
            for (const float side : {-1.0f, 1.0f}) {
                const float off = side * (length + post) / 2;
                m.block({post, 0.4f, post}, palette::cream, 0)
                    .at(at.x + (isAlongX ? off : 0), 0.1f, at.z + (isAlongX ? 0 : off));
            }
        }
    });
    kit::place(root, "Plan", mesh, {.at = {0, -2, 0}}).setLayer(Layer(kMiniMapLayer));
}

/// The green area's pad lights up while the player's body touches it, where a delivery counts: the body over the drawn
/// square's edge, corners rounded as the body is. Counted only once the player's middle stood within the square, a
/// newcomer whose figure stood plainly over the rim had to step about to find where it counted.
class PadLitUnderThePlayer : public Component {
public:
    static constexpr float kLit = 1.3f;
    static constexpr float kPerSecond = 8;
    Ref<MeshRenderer> pad;
    float half = 0;

    /// Where the player's body meets the drawn square, the volume that takes a delivery.
    static bool isOver(Vec3 player, Vec3 middle, float half) {
        const Vec2 apart = glm::abs(Vec2(player.x - middle.x, player.z - middle.z));
        const Vec2 beyond = glm::max(apart - Vec2(half), Vec2(0));
        return glm::length(beyond) <= kPlayerRadius;
    }

private:
    float lit_ = 0;

    void onLateFrame() override {
        const Player* player = Player::instance.get();
        const bool isOn = player && isOver(player->object().position(), object().position(), half);
        lit_ = maths::moveTowards(lit_, isOn ? 1.0f : 0.0f, kPerSecond * Time::delta());
        if (pad) pad->tint = Colour(1, 1, 1).mixed(Colour(kLit, kLit, kLit), lit_);
    }
};

void addGreenArea(Object& root, Map& map) {
    Object& area = root.addChild("GreenArea", {.at = kGreenAt});
    for (int layer = 0; layer < kStackLayers; ++layer) {
        for (int row = 0; row < kStackSide; ++row) {
            for (int column = 0; column < kStackSide; ++column) {
                const Vec3 at = kStackCorner +
                                Vec3((column - 1) * kSlotSpacing, kBoxRest + layer * 1.25f, (row - 1) * kSlotSpacing);
                // A stack of delivered boxes between the camera and the player fades, as the walls do, and round a
                // player who walks into it, whose figure or box it cut into.
                fadesInWay(area.addChild("Slot", {.at = at})).hiding = SeeThrough::Hiding::WhenBetweenOrWithin;
            }
        }
    }
    auto& green = area.add<GreenArea>();
    // The volume that takes a delivery is the drawn square, out to its white rim's outer edge: the player's body over
    // the rim touches it. One that reached beyond the pad took a delivery a step before the player stood on it; one
    // stood in from the rim by the body's reach took it only once the player's middle stood on the pad.
    area.add<BoxCollider>({.size = {2 * kGreenHalf, 3, 2 * kGreenHalf}, .centre = {0, 1.5f, 0}, .trigger = true});
    green.ghostTemplate = [](Object& ghost) { kit::place(ghost, "Ghost", emptySlotMesh(), {.at = {0, 0.1f, 0}}); };
    map.greenArea = green;

    const MeshPtr pad = kit::model("boxrace green area", [](kit::Model& m) {
        m.block({kGreenSize, 0.08f, kGreenSize}, palette::grass, 0.04f).striped(palette::leaf, 8);
        constexpr float kRimAt = kGreenHalf - kGreenRim / 2;
        m.block({2 * kGreenHalf, 0.1f, kGreenRim}, palette::white).at(0, 0, kRimAt).mirrored();
        m.block({kGreenRim, 0.1f, 2 * kGreenHalf}, palette::white).at(kRimAt, 0, 0).mirrored();
    });
    auto& lit = area.add<PadLitUnderThePlayer>();
    lit.pad = kit::place(area, "Pad", pad, {.at = {0, 0.01f, 0}}).get<MeshRenderer>();
    lit.half = kGreenHalf;
    // On the minimap a square, as the pad is, and the same at every size that the map is drawn: a round mark of its
    // size is drawn with fewer sides when small, and reads as a circle in one view and a diamond in another.
    const MeshPtr square = kit::model("boxrace green area mark", [](kit::Model& m) {
        m.block({1, 0.02f, 1}, palette::white).dyed();
    });
    kit::place(area, "MapMark", square, {.at = {0, 30, 0}, .scale = Vec3(kGreenSize)}, palette::grass)
        .setLayer(Layer(kMiniMapLayer));
}

/// Beyond the outer walls, a lawn out to the room's edge, striped so that motion shows, with low bushes along the
/// walls: the rooms' own floor running on past the map read as more rooms, half the screen bare floor by a corner.
/// Low, so that nothing outside stands taller than a wall between the view and a player by it.
/// Scenery, calmer than the rooms: a soft green, its stripes a shade apart, where grass on leaf green and a row of
/// flowers, turned into view on LOOK, drew the eye off the rooms.
constexpr Colour kLawn = palette::grass.mixed(palette::leaf, 0.3f).mixed(palette::cream, 0.22f);
constexpr Colour kLawnShade = kLawn.darker(0.07f);
constexpr float kLawnLift = 0.02f;
constexpr float kLawnStripeWidth = 3;
/// Along each outer wall, a bush every so far, this far out from its face.
constexpr float kShrubSpacing = 11;
constexpr float kShrubOut = 2.5f;

void addLawn(Object& root, Object& still, const Plan& plan) {
    if (plan.walls.empty()) return;
    Vec2 lowest(plan.walls[0].first.x, plan.walls[0].first.z), highest = lowest;
    for (const auto& [centre, size] : plan.walls) {
        lowest = glm::min(lowest, Vec2(centre.x, centre.z) - size / 2.0f);
        highest = glm::max(highest, Vec2(centre.x, centre.z) + size / 2.0f);
    }
    const float out = kRoomSize / 2;
    Object& lawn = root.addChild("Lawn");
    const auto strip = [&](Vec2 from, Vec2 to) {
        const Vec2 size = to - from;
        if (size.x <= 0 || size.y <= 0) return;
        const Vec2 middle = (from + to) / 2.0f;
        kit::floor(lawn, {.at = {middle.x, kLawnLift, middle.y},
                          .size = size,
                          .pattern = kit::Pattern::Stripes,
                          .colour = kLawn,
                          .second = kLawnShade,
                          .cell = kLawnStripeWidth});
    };
    strip({-out, highest.y}, {out, out});
    strip({-out, -out}, {out, lowest.y});
    strip({-out, lowest.y}, {lowest.x, highest.y});
    strip({highest.x, lowest.y}, {out, highest.y});
    // Bushes along the walls outside.
    int turn = 0;
    const auto shrub = [&](Vec2 at) {
        kit::prop(still, props::bush, {.at = {at.x, 0, at.y}, .yaw = 37.0f * static_cast<float>(++turn)});
    };
    for (float along = lowest.x + kShrubSpacing / 2; along < highest.x; along += kShrubSpacing) {
        shrub({along, highest.y + kShrubOut});
        shrub({along, lowest.y - kShrubOut});
    }
    for (float along = lowest.y + kShrubSpacing / 2; along < highest.y; along += kShrubSpacing) {
        shrub({highest.x + kShrubOut, along});
        shrub({lowest.x - kShrubOut, along});
    }
}

void buildMap(Object& root, int number, bool withRules) {
    const Layout& layout = kLayouts[number];
    const Look& look = layout.look;
    root.name = fmt::format("Map{}", number + 1);
    if (look.land) {
        kit::fairground(root, {.size = Vec2(kRoomSize),
                               .mood = look.mood,
                               .land = *look.land,
                               .pattern = look.pattern,
                               .colour = look.floorColour,
                               .fence = std::nullopt,
                               .allRound = true,
                               .seed = number});
    } else {
        kit::playroom(root, {.size = Vec2(kRoomSize),
                             .mood = look.mood,
                             .pattern = look.pattern,
                             .floorColour = look.floorColour,
                             .wallHeight = 12,
                             .allRound = true,
                             .seed = number});
    }
    if (const Ref<Environment> light = root.getInChildren<Environment>()) {
        // Shadows reach as far as the camera shows the play, and no further.
        light->sun.shadowDistance = kShadowReach;
        // The playroom by night-light is lit as brightly as by day, warm, as by lamps: a night's cold blue dimmed every
        // colour of the room and the runners to grey-violet. The night stays in the moon and stars that hang round it.
        if (look.mood == Mood::Night) {
            light->sun.light = kNightLight.sun;
            light->ambient = kNightLight.ambient;
        }
    }

    // The walls are not merged into still scenery: each one fades while it stands between the camera and the player,
    // so that the camera keeps its height and distance rather than dive in front of it. Every style is capped: a light
    // top over a dark rim, darker faces and a dark line along the foot, so that from the camera's height a wall reads
    // as a wall and the floor between two of them as a way through, where an uncapped papered wall or hedge in the
    // floor's light read as a strip of floor.
    Object& walls = root.addChild("Walls");
    walls.setLayer(Layer(kGroundLayer));
    Object& still = kit::scenery(root, "Still");
    Object& things = root.addChild("Things");
    auto* map = withRules ? &root.add<Map>() : nullptr;
    if (map) map->lightDistance = kLampReach;
    Plan plan;
    std::vector<Vec3> lampCells;
    std::multimap<char, kit::MapSymbol> legend{
        {'#', custom(
                  [&](Vec3 at, Vec2 size) {
                      fadesInWay(kit::wall(walls, {.at = at,
                                                   .size = {size.x, kWallHeight, size.y},
                                                   .style = look.walls,
                                                   .colour = look.wallColour,
                                                   .solid = false,
                                                   .layer = Layer(kGroundLayer),
                                                   .isCapped = true,
                                                   // Its foot line, and its cap but where the cap lies over the
                                                   // player, stay solid while its faces fade: a wall faded whole
                                                   // read as a ghost, and was walked at as a way through. With the
                                                   // still scenery, they cost few draw calls.
                                                   .trimUnder = &still,
                                                   .capUnder = &still}));
                      // Its cap, a piece of its own in the still scenery, stays solid over the faded wall but
                      // fades too where it lies over the player, as a wide cap just in front of them hid all but
                      // their ears; once faded, it is drawn alone.
                      fadesInWay(still.child(still.childCount() - 1));
                      plan.walls.emplace_back(at, size);
                  },
                  true)},
        {'w', kit::symbols::mark("WayPoint")},
        {'b', kit::symbols::mark("BoxSpot")},
        {'H', custom([&](Vec3 at, Vec2) {
             if (map) addWardrobe(things, at, 180, palette::violet);
         })},
        {'h', custom([&](Vec3 at, Vec2) {
             if (map) addWardrobe(things, at, 0, palette::blue);
         })},
        {'W', custom([&](Vec3 at, Vec2) {
             if (map) addWardrobe(things, at, 90, palette::blue);
         })},
        {'E', custom([&](Vec3 at, Vec2) {
             if (map) addWardrobe(things, at, 270, palette::violet);
         })},
        {'L', custom([&](Vec3 at, Vec2) {
             if (map) lampCells.push_back(at);
         })},
        {'g', custom([&](Vec3 at, Vec2) { addGifts(things, at); })},
        {'t', furniture(props::table, {.scale = 1.5f, .colour = palette::sky, .solid = true})},
        // Its back against the wall: a gap behind it let the body through but not the worn box, which stood in it.
        {'s', furniture(props::sofa, {.at = {0, 0, kSofaToWall}, .yaw = 180, .scale = 1.5f, .solid = true})},
        {'k', furniture(props::pottedPlant, {.scale = 1.5f, .solid = true})},
        // A walk slides round it.
        {'c', kit::MapSymbol{[&](Object& parent, Vec3 at, Vec2) {
             constexpr float kDrumScale = 1.6f;
             Object& drum = kit::prop(
                 parent, props::drum,
                 {.at = at, .scale = kDrumScale, .colour = palette::sky, .solid = true, .layer = Layer(kGroundLayer)});
             fadesInWay(drum);
             const Vec3 size = kit::propBounds(props::drum).size() * kDrumScale;
             if (map) map->roundPieces.push_back({drum, std::min(size.x, size.z) / 2});
         }}},
        {'D', custom(
                  [&](Vec3 at, Vec2 size) {
                      plan.doors.emplace_back(at, size);
                      if (map)
                          addDoor(things, still, at, size.x >= size.y ? 0.0f : 90.0f, look.doorColour, look.wallColour);
                  },
                  true)},
        {'d', custom(
                  [&](Vec3 at, Vec2 size) {
                      plan.doors.emplace_back(at, size);
                      if (map)
                          addDoor(things, still, at, size.x >= size.y ? 0.0f : 90.0f, look.doorColour, look.wallColour);
                  },
                  true)},
    };
    const kit::TextMap laid = kit::layOut(root, layout.map, {.cell = kCell, .legend = legend});
    addWallColliders(walls, plan);
    addLawn(root, still, plan);
    if (!map) return;
    if (!plan.walls.empty()) map->lowest = map->highest = Vec2(plan.walls[0].first.x, plan.walls[0].first.z);
    for (const auto& [centre, size] : plan.walls) {
        map->lowest = glm::min(map->lowest, Vec2(centre.x, centre.z) - size / 2.0f);
        map->highest = glm::max(map->highest, Vec2(centre.x, centre.z) + size / 2.0f);
    }
    for (const Vec3& at : lampCells) addLamp(still, things, *map, againstWall(at, plan), look.floorColour);

    // With the walls, for the camera to keep above.
    Object& floor = root.addChild("Floor");
    floor.setLayer(Layer(kGroundLayer));
    floor.add<BoxCollider>({.size = {kFloorSize, 1, kFloorSize}, .centre = {0, -0.5f, 0}});
    // The runners' walking surface is laid within this edge round the map's floor.
    Object& mapEdge = root.addChild("MapEdge");
    mapEdge.setLayer(Layer(kEdgeLayer));
    const float edge = kFloorSize / 2 + kFenceThickness;
    for (const float side : {-1.0f, 1.0f}) {
        mapEdge.add<BoxCollider>(
            {.size = {kFloorSize + 2, kFenceHeight, kFenceThickness}, .centre = {0, kFenceHeight / 2, side * edge}});
        mapEdge.add<BoxCollider>(
            {.size = {kFenceThickness, kFenceHeight, kFloorSize + 2}, .centre = {side * edge, kFenceHeight / 2, 0}});
    }
    // The place round the map, its walls or its stalls, would come between the camera and a player by the map's edge:
    // the camera keeps in front of this fence at the room's walls, and above the room's floor out to them.
    Object& fence = root.addChild("CameraFence");
    fence.setLayer(Layer(kFenceLayer));
    fence.add<BoxCollider>({.size = {kRoomSize, 1, kRoomSize}, .centre = {0, -0.5f, 0}});
    const float wall = kRoomSize / 2 - kFenceThickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        fence.add<BoxCollider>(
            {.size = {kRoomSize, kFenceHeight, kFenceThickness}, .centre = {0, kFenceHeight / 2, side * wall}});
        fence.add<BoxCollider>(
            {.size = {kFenceThickness, kFenceHeight, kRoomSize}, .centre = {side * wall, kFenceHeight / 2, 0}});
    }
    root.add<NavSurface>(
        NavSurface::Options{.radius = 0.6f,
                            .height = 2.4f,
                            .layers = ~LayerMask{Layer(kDoorLayer), Layer(kMiniMapLayer), Layer(kFenceLayer)}});
    map->waypoints = laid.marks("WayPoint");
    addGreenArea(root, *map);
    for (const Ref<Object>& spot : laid.marks("BoxSpot")) {
        const Vec3 at = spot->position();
        spot->setPosition({at.x, kBoxRest, at.z});
        map->greenArea->boxPlaces.push_back(spot);
    }
    addPlan(root, plan, number);
}

}  // namespace

std::vector<Template> maps() {
    std::vector<Template> all;
    for (int number = 0; number < static_cast<int>(std::size(kLayouts)); ++number) {
        all.emplace_back([number](Object& root) { buildMap(root, number, true); });
    }
    return all;
}

std::vector<LevelInfo> levels() {
    std::vector<LevelInfo> all;
    for (const Layout& layout : kLayouts) all.push_back(layout.level);
    return all;
}

void buildCoverPlace(Object& parent) {
    buildMap(parent.addChild("Map"), 0, false);
}

}  // namespace funfair::boxrace
