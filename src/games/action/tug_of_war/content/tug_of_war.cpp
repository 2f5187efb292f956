/*
 * Builds the tug of war scene, with two cliffs and a drop between them, two teams, a rope, a
 * blade, a camera and the screens, and a cover picture. build makes the TugWarBoard first because
 * the add functions write their parts into it, and sets the holders for rope and teams at kMiddle
 * before filling them. Inside those holders, positions count from the middle of the rope, with the
 * player's team towards -z and the rivals towards +z. The cover uses plain figures round the
 * origin and has no board.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "games/action/tug_of_war/keys.h"
#include "games/action/tug_of_war/tug_war_board.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/widgets/style.h"
#include "kit/widgets/widgets.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::tug_of_war {
namespace {

namespace clips = kit::clips;

/// The middle of the rope, over the drop. The end views of the camera are fixed, so the place is laid out round it.
constexpr Vec3 kMiddle(6, 26, 0);
/// The fighters' hands hold the rope this high over their feet.
constexpr float kRopeHeight = 0.85f;
/// The cliffs end this far either side of the middle; the drop lies between.
constexpr float kEdge = 3;
// Each cliff runs from 3 to 23 away from the middle.
constexpr float kCliffLength = 20;
constexpr float kCliffDepth = 14;
constexpr float kCliffWidth = 9;
/// The floor of the drop, far below.
constexpr float kDrop = 18;
// The front fighter stands 4 from the middle, so 1 back from the edge, and the others follow at
// steps of kFighterGap.
constexpr float kFirstFighter = 4;
constexpr float kFighterGap = 1;
constexpr float kRopeLength = 30;
// Should divide kRopeLength evenly: 30 / 1.5 gives 20 pieces. With a remainder, the last piece
// would reach past the rope's end.
constexpr float kRopePiece = 1.5f;
/// The blade waits this high over the rope, and comes down onto its middle.
constexpr float kBladeWait = 6;
constexpr Vec3 kBladeDown(-0.16f, 1, -16.4613f);

// These names both place objects on layers and pick the layers in the physics settings and the
// ground check, so the two uses must agree.
const char* const kFighterLayer = "Fighter";
const char* const kRopeLayer = "Rope";
const char* const kPitLayer = "Pit";

void addSounds(TugWarBoard& board) {
    board.audio = shell::addAudioManager(board.object(),
                                         {{"hey_heyBgSound", "hooray"},
                                          {"sword_sound", "slash"},
                                          {"AppError", "wrong"},
                                          {"Death", "ouch"},
                                          {"Victory", "applause"},
                                          {"Pull", "power_up"},
                                          {"WeakPull", "pop"},
                                          {"NoPull", "empty"}},
                                         {{"TugOfWarBgSound", "music_tug_of_war"}});
}

// Makes one fighter in its team's group, index 0 being nearest the drop. The object carries the
// body and the capsule, the figure hangs under it, and the Fighter component is given what it
// works with.
Fighter& addFighter(Object& group, int index, bool ours) {
    const float side = ours ? -1.0f : 1.0f;
    // For index 2 this gives 4 + 2 = 6 from the middle: z is -6 on the player's team and 6 among
    // the rivals.
    const float z = side * (kFirstFighter + kFighterGap * static_cast<float>(index));
    // Even and odd fighters stand on opposite sides of the rope, which runs along x 0.
    const float x = (index % 2 ? 0.32f : -0.32f);
    Object& object =
        group.addChild(fmt::format("Fighter{}", index + 1), {.at = {x, 0, z}, .turn = {0, ours ? 0.0f : 180.0f, 0}});
    object.setLayer(kFighterLayer);
    // Kinematic, so that gravity does not pull on the fighter while it stands; the ragdoll below
    // holds the same body.
    auto& body = object.add<Rigidbody>({.mass = 1, .kinematic = true, .freeze = Freeze::Rotation});
    object.add<CapsuleCollider>({.radius = 0.35f, .height = 1.6f, .centre = {0, 0.8f, 0}});
    auto& fighter = object.add<Fighter>();
    // The player's own look goes to the front fighter of their team. The rest of that team takes
    // crowd looks from 2 up and the rivals from 20 up, so the numbers stay apart while a team has
    // fewer than 20.
    const kit::Look look = ours && index == 0 ? kit::Look::player() : kit::Look::crowd(ours ? index + 1 : index + 20);
    kit::Figure& figure = kit::figure(object, look);
    auto& ragdoll = object.add<Ragdoll>();
    ragdoll.animator = figure.animator();
    // The fighter's single body is the whole list, so it falls in one piece and not limb by limb.
    ragdoll.bodies = {body};
    fighter.ragdoll = ragdoll;
    figure.addStates({{"Pull", clips::pull()}, {"Sad", clips::sad()}});
    // Cheer and Falling are tied to the names Victory and IsFalling, while Pull and Sad are added
    // as plain states.
    figure.animator().addState("Cheer", clips::cheer()).during("Victory");
    figure.animator().addState("Falling", clips::fall()).during("IsFalling");
    // One label for each team, over its front fighter.
    if (index == 0) {
        fighter.teamLabel =
            kit::worldText(
                object, ours ? "YOUR TEAM" : "RIVALS",
                {.at = {0, 2.4f, 0}, .size = 0.7f, .colour = ours ? palette::grass : palette::coral, .onTop = true})
                .object();
    }
    // With no pose given, the check sits at the fighter's feet.
    fighter.groundCheck = object.addChild("GroundCheck");
    // The pit's layer alone is in the mask, so standing on a cliff does not count as ground.
    fighter.groundLayers = LayerMask(Layer(kPitLayer));
    fighter.deathEffect = kit::effect(object, kit::effects::stars, {.at = {0, 0.6f, 0}});
    return fighter;
}

// Lays the rope as a row of separate bodies, centred on the holder, so that it can come apart into
// pieces.
void addRope(TugWarBoard& board) {
    Object& rope = board.ropeHolder->addChild("Rope", {.at = {0, kRopeHeight, 0}});
    // The cylinder is laid along z and moved back by half its length, so the strand is centred on
    // its part just as the box collider is.
    const MeshPtr piece = kit::model("tug rope", [](kit::Model& m) {
        m.cylinder(0.07f, kRopePiece, palette::sand, 0.02f)
            .turned(90, 0, 0)
            .at(0, 0, -kRopePiece / 2)
            .striped(palette::wood, 6);
    });
    // The 20 pieces have their centres from -14.25 to 14.25. Both lengths are exact in binary, so
    // the sum meets the end without a rounding error that could add a piece.
    for (float z = -kRopeLength / 2; z < kRopeLength / 2; z += kRopePiece) {
        Object& part = rope.addChild("Piece", {.at = {0, 0, z + kRopePiece / 2}});
        part.setLayer(kRopeLayer);
        kit::place(part, "Strand", piece);
        // As long as the piece itself, so neighbouring boxes meet end to end.
        part.add<BoxCollider>({.size = {0.14f, 0.14f, kRopePiece}});
        // Held still as built. Each piece has its own body, so it can move by itself once it is no
        // longer kinematic.
        part.add<Rigidbody>({.mass = 0.3f, .kinematic = true});
    }
    board.rope = rope;
}

void addPlace(Object& root) {
    kit::cloudscape(root, {.mood = kit::Mood::Sunset, .at = kMiddle, .reach = 30});
    // One pass for each cliff: -1 is the player's side and 1 the rivals'. The cliff's centre lies
    // 3 + 10 = 13 from the middle.
    for (const float side : {-1.0f, 1.0f}) {
        kit::floor(root, {.at = kMiddle + Vec3(0, 0, side * (kEdge + kCliffLength / 2)),
                          .size = {kCliffWidth, kCliffLength},
                          .pattern = kit::Pattern::Planks,
                          .colour = side < 0 ? Colour::hex(0x8fd27a) : Colour::hex(0xf2b880),
                          .thickness = kCliffDepth,
                          .solid = true});
        Object& props = kit::scenery(root);
        // The props stand more than 3 to the side of the rope, clear of the fighters, yet inside
        // the cliff's half width of 4.5.
        kit::prop(props, kit::props::flagPole, {.at = kMiddle + Vec3(3.4f, 0, side * (kEdge + 1.5f))});
        kit::prop(props, kit::props::hayBale, {.at = kMiddle + Vec3(-3.2f, 0, side * (kEdge + 6)), .yaw = 30});
        kit::prop(props, kit::props::tree, {.at = kMiddle + Vec3(3.5f, 0, side * (kEdge + 12))});
        kit::prop(props, kit::props::bush, {.at = kMiddle + Vec3(-3.4f, 0, side * (kEdge + 15))});
    }
    // The floor of the drop: what touches it is out.
    Object& pit = kit::floor(root, {.at = kMiddle - Vec3(0, kDrop, 0),
                                    .size = {kCliffWidth + 6, 2 * kEdge + 8},
                                    .pattern = kit::Pattern::Rings,
                                    .colour = Colour::hex(0x5fc9e8),
                                    .solid = true,
                                    .layer = kPitLayer});
    pit.name = "Pit";
    // The box is 18 high and centred 9 below the rope's ground level, so it fills the drop from
    // the cliff tops to the pit floor.
    Object& lose = root.addChild("Lose", {.at = kMiddle - Vec3(0, kDrop / 2, 0)});
    lose.tag = "Lose";
    // Its length of 2 * 3 - 0.4 = 5.6 ends 0.2 short of each cliff, which keeps the trigger off
    // the cliff faces.
    lose.add<BoxCollider>({.size = {kCliffWidth + 6, kDrop, 2 * kEdge - 0.4f}, .trigger = true});
}

void addBlade(TugWarBoard& board) {
    // Taking kBladeDown away here means that a blade at local kBladeDown is exactly at the rope's
    // middle, (6, 26.85, 0) in the world. It starts 6 above that, at y 32.85. If kBladeDown
    // changes, the holder moves with it and the blade still lands on the rope.
    Object& holder = board.object().addChild("BladeHolder", {.at = kMiddle + Vec3(0, kRopeHeight, 0) - kBladeDown});
    // Its point hangs down, its edge across the rope.
    Object& blade = holder.addChild("Blade", {.at = kBladeDown + Vec3(0, kBladeWait, 0), .turn = {90, 90, 0}});
    kit::prop(blade, kit::props::foamKnife, {.scale = 3, .castsShadow = false});
    board.blade = blade;
}

void addCamera(TugWarBoard& board) {
    // The rig stands at the rope's middle, so the eye's position is an offset from there: (-18,
    // 12, -17) is (-12, 38, -17) in the world.
    Object& rig = board.object().addChild("CamRig", {.at = kMiddle});
    // From the side of the player's team, so that the rope's line across the gap shows who is gaining.
    Object& eye = rig.addChild("Camera", {.at = {-18, 12, -17}, .turn = {27, 52, 0}});
    eye.tag = Camera::kMainTag;
    board.mainCamera = eye.add<Camera>({.fieldOfView = 55, .farClip = 300});
    board.watcher = eye;
}

/// How far the rope has gone: a knot between the rivals' end and the player's, each end a win.
void addGauge(ui::Box& panel, TugScreens& screens) {
    // The group is 240 wider than the track, which leaves room for the marks and the names at both
    // ends.
    constexpr float kLength = 720;
    auto& group = ui::box(panel, "Gauge", ui::top({0, -430}, {kLength + 240, 200}));
    ui::panel(group, ui::fill(), kit::style::kSmoke, {.radius = 40});
    kit::text(group, "PULL THE KNOT TO YOUR END TO WIN", ui::top({0, -36}, {kLength + 200, 50}), 38);
    auto& track = ui::box(group, "Track", ui::bottom({0, 60}, {kLength, 30}));
    ui::panel(track, ui::fill(), palette::white.withAlpha(0.35f), {.radius = ui::kRound});
    // The rivals' end is on the left and the player's on the right, as the two names below say.
    ui::panel(track, ui::left({0, 0}, {24, 70}), palette::coral, {.radius = 8});
    ui::panel(track, ui::right({0, 0}, {24, 70}), palette::grass, {.radius = 8});
    kit::text(group, "RIVALS", ui::bottomLeft({110, 100}, {200, 44}), 34);
    kit::text(group, "YOU", ui::bottomRight({-110, 100}, {200, 44}), 34);
    // Anchored at the track's centre, so an offset of 0 means that neither team is ahead.
    auto& knot = ui::box(track, "Knot", ui::centre({0, 0}, {56, 56}));
    ui::panel(knot, ui::fill(), palette::sun, {.radius = ui::kRound, .outline = 5, .outlineColour = palette::ink});
    screens.knot = knot;
    // The way from the centre to either end is 720 / 2 = 360. It comes from the same length as the
    // track, so the two cannot drift apart.
    screens.gaugeHalf = kLength / 2;
}

// Builds two sets of controls on one canvas: the ready screen with its start button, and the panel
// for play with the power bar, the clock and the gauge. TugScreens keeps references to the parts
// that change.
void addScreens(TugWarBoard& board) {
    auto& hud = ui::canvas(board, "Screens");
    auto& screens = hud.object().add<TugScreens>();
    auto& ready = ui::box(hud, "TapFaster");
    kit::plate(ready, "TAP WHEN THE MARKER IS IN THE GREEN", ui::bottom({0, 560}, {940, 120}), palette::violet);
    ui::Button& start = kit::button(ready, "start", "PULL!", ui::bottom({0, 330}, {520, 160}));
    // The press goes straight to the board, not through TugScreens.
    start.onClick.add(&board, &TugWarBoard::tapToStart);
    kit::pulse(start);
    screens.readyScreen = ready.object();

    auto& panel = ui::box(hud, "InGame");
    auto& tapping = ui::box(panel, "Tapping");
    screens.tapping = tapping.object();
    auto& track = ui::box(tapping, "PowerBar", ui::bottom({0, 300}, {460, 70}).pivoted({0.5f, 0.5f}));
    screens.powerBar = track;
    ui::panel(track, ui::fill(), palette::ink, {.radius = ui::kRound, .outline = 6, .outlineColour = palette::white});
    // The zones as the taps read them: a tenth of the bar in the middle pulls hard, a tenth either side weakly.
    ui::panel(track, ui::centre({0, 0}, {138, 58}), palette::sun, {.radius = 10});
    // Drawn after the wider strip, so it covers its middle. The bar is 460 wide: 46 is a tenth,
    // and 138 - 46 leaves 46 of the weak zone on either side. If the bar's width changes, both
    // strips must change with it.
    ui::panel(track, ui::centre({0, 0}, {46, 58}), palette::grass, {.radius = 10});
    screens.fill = ui::panel(track, ui::fill(), palette::white.withAlpha(0.25f), {.radius = ui::kRound});
    auto& point = ui::box(track, "Point", ui::centre({0, 0}, {14, 96}));
    ui::panel(point, ui::fill(), palette::coral, {.radius = 6, .outline = 4, .outlineColour = palette::white});
    screens.point = point;
    // The seconds with their colon and the fraction are separate labels, set 120 apart, so each
    // can be written without the other.
    screens.clock = kit::text(panel, "40:", ui::top({-50, -260}, {160, 110}), 96);
    screens.clockFraction = kit::text(panel, "00", ui::top({70, -260}, {140, 110}), 96);
    kit::hint(tapping, "TAP IN THE GREEN TO PULL!", {.place = ui::bottom({0, 520})});
    kit::text(tapping, "EACH TAP SENDS THE MARKER BACK TO THE START", ui::bottom({0, 210}, {1000, 50}), 36);
    screens.pullWord = kit::text(tapping, "", ui::bottom({0, 400}, {600, 90}), 76);
    addGauge(panel, screens);
    // Hidden at the start so that the ready screen stands alone; the reference below is the way to
    // show it again.
    panel.object().setActive(false);
    screens.inGamePanel = panel.object();
}

void build(Object& root) {
    // The fighters stand 0.32 from the rope's line with a capsule radius of 0.35, and the rope's
    // pieces touch end to end. Keeping these layers apart stops them from pushing each other once
    // they move freely.
    root.add<PhysicsSettings>({.apart = {{kRopeLayer, {kFighterLayer, kRopeLayer}}}});
    auto& board = root.add<TugWarBoard>();
    addSounds(board);
    addPlace(root);
    board.ropeHolder = root.addChild("ObjMove", {.at = kMiddle});
    board.playerGroup = root.addChild("PlayerGroup", {.at = kMiddle});
    board.rivalGroup = root.addChild("EnemyGroup", {.at = kMiddle});
    // Both teams get the same indices, so each fighter has a rival equally far from the middle.
    for (int i = 0; i < TugWarBoard::kTeam; ++i) {
        addFighter(*board.playerGroup, i, true);
        addFighter(*board.rivalGroup, i, false);
    }
    addRope(board);
    addBlade(board);
    addCamera(board);
    // Empty objects that mark places: z is 3 + 20 - 2 = 21 on the rivals' side, and x 5 lies just
    // past the cliff's half width of 4.5.
    for (const float x : {-5.0f, 5.0f}) {
        board.billboardPlaces.emplace_back(
            root.addChild("Billboard", {.at = kMiddle + Vec3(x, 0, kEdge + kCliffLength - 2)}));
    }
    addScreens(board);
}

/// Two teams leaning back on the rope over the drop.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {-7, 2.6f, -1}, .turn = {10, 80, 0}}).add<Camera>({.fieldOfView = 40});
    kit::cloudscape(root, {.mood = kit::Mood::Sunset});
    for (int i = 0; i < 6; ++i) {
        // The first three figures stand towards -z and the others towards +z, at 1.4, 2.4 and 3.4
        // from the middle. For i = 4 the remainder is 1, so z is 2.4.
        const float z = (i < 3 ? -1.0f : 1.0f) * (1.4f + static_cast<float>(i % 3));
        kit::Figure& figure = kit::figure(root, i == 0 ? kit::Look::player() : kit::Look::crowd(i),
                                          {.at = {0, 0, z}, .turn = {0, z < 0 ? 0.0f : 180.0f, 0}});
        // No board drives these figures, so the pull is given as their idle state.
        figure.addStates({{"Idle", clips::pull()}});
    }
    kit::place(root, "Rope", kit::model("tug cover rope", [](kit::Model& m) {
                   // The rope is 8 long and starts at -4, so it reaches past the last figures at
                   // 3.4 on both sides.
                   m.cylinder(0.07f, 8, palette::sand, 0.02f).turned(90, 0, 0).at(0, kRopeHeight, -4);
               }));
}

}  // namespace
}  // namespace funfair::tug_of_war

namespace funfair::minigames {

Minigame tug_of_war() {
    return {.id = 2,
            .title = "Tug of War",
            .build = tug_of_war::build,
            .cover = tug_of_war::buildCover,
            .storedKeys = tug_of_war::kStoredKeys};
}

}  // namespace funfair::minigames
