#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/parts.h"
#include "games/stealth/houseescape/keys.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/way_marks.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"
#include "shell/util/clear_sight.h"
#include "shell/util/eye_standoff.h"

namespace funfair::houseescape {
namespace {

namespace effects = kit::effects;

constexpr float kStalkerScale = 0.5f;
constexpr float kStalkerBodyRadius = 0.3f;
/// The cloud that it comes and goes in: a grey of the night, not a white that glares in the dark of the house.
constexpr Colour kPuff = Colour::hex(0xb8aed2);
/// Short of the grab's reach.
constexpr float kStalkerStandOff = 0.8f;
/// From the eye to the box round its model, which stands well out round its body: turned from, it is gone this far
/// within, and goes over as far again beyond.
constexpr float kStalkerGoneWithin = 0.8f;
/// Of speed a second: the chase's full speed within a second.
constexpr float kStalkerAcceleration = 3;
/// Nearer the eye than this a door's leaf fades: an open one beside the eye in its doorway, which filled a third of
/// the view. Before a shut door the eye stays more than a unit off.
constexpr float kLeafClearance = 1.0f;

PlayerManager& addPlayer(Object& root) {
    Object& body = root.addChild("Player");
    body.setLayer(kPlayerLayer);
    auto& player = body.add<PlayerManager>();
    player.controller = body.add<CharacterController>({.radius = 0.35f, .height = 1.7f});
    Object& pivot = body.addChild("Pivot", {.at = {0, kEyeHeight, 0}});
    player.yawPivot = pivot;
    // Before a wall the eye draws back, and beside one it stands off, so that the wall does not fill the view however
    // it is seen.
    Object& back = pivot.addChild("Back");
    auto& standoff = back.add<EyeStandoff>();
    standoff.keep = 2.2f;
    standoff.reach = 1.8f;
    // Beside a wardrobe, a fridge or the side of a doorway, the eye keeps far enough off that what is beside it shows
    // with the room round it, not as half the screen of one flat colour, as it did at a step off.
    standoff.sideKeep = 1.4f;
    // Drawn back or stood off, the eye glides there at about a walk's pace: turned to a chair or walked round a sofa,
    // it sprang up to a couple of metres in a moment, and the player seemed shoved or carried off.
    standoff.speed = 2.5f;
    // An open door's leaf stops no walker, and so is a trigger; nor does it hold the eye back, which kept off it as off
    // a shut one and so stood well behind the body walking through the doorway beside it, in the room left, as if the
    // door had caught them. Beside the eye the leaf goes whole. Nor do the wider reaches round a frame's posts, which
    // are only for the dot.
    standoff.filter = QueryFilter(~LayerMask{Layer(kPlayerLayer), Layer(kItemLayer), Layer(kStalkerLayer)}).solidOnly();
    Object& eye = back.addChild("Camera");
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = 62, .nearClip = 0.05f, .cullingMask = ~LayerMask(Layer(kHandLayer))});
    // What is in the hand is drawn after the world, over it with the depths cleared, from where the eye stands and as
    // it sees: held below the eye, it was cut by a wall or a door the eye came near, and looked bent or broken.
    player.handCamera = eye.addChild("Hand").add<Camera>({.fieldOfView = 62,
                                                          .nearClip = 0.05f,
                                                          .farClip = 5,
                                                          .depth = 1,
                                                          .cullingMask = LayerMask(Layer(kHandLayer)),
                                                          .backdrop = Backdrop::None});
    eye.add<ClearSight>().nearReach = kLeafClearance;
    player.eyeCamera = eye;
    player.reachLayers = LayerMask{Layer(), Layer(kDoorLayer), Layer(kExitLayer), Layer(kItemLayer)};
    player.footsteps = kit::audioClips({{"Step1", "step"}, {"Step2", "step"}});
    player.caughtScream = kit::audioClip("scream");
    player.bumpSound = kit::audioClip("bonk");
    return player;
}

Stalker& addStalker(Object& root) {
    Object& body = root.addChild("Stalker");
    auto& agent = body.add<Stalker>();
    // It comes up to the player, not into them: within its reach of a grab it stands, rather than put its head
    // through the eye of one who faces away.
    // It gathers speed over a second from where it comes, rather than spring at full speed out of its cloud: come
    // up a few steps off, it is seen coming before it is at the player.
    agent.pathAgent = body.add<NavAgent>({.speed = Stalker::kChaseSpeed,
                                          .acceleration = kStalkerAcceleration,
                                          .stoppingDistance = kStalkerStandOff,
                                          .radius = 0.4f});
    // Solid however near it comes: it is what the player must see, never a ghost at arm's reach; and a body that
    // the player walks into and stops at, rather than through.
    Object& solid = body.addChild("Body");
    solid.setLayer(kStalkerLayer);
    // Upright sides, which the player's step does not climb as it would a capsule's rounded foot.
    solid.add<BoxCollider>({.size = {2 * kStalkerBodyRadius, 1.8f, 2 * kStalkerBodyRadius}, .centre = {0, 0.9f, 0}});
    Object& model = body.addChild("Model");
    kit::Figure& figure = kit::boss(model, kStalkerKind, {.scale = Vec3(kStalkerScale)}, kStalkerGlow);
    figure.renderer().tint = kStalkerFur;
    figure.movesBy("speed", "Idle", kit::clips::run());
    figure.animator().setFloat("speed", 1);
    figure.blinks = false;
    // Faced, it is drawn whole however near it comes, lit and with its face to the player; only turned from does it
    // go as it nears the eye (see `StalkerModel::showNear`).
    auto& seeThrough = model.add<SeeThrough>();
    seeThrough.hiding = SeeThrough::Hiding::Never;
    seeThrough.fadedAlpha = 1;
    seeThrough.nearReach = kStalkerGoneWithin;
    seeThrough.solidBeyond = kStalkerGoneWithin;
    auto& animator = body.add<StalkerModel>();
    animator.model = model;
    animator.solidBody = solid;
    animator.nearFade = seeThrough;
    animator.head = figure.crown();
    animator.restingAim = body.addChild("Ahead", {.at = {0, 1.6f, 4}});
    animator.aim = body.addChild("Aim", {.at = {0, 1.6f, 4}});
    figure.watching = animator.aim;
    agent.stalkerModel = animator;
    agent.rayOrigin = body.addChild("Sensor", {.at = {0, 1, 0}});
    agent.reachLayers = LayerMask{Layer(kDoorLayer), Layer(kExitLayer)};
    agent.sightLayers = LayerMask{Layer(), Layer(kDoorLayer), Layer(kExitLayer)};
    agent.appearEffect = kit::effect(body, effects::smokeCloud, {.at = {0, 1, 0}, .colour = kPuff});
    auto& chase = body.addChild("Chase").add<AudioPlayer>();
    chase.playOnAwake = false;
    chase.isLoop = true;
    chase.audioClip = kit::audioClip("music_chase");
    agent.chaseAudio = chase;
    // A growl out of the cloud it comes in, where it stands: what comes is heard as a beast, and from where.
    auto& cloud = body.addChild("Cloud").add<AudioPlayer>();
    cloud.playOnAwake = false;
    agent.cloudAudio = cloud;
    agent.comingSound = kit::audioClip("growl");
    return agent;
}

/// Marks of the way, chevrons of a faint moonlit blue on the floor: seen in the dark of the house, and of another hue
/// than the key's gold and the lamps' warm pools.
WayTrail& addWayTrail(Object& root) {
    auto& trail = root.addChild("Way").add<WayTrail>();
    // Edged in ink, so that they still read across a lamp's pool on the kitchen's pale tiles, where their light
    // added to the floor's showed no more.
    trail.marks =
        kit::wayMarks(trail.object(), {.colour = palette::sky.withAlpha(0.8f), .rim = palette::ink.withAlpha(0.55f)});
    return trail;
}

AudioManager& addAudio(Object& root) {
    auto& audio = root.add<AudioManager>();
    audio.musicSource = root.addChild("Music").add<AudioSource>();
    audio.soundSource = root.addChild("Sounds").add<AudioSource>();
    return audio;
}

void build(Object& root) {
    auto& game = root.add<GameManager>();
    game.audioManager = addAudio(root);
    game.backgroundMusic = kit::audioClip("music_houseescape");
    game.startBell = kit::audioClip("voice_bell");
    PlayerManager& player = addPlayer(root);
    game.playerManager = player;
    Stalker& agent = addStalker(root);
    game.agent = agent;
    game.houseScene = addHouse(root, game, agent.patrolPoints);
    WayTrail& trail = addWayTrail(root);
    game.uiManager = addScreens(game, player, trail);
}

/// The stalker at the locked door of the house, at night.
void buildCover(Object& root) {
    buildHouseBackdrop(root);
    root.addChild("Camera", {.at = {0, 2.2f, -20}, .turn = {6, 0, 0}}).add<Camera>({.fieldOfView = 50});
    kit::Figure& figure = kit::boss(
        root, kStalkerKind, {.at = {2, 0, -13}, .turn = {0, 200, 0}, .scale = Vec3(kStalkerScale)}, kStalkerGlow);
    figure.renderer().tint = kStalkerFur;
    figure.addStates({{"Idle", kit::clips::roar()}});
}

}  // namespace
}  // namespace funfair::houseescape

namespace funfair::minigames {

Minigame houseescape() {
    return {.id = 18,
            .title = "House Escape",
            .build = houseescape::build,
            .cover = houseescape::buildCover,
            .storedKeys = houseescape::kStoredKeys};
}

}  // namespace funfair::minigames
