/*
 * Turns a LevelPlan into towers of rooms, with the shapes, colliders and components that the rules
 * work on. buildLevel walks the plan from tower to room to thing: a room gets its shell first,
 * then its things in meeting order, then a shift of their numbers so that neighbours stay
 * readable. Keys are gathered on the way and tied to their locked rooms only once the whole board
 * exists. The hero's own tower and the plain rooms use the same builders, so a change to a shell
 * shows on both sides. Towers, rooms and things are added here without a position.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "games/crowd/crowd_runner/tower/castle.h"
#include "games/crowd/crowd_runner/tower/content/parts.h"
#include "games/crowd/crowd_runner/tower/room_objects.h"
#include "kit/effects/effects.h"
#include "kit/widgets/text.h"

namespace funfair::crowd_runner::tower {
namespace {

const Colour kStone = Colour::hex(0xeadbc0);
const Colour kStoneDark = Colour::hex(0xc9b48f);
const Colour kInside = Colour::hex(0xfff1d6);
const Colour kPlank = palette::wood;
/// An enemy tower's colour, then a captured one's.
const Colour kEnemy = palette::coral;
const Colour kCaptured = palette::sky;
/// The numbers: what helps is green, what hurts is red, and the guardians' are set on white.
const Colour kGood = palette::grass;
const Colour kBad = palette::coral;

/// Rooms are this wide and deep, seen from the front.
constexpr float kRoomWidth = 2.0f;
constexpr float kRoomDepth = 1.4f;
constexpr float kRoomDeep = -0.4f;
/// How much lower than the usual the number of a small thing beside another number stands.
constexpr float kLowRow = 0.28f;
/// How far each of two guardians' numbers side by side leans away from the other.
constexpr float kApart = 0.08f;
/// Where a thing's number stands over it; a guardian's too.
constexpr float kNumberY = 0.7f;

MeshPtr roomMesh() {
    return kit::model("tower_room", [](kit::Model& m) {
        m.box({kRoomWidth, 0.95f, 0.16f}, kStone).at(0, 0.125f, 0.3f);
        // Its middle is at z = 0.21 and it is 0.05 thick, so it stands just proud of the back
        // wall, whose front face is at 0.22.
        m.box({1.7f, 0.72f, 0.05f}, kInside, 0.08f).at(0, 0.1f, 0.21f);
        m.box({kRoomWidth, 0.09f, kRoomDepth}, kPlank).at(0, -0.395f, kRoomDeep).striped(Colour::hex(0x855434), 8);
        for (const float x : {-0.97f, 0.97f}) m.box({0.14f, 0.95f, kRoomDepth}, kStoneDark).at(x, 0.125f, kRoomDeep);
        // A torch on the back wall.
        m.cylinder(0.03f, 0.22f, kPlank).at(0.7f, 0.2f, 0.17f);
        m.ball(0.07f, palette::sun).at(0.7f, 0.45f, 0.17f).glowing();
    });
}

MeshPtr lockMesh() {
    return kit::model("tower_lock", [](kit::Model& m) {
        // Seven bars at steps of 0.28 run from x = -0.84 to 0.84, evenly about the middle, so a
        // new count needs a new start or step.
        for (int i = 0; i < 7; ++i) {
            m.cylinder(0.035f, 0.9f, Colour::hex(0x5a5470)).at(-0.84f + 0.28f * static_cast<float>(i), -0.35f, 0);
        }
        m.box({1.9f, 0.08f, 0.08f}, Colour::hex(0x5a5470)).at(0, 0.5f, 0);
        m.torus(0.11f, 0.03f, Colour::hex(0xb7b2c8)).turned(90, 0, 0).at(0, 0.2f, -0.06f);
        m.box({0.3f, 0.26f, 0.1f}, palette::sun, 0.04f).at(0, 0.05f, -0.08f);
        m.ball(0.035f, palette::ink).at(0, 0.05f, -0.14f);
    });
}

MeshPtr baseMesh() {
    return kit::model("tower_base", [](kit::Model& m) {
        m.box({2.2f, 0.8f, 1.6f}, kStoneDark).at(0, 0.0f, kRoomDeep).striped(kStone, 6);
        // The base's front face is at -0.4 - 0.8 = -1.2, so the door at -1.22 shows just in front
        // of it.
        m.box({0.6f, 0.55f, 0.05f}, kPlank, 0.1f).at(0, -0.12f, -1.22f);
        m.box({2.3f, 0.1f, 1.7f}, palette::white).at(0, 0.37f, kRoomDeep).dyed();
    });
}

MeshPtr roofMesh() {
    return kit::model("tower_roof", [](kit::Model& m) {
        m.box({2.2f, 0.16f, 1.6f}, kStoneDark).at(0, 0.05f, kRoomDeep);
        // Battlements along the front edge only: five at steps of 0.45, from x = -0.9 to 0.9, with
        // gaps of 0.19 between them.
        for (int i = 0; i < 5; ++i) {
            m.box({0.26f, 0.2f, 0.2f}, kStoneDark).at(-0.9f + 0.45f * static_cast<float>(i), 0.22f, -1.1f);
        }
        m.cone(0.95f, 1.05f, palette::white).at(0, 0.13f, kRoomDeep).dyed();
        m.cylinder(0.025f, 0.5f, kPlank).at(0, 1.1f, kRoomDeep);
        m.box({0.34f, 0.2f, 0.02f}, palette::white, 0.01f).at(0.18f, 1.48f, kRoomDeep).dyed();
    });
}

/// The numbers stand over what they belong to.
ui::Label& number(Object& parent, std::string text, Colour colour, float y = kNumberY, float size = 0.26f) {
    return kit::worldText(parent, std::move(text),
                          {.at = {0, y, -0.15f}, .size = size, .colour = colour, .facesCamera = false});
}

void addBuff(Object& room, const Thing& thing) {
    Object& object = room.addChild("Buff");
    auto& buff = object.add<BuffItem>();
    // Whatever is not Mul becomes Add here, which holds because addThing sends only those two
    // kinds.
    buff.buffType = thing.kind == Thing::Mul ? BuffItem::BuffType::Mul : BuffItem::BuffType::Add;
    buff.value = thing.value;
    const bool adds = thing.kind == Thing::Add;
    // The name is picked by the same test as the shape, so the potion and the gem never share a
    // model name.
    const MeshPtr look = kit::model(adds ? "tower_potion" : "tower_gem", [adds](kit::Model& m) {
        if (adds) {
            m.ball(0.13f, palette::grass).at(0, 0.14f, 0).glowing(0.3f);
            m.cylinder(0.045f, 0.12f, palette::cream).at(0, 0.24f, 0);
            m.cylinder(0.055f, 0.05f, palette::wood).at(0, 0.34f, 0);
        } else {
            m.cone(0.16f, 0.14f, palette::violet, 0.1f).at(0, 0.2f, 0).sides(6).glowing(0.3f);
            m.cone(0.16f, 0.18f, palette::violet).turned(180, 0, 0).at(0, 0.2f, 0).sides(6);
        }
    });
    kit::place(object, "Look", look);
    buff.text = number(object, "", adds ? kGood : palette::violet);
}

void addDebuff(Object& room, const Thing& thing) {
    Object& object = room.addChild("Trap");
    auto& trap = object.add<DebuffItem>();
    trap.type = thing.kind == Thing::Divide ? DebuffItem::DebuffType::Divide : DebuffItem::DebuffType::Sub;
    trap.value = thing.value;

    Object& jaws = object.addChild("BearTrap", {.scale = Vec3(1.5f)});
    auto& bear = jaws.add<BearTrapLook>();
    kit::place(jaws, "Plate", kit::model("tower_trap_plate", [](kit::Model& m) {
                   m.cylinder(0.16f, 0.03f, Colour::hex(0x6d6880)).sides(12);
                   m.cylinder(0.05f, 0.05f, palette::coral).at(0, 0.02f, 0);
               }));
    const MeshPtr jaw = kit::model("tower_trap_jaw", [](kit::Model& m) {
        // The plate is 0.14 deep and set 0.07 forward, which puts its rear edge on the origin:
        // turning the jaw swings it about that edge like a hinge.
        m.box({0.3f, 0.03f, 0.14f}, palette::coral).at(0, 0.0f, 0.07f);
        for (int i = 0; i < 5; ++i) m.cone(0.025f, 0.07f, palette::white).at(-0.12f + 0.06f * i, 0.01f, 0.14f);
    });
    // The two halves share one mesh. Their tilts lie 10 degrees either side of -90, and the back
    // one is also turned half round to face the other way. Only this half is handed to the look as
    // its jaw.
    Object& open = jaws.addChild("Jaw", {.at = {0, 0.03f, 0}, .turn = {-80, 0, 0}});
    kit::place(open, "Teeth", jaw);
    kit::place(jaws.addChild("Back", {.at = {0, 0.03f, 0}, .turn = {-100, 180, 0}}), "Teeth", jaw);
    bear.jaw = open;
    bear.fx = kit::effect(jaws, kit::effects::hit, {.at = {0, 0.15f, 0}, .scale = 0.35f});
    trap.subObjects.push_back(bear);

    // Both looks are built whatever the trap's type, the bear trap listed in subObjects and the
    // bomb in divideObjects. Nothing here hides the one that does not apply.
    Object& bombHolder = object.addChild("Bomb");
    auto& bomb = bombHolder.add<BombLook>();
    bomb.mesh = kit::prop(bombHolder, kit::props::bomb, {.scale = 0.4f});
    bomb.explosion = kit::effect(bombHolder, kit::effects::explosion, {.at = {0, 0.15f, 0}, .scale = 0.35f});
    trap.divideObjects.push_back(bomb);

    // Dealt, its number moves up or down by as much as 0.1: it starts that much lower, to stay clear of the floor
    // above.
    trap.text = number(object, "", kBad, kNumberY - 0.1f);
    // The division sign, shown only on a trap that divides.
    kit::worldText(*trap.text, "÷", {.at = {-0.2f, 0, 0}, .size = 0.3f, .colour = kBad, .facesCamera = false});
}

KeyItem& addKey(Object& room) {
    Object& object = room.addChild("Key");
    auto& key = object.add<KeyItem>();
    kit::prop(object, kit::props::key, {.at = {0, 0.2f, 0}, .scale = 0.45f});
    kit::effect(object, kit::effects::twinkle, {.at = {0, 0.25f, 0}, .scale = 0.3f, .playOnEnable = true});
    return key;
}

RequireObject& addChest(Object& room) {
    Object& object = room.addChild("Chest");
    auto& chest = object.add<RequireObject>();
    kit::place(object, "Box", kit::model("tower_chest", [](kit::Model& m) {
                   m.box({0.36f, 0.2f, 0.24f}, palette::wood).at(0, 0.1f, 0);
                   m.box({0.38f, 0.04f, 0.26f}, palette::sun).at(0, 0.05f, 0);
                   m.box({0.06f, 0.08f, 0.03f}, palette::sun).at(0, 0.17f, -0.125f);
               }));
    // The lid's origin is at the back top edge of the box, whose depth of 0.24 ends at z = 0.12.
    // Its parts are set 0.12 forward again to cover the box, so turning this object opens it about
    // that edge.
    Object& lid = object.addChild("Lid", {.at = {0, 0.2f, 0.12f}});
    kit::place(lid, "Top", kit::model("tower_chest_lid", [](kit::Model& m) {
                   m.box({0.37f, 0.1f, 0.25f}, palette::wood).at(0, 0.05f, -0.12f);
                   m.box({0.39f, 0.03f, 0.27f}, palette::sun).at(0, 0.1f, -0.12f);
               }));
    chest.cover = lid;
    chest.fx = kit::effect(object, kit::effects::coinBurst, {.at = {0, 0.25f, 0}, .scale = 0.5f});
    kit::effect(object, kit::effects::twinkle, {.at = {0, 0.3f, 0}, .scale = 0.35f, .playOnEnable = true});
    return chest;
}

InteractObject& addThing(Object& room, const Thing& thing) {
    switch (thing.kind) {
        case Thing::Guardian: addGuardian(room, thing.value); break;
        case Thing::Add:
        case Thing::Mul: addBuff(room, thing); break;
        case Thing::Sub:
        case Thing::Divide: addDebuff(room, thing); break;
        case Thing::Key: addKey(room); break;
        case Thing::Chest: addChest(room); break;
    }
    // Relies on the builder called above having added exactly one child to the room, as its last,
    // with the InteractObject on that child itself. A new kind must keep to this, or the wrong
    // object is returned or there is none to dereference.
    InteractObject& made = *room.child(room.childCount() - 1).get<InteractObject>();
    made.autoGrap = thing.chained;
    return made;
}

CastleTower& addTowerParts(Object& root) {
    auto& tower = root.add<CastleTower>();
    tower.bottom = root.addChild("Bottom");
    tower.rooftop = root.addChild("Rooftop");
    // The base and the roof are handed over together, as the parts that go with the two colours
    // below; the white pieces marked dyed are in these two meshes.
    tower.objs = {kit::place(*tower.bottom, "Base", baseMesh()).get<MeshRenderer>(),
                  kit::place(*tower.rooftop, "Roof", roofMesh()).get<MeshRenderer>()};
    tower.colors = {kEnemy, kCaptured};
    return tower;
}

}  // namespace

void buildRoom(Object& root) {
    root.setLayer(kRoomLayer);
    auto& room = root.add<CastleRoom>();
    // The same box as the side walls span: x from -1 to 1, y from -0.35 to 0.6. It sits on the
    // root, beside the layer that a drop looks for.
    root.add<BoxCollider>(
        BoxCollider::Options{.size = {kRoomWidth, 0.95f, kRoomDepth}, .centre = {0, 0.125f, kRoomDeep}});
    kit::place(root, "Walls", roomMesh());
    Object& glow = root.addChild("Glow", {.at = {0, 0.1f, 0.15f}});
    // Alpha starts at 0, so the glow stays unseen until something raises it.
    room.spriteRenderer = glow.add<SpriteRenderer>(
        SpriteRenderer::Options{.colour = Colour(1, 1, 1, 0), .size = {1.8f, 0.78f}, .blend = Blend::Additive});
    Object& lock = root.addChild("Lock", {.at = {0, 0.125f, -1.15f}});
    kit::place(lock, "Bars", lockMesh());
    room.lockObject = lock;
    // In line with the keyhole drawn by lockMesh, which is at the same x and y, but a little
    // nearer the viewer.
    room.positionLock = lock.addChild("Keyhole", {.at = {0, 0.05f, -0.2f}});
    room.fxUnlock = kit::effect(lock, kit::effects::sparkle, {.at = {0, 0.05f, -0.2f}, .scale = 0.5f});
    // Rooms start unlocked, those of the hero's side included. buildLevel shows the lock again
    // only where a key names the room.
    lock.setActive(false);
}

void buildHeroTower(Object& root) {
    // No rooms yet, and the same pair of colours in the same order as an enemy tower.
    addTowerParts(root);
}

/// Neighbours' numbers stand at two heights, so that long ones do not run together. A guardian's is over its head,
/// with no room above it before the floor of the room above: the numbers of the small things beside it stand lower,
/// just over them, and those of two guardians side by side lean apart.
void placeNumbers(const std::vector<Thing>& things, const std::vector<Ref<InteractObject>>& made) {
    // Adds to where the label already is, so shifts pile up: a trap's number starts at 0.6 and,
    // set low, ends at 0.32. Its division sign is a child of the number and moves with it.
    const auto nudge = [](ui::Label& label, Vec3 by) {
        label.object().setLocalPosition(label.object().localPosition() + by);
    };
    Ref<ui::Label> last;
    bool lastLow = false;
    bool lastGuardian = false;
    for (int i = 0; i < std::ssize(things); ++i) {
        // The two lists run in step: made[i] must be the object built from things[i].
        const Ref<ui::Label> label = made[i]->object().getInChildren<ui::Label>(Search::IncludeInactive);
        if (!label) {
            // Keys and chests have no number, so the next thing is treated as having no neighbour
            // before it. The two flags may stay stale, as they are read only when last is set.
            last = {};
            continue;
        }
        const bool guardian = things[i].kind == Thing::Guardian;
        const bool guardianNext = i + 1 < std::ssize(things) && things[i + 1].kind == Thing::Guardian;
        // Small things alternate, high then low, but one just before a guardian is always low. For
        // a guardian and then a potion, the numbers stand at 0.7 and 0.42; for a potion and then a
        // guardian, at 0.42 and 0.7.
        const bool low = !guardian && ((last && !lastLow) || guardianNext);
        if (low) nudge(*label, {0, -kLowRow, 0});
        if (guardian && last && lastGuardian) {
            // Two guardians end at x = -0.08 and 0.08. With a third, the middle one is moved right
            // and then left again, and so stays centred.
            nudge(*last, {-kApart, 0, 0});
            nudge(*label, {kApart, 0, 0});
        }
        last = label;
        lastLow = low;
        lastGuardian = guardian;
    }
}

void buildLevel(Object& root, const LevelPlan& plan) {
    auto& level = root.add<CastleLevel>();
    level.healthStart = plan.health;
    std::vector<std::vector<Ref<CastleRoom>>> rooms;
    std::vector<std::pair<Ref<KeyItem>, Thing>> keys;
    for (int t = 0; t < std::ssize(plan.towers); ++t) {
        Object& object = root.addChild(fmt::format("Tower{}", t + 1));
        CastleTower& tower = addTowerParts(object);
        // Added even for a tower without rooms, so that the index here stays equal to the tower's
        // index in the plan, which keys count by.
        rooms.emplace_back();
        for (int r = 0; r < std::ssize(plan.towers[t]); ++r) {
            Object& box = object.addChild(fmt::format("Room{}", r + 1));
            // Must come before the things: it adds children of its own, and addThing takes the
            // room's last child for the thing just made.
            buildRoom(box);
            auto& room = *box.get<CastleRoom>();
            const std::vector<Thing>& things = plan.towers[t][r].things;
            for (const Thing& thing : things) {
                InteractObject& made = addThing(box, thing);
                room.interactObjects.push_back(made);
                // The cast is sound because addThing makes a KeyItem for this kind. The plan's
                // entry is kept with it, since that alone says which room the key opens.
                if (thing.kind == Thing::Key) keys.emplace_back(Ref<KeyItem>(static_cast<KeyItem&>(made)), thing);
                // The level holds a single chest; a second one in the plan would replace the
                // first.
                if (thing.kind == Thing::Chest) level.requireObject = static_cast<RequireObject&>(made);
            }
            // Waits until the room is full, because a number's height also depends on the thing
            // that follows it.
            placeNumbers(things, room.interactObjects);
            tower.castleRooms.push_back(room);
            rooms.back().push_back(room);
        }
        level.towers.push_back(tower);
    }
    // Done last because a key may open a room built after its own: key(0, 2) lying in the first
    // tower's second room opens the third room of that tower.
    for (const auto& [key, thing] : keys) {
        // Indices are checked: a key left with the default -1 for its tower or room throws
        // std::out_of_range instead of locking some other room.
        CastleRoom& locked = *rooms.at(thing.tower).at(thing.room);
        locked.key = key;
        locked.lockObject->setActive(true);
    }
}

}  // namespace funfair::crowd_runner::tower
