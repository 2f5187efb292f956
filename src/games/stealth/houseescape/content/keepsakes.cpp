#include <array>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "games/stealth/houseescape/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"

namespace funfair::houseescape {
namespace {

namespace props = kit::props;

constexpr int kKeyId = 1;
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
/// Keeps the glove that holds the key white in the dark of the house.
constexpr float kGloveGlow = 0.35f;
constexpr float kKeyLyingHeight = 0.06f;
constexpr float kKeyPickMargin = 0.15f;
constexpr float kKeyPickHeight = 0.2f;

/// Lying flat, its length along the floor, the drawn key is centred on the object, under its halo and sparkle; what the
/// dot finds is the key as drawn, ring and shaft, with a little room round it so that the dot need not be laid on it to
/// the pixel, and low, so that the floor a step beyond it is not taken for it.
void shapeKey(Object& object, Key& key) {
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
}

/// The light of the key's own that catches the eye from across a dark room: glints over it and a halo under it.
void lightKey(Object& object, Key& key) {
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
}

/// The plate that the key in the hand stands on, in the corner: the night's ink, edged in cream as the corner's badges
/// are, so that the key reads as a thing held, apart from the room drawn under it.
void holdOnAPlate(Object& object, Key& key) {
    const MaterialPtr flat = makeMaterial({.blend = Blend::Alpha, .unlit = true, .doubleSided = true});
    const MeshPtr rim = kit::model("Held key rim", [](kit::Model& m) {
        m.disc(Vec2(1), palette::cream.withAlpha(0.85f), palette::cream.withAlpha(0.85f)).sides(40);
    });
    const MeshPtr plate = kit::model("Held key plate", [](kit::Model& m) {
        m.disc(Vec2(0.93f), palette::ink.withAlpha(0.7f), palette::ink.withAlpha(0.55f)).sides(40);
    });
    key.heldPlate = object.addChild("HeldPlate");
    key.heldPlate->add<MeshRenderer>({.mesh = rim, .material = flat, .castsShadow = false});
    // A touch nearer the eye than its rim, so that it is drawn over it.
    key.heldPlate->addChild("Plate", {.at = {0, 0, -0.002f}})
        .add<MeshRenderer>({.mesh = plate, .material = flat, .castsShadow = false});
    key.heldPlate->setLayerOfTree(Layer(kHandLayer));
    key.heldPlate->setActive(false);
    // The player's own glove, white as every figure's is, on the player's coral sleeve that runs off the lower edge:
    // measured in the key's half height, the fist a little taller than the key, the sleeve going down and out.
    const MeshPtr hand = kit::model("Held key glove", [](kit::Model& m) {
        m.ball({1.05f, 0.95f, 0.8f}, palette::white).glowing(kGloveGlow);
        m.ball({0.42f, 0.36f, 0.36f}, palette::white).at(-0.7f, 0.45f, -0.35f).glowing(kGloveGlow);
        m.capsule({0.7f, -0.75f, 0.3f}, {2.6f, -4.5f, 0.9f}, 0.8f, palette::coral);
        m.cylinder(0.95f, 0.5f, palette::white).at(0.75f, -1.05f, 0.3f).turned(0, 0, 28).glowing(kGloveGlow);
    });
    key.heldHand = object.addChild("HeldHand");
    key.heldHand->add<MeshRenderer>({.mesh = hand, .castsShadow = false});
    key.heldHand->setLayerOfTree(Layer(kHandLayer));
    key.heldHand->setActive(false);
}

}  // namespace

Item& addKey(Object& parent) {
    Object& object = parent.addChild("Key");
    object.setLayer(kItemLayer);
    auto& key = object.add<Key>();
    key.id = kKeyId;
    key.displayName = "KEY";
    key.body = object.add<Rigidbody>({.mass = 0.2f});
    shapeKey(object, key);
    lightKey(object, key);
    // Small and lying across the lower right of the view, its ring to the middle, under the line that the marks of a
    // turn take across the floor and clear of the action's button to its right: stood upright there, it hid them. The
    // shape is made large to be seen on the floor, and the hand holds it smaller.
    key.heldAt = {0.4f, -0.29f, 0.6f};
    key.heldTurn = {0, 20, 90};
    key.heldScale = Vec3(0.18f);
    key.heldLayer = Layer(kHandLayer);
    holdOnAPlate(object, key);
    return key;
}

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
    // out and taller, each leaning a little away from the corner: a bunch of one knot hid all but the nearest. Only
    // the first two go along the wall that leads to the hall's door; the rest go along the other, away from it: fanned
    // out evenly, the fifth stood before that door, and one who went for it walked into a balloon filling the view.
    const Vec3 drum = cellFloor(Vec2(kDrumCell), map);
    const Vec3 corner = drum + Vec3(kDrumShift.x, 0, kDrumShift.y) * (kCell / 2) + Vec3(0.2f, 0, 0.2f);
    const std::array colours{palette::coral, palette::sun,  palette::sky,
                             palette::grass, palette::pink, palette::violet};
    constexpr std::array kAlongX{true, false, true, false, false, false};
    constexpr std::array kOut{0.55f, 0.55f, 0.8f, 0.97f, 1.39f, 1.81f};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float out = kOut[i];
        const bool isAlongX = kAlongX[i];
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

}  // namespace funfair::houseescape
