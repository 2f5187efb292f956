#include "engine/render/mesh_renderer.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/figure8_movement.h"
#include "kit/effects/bits.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/stance.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/sound/sound.h"
#include "kit/widgets/text.h"

namespace funfair::redlight {
namespace {

using kit::Model;

constexpr float kDollScale = 6.6f;
constexpr float kStageHeight = 1.2f;
constexpr float kTowerHeight = 4;
constexpr int kCorksPerGun = 4;

/// The puffs that a cork leaves on its way. A cork crosses half the field in a tenth of a second, so the kit's trail,
/// made for slower shots, would leave a hundred puffs behind each; fewer and larger ones draw the same line.
kit::Effect::Layers describeCorkTrail(Colour colour) {
    return {{.mesh = kit::bits::puff(),
             .ratePerDistance = 1.5f,
             .loop = true,
             .speed = 0.3f,
             .life = 0.25f,
             .size = {0.26f, 0.36f},
             .colours = {colour},
             .sizeOverLife = kit::bits::kDwindle}};
}

const kit::Effect kCorkTrail{"Cork trail", palette::white, describeCorkTrail};

/// Leans in with a hand shading its eyes, and searches the field from side to side.
SharedClip stare() {
    const kit::Stance peering{.body = {7, 8, 0},
                              .head = {2, 12, -5},
                              .right = {125, 35, 1.35f, 20},
                              .left = {-10, 50},
                              .eyes = kit::Eyes::Cross};
    kit::Stance other = peering;
    other.body.y = -8;
    other.head = {2, -12, 5};
    return kit::perform("stare", 2, Repeat::Loop, {{0, peering}, {0.5f, other}});
}

/// Spins round with its arms flung out.
SharedClip whirl() {
    const kit::Stance crouched = kit::Stance{.stretch = 0.88f, .right = {20, 30}}.even();
    const kit::Stance flung =
        kit::Stance{.stretch = 1.1f, .right = {0, 100, 1.3f}, .eyes = kit::Eyes::Wide, .mouth = 1}.even();
    const kit::Stance landed = kit::Stance{.body = {7, 0, 0}, .right = {10, 55}, .eyes = kit::Eyes::Cross}.even();
    return kit::perform("whirl", 0.9f, Repeat::Once, {{0, {}}, {0.12f, crouched}, {0.45f, flung}, {1, landed}});
}

void describeStage(Model& m) {
    m.cylinder(5.6f, kStageHeight - 0.2f, palette::coral).striped(palette::white, 20);
    m.cylinder(5.9f, 0.3f, palette::sun, 0.12f).at(0, kStageHeight - 0.3f, 0);
}

void describeTower(Model& m) {
    m.cylinder(1.1f, kTowerHeight - 1, palette::coral).striped(palette::white, 10);
    m.cylinder(1.45f, 0.4f, palette::sun, 0.15f).at(0, kTowerHeight - 1.1f, 0);
}

/// It points along +z.
void describeBarrel(Model& m) {
    m.ball(0.9f, palette::blue);
    m.cone(0.8f, 2, palette::blue, 0.58f).turned(90, 0, 0);
    m.torus(0.6f, 0.2f, palette::sun).turned(90, 0, 0).at(0, 0, 2);
    m.cone(0.42f, 0.6f, kit::parts::kTimber, 0.52f).turned(90, 0, 0).at(0, 0, 1.9f);
}

Gun& addGun(Object& parent, Vec3 at) {
    Object& object = parent.addChild("Gun", {.at = at + axis::up * kTowerHeight});
    Object& barrel = kit::place(object, "Barrel", kit::model("race barrel", describeBarrel));
    barrel.lookAt({0, 0, kStartZ / 3});

    auto& gun = object.add<Gun>();
    gun.source = kit::sound(object, "cork");
    gun.muzzle = kit::effect(barrel, kit::effects::muzzlePuff, {.at = {0, 0, 2.5f}, .scale = 4});
    // A red glow in the muzzle's mouth while the gun is ready, lit by nothing, so that it reads by night as by day.
    Object& glow =
        kit::place(barrel, "Glow", kit::model("race gun glow", [](Model& m) { m.ball(0.75f, palette::coral); }),
                   {.at = {0, 0, 2.1f}});
    Material& glowPaint = glow.get<MeshRenderer>()->ownMaterial();
    glowPaint.unlit = true;
    glowPaint.fogged = false;
    glow.setActive(false);
    gun.glow = glow;
    for (int i = 0; i < kCorksPerGun; ++i) {
        Object& shot = object.addChild("Shot");
        kit::prop(shot, kit::props::cork, {.scale = 2.5f, .castsShadow = false});
        gun.bullet.emplace_back(kit::addEffect(shot, kCorkTrail));
        shot.setActive(false);
    }
    return gun;
}

/// Two lanterns beside the doll and rows of lamps let into the field, all in the colour of the light. The lanterns
/// stand close to the doll, so that their posts keep off the billboards beyond as the camera comes near.
MaterialPtr addLights(Object& parent) {
    constexpr int kRows = 5;
    constexpr int kLampsInRow = 13;
    constexpr float kRowLength = 2 * kFieldHalfWidth + 1.4f;
    constexpr float kLampSpacing = kRowLength / kLampsInRow;
    const Pose nextRow{.at = {0, 0, (kFinishZ - 1.6f - kStartZ) / (kRows - 1)}};
    const Vec3 lantern(6, 10.4f, kDollZ + 1);

    const MeshPtr fittings = kit::model("race lamp fittings", [&](Model& m) {
        m.group([&](Model& post) {
             kit::parts::candyPole(post, 0.25f, lantern.y, palette::violet).at(0, -lantern.y, 0.3f);
             post.cylinder(1.9f, 0.7f, palette::ink, 0.2f).turned(90, 0, 0);
             post.torus(1.85f, 0.25f, palette::sun).turned(90, 0, 0);
             // The glint glows, so that it reads as a glint, white, under any sky rather than as a shaded blob.
             post.ball({0.45f, 0.28f, 0.1f}, palette::white).turned(0, 0, -35).at(0.55f, 0.7f, -0.6f).glowing();
         })
            .at(lantern)
            .mirrored();
        m.block({kRowLength, 0.02f, 1.1f}, palette::cream, 0).at(0, 0, kStartZ).repeated(kRows, nextRow);
    });
    const MeshPtr lamps = kit::model("race lamps", [&](Model& m) {
        m.ball({1.5f, 1.5f, 0.7f}, palette::white.darker(0.45f)).at(lantern).shadedTo(palette::white).mirrored();
        m.group([&](Model& row) {
             row.block({kLampSpacing - 0.5f, 0.05f, 0.6f}, palette::white.darker(0.15f), 0)
                 .at((kLampSpacing - kRowLength) / 2, 0, kStartZ)
                 .repeated(kLampsInRow, {.at = {kLampSpacing, 0, 0}});
         }).repeated(kRows, nextRow);
    });
    // The rules set pure red and green, which a little white turns into toy colours.
    const MaterialPtr light = makeMaterial({.colour = colours::green, .unlit = true, .flash = 0.1f, .fogged = false});
    parent.addChild("LampFittings").add<MeshRenderer>({.mesh = fittings, .castsShadow = false});
    parent.addChild("Lamps").add<MeshRenderer>({.mesh = lamps, .material = light, .castsShadow = false});
    return light;
}

}  // namespace

Doll& addDoll(Object& parent, Vec3 at) {
    Object& object = kit::place(parent, "Doll", kit::model("race stage", describeStage), {.at = at});
    auto& doll = object.add<Doll>();
    // It greets the runners face to face, and turns away when the race starts.
    doll.range = object.addChild("Range", {.at = {0, kStageHeight, 0}, .turn = {0, 180, 0}});

    const kit::Look look{kit::Head::Bear, palette::violet, kit::Outfit::Tutu, kit::Hair::None, kit::Hat::Crown};
    kit::Figure& figure = kit::figure(*doll.range, look, {.scale = Vec3(kDollScale)});
    figure.blinks = false;
    figure.renderer().ownMaterial().fogged = false;
    doll.body = figure.object();
    doll.eyes = figure.object().addChild("Eyes", {.at = figure.anatomy().head.centre});
    doll.animator = figure.animator();
    doll.animator->addState("Empty", kit::clips::wave()).onUpperLayer();
    doll.animator->addState("RotateForward", kit::clips::sing()).onUpperLayer();
    doll.animator->addState("RotateBehind", whirl()).onUpperLayer();
    doll.animator->addState("IdleOpen", stare()).onUpperLayer();

    doll.source = object.add<AudioSource>();
    doll.audioClips = {kit::audioClip("song_slow"), kit::audioClip("song_medium"), kit::audioClip("song_fast")};
    return doll;
}

void addField(GameManager& game, LevelManager& level) {
    Object& field = level.object().addChild("Field");
    level.doll = addDoll(field, {0, 0, kDollZ});
    level.line = addLights(field);
    Object& still = kit::scenery(field);
    // The chequered band begins at the line itself, so that a runner is across the moment its feet reach the band:
    // begun further on, the runner seen from behind and above stood over the band, its body drawn up across it, and was
    // not yet across, as if the finish lay past the band.
    constexpr float kBandZ = kFinishZ + kit::kFinishLineWidth / 2;
    kit::finishLine(still, {-kFieldHalfWidth - 0.7f, 0, kBandZ}, {kFieldHalfWidth + 0.7f, 0, kBandZ});
    // The band's name painted large on the ground just beyond it, to be read from behind the runners over the band:
    // the chequered band alone was not read as the finish. Just before it stands the last row of lamps.
    for (const float side : {-1.0f, 1.0f}) {
        Object& word = kit::worldText(still, "FINISH",
                                      {.at = {side * 6, 0.03f, kBandZ + kit::kFinishLineWidth / 2 + 1.2f},
                                       .size = 2,
                                       .facesCamera = false,
                                       .turn = {-90, 0, 0}})
                           .object();
        // Laid flat, its tops would point back at the camera; turned over, they point on towards the doll.
        word.setLocalScale(word.localScale() * Vec3(1, -1, 1));
    }

    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec3& at : {Vec3(side * 9.5f, 0, kDollZ - 3), Vec3(side * 14.5f, 0, kDollZ - 6)}) {
            kit::place(still, "Tower", kit::model("race tower", describeTower), {.at = at});
            level.gun.emplace_back(addGun(field, at));
            level.gunSources.emplace_back(kit::sound(field, "squeak", {.volume = 0.6f, .pitch = 1 + at.x / 80}));
        }
        game.billboardPlaces.emplace_back(
            field.addChild("Billboard", {.at = {side * 14.8f, 0, kDollZ + 4}, .scale = Vec3(2.6f)}));

        Object& balloons = kit::prop(field, kit::props::balloons,
                                     {.at = {side * 5, 3, kDollZ + 5}, .scale = 2.2f, .castsShadow = false});
        balloons.add<Figure8Movement>().speed = 1 + side / 4;
    }
}

}  // namespace funfair::redlight
