/*
 * Builds one template for each kind of walking enemy, and posed figures of the same kinds without
 * the enemy parts. A template's root carries the enemy and its walking capsule; under it, Body
 * holds the figure, the ragdoll and the handle, while Pieces holds the hidden debris. The parts
 * are then linked, so that the enemy reaches its handle and ragdoll, and the handle its trunk, box
 * and pieces. The limbs' colliders learn their handle only later, from
 * PortalAnimatorHandle::initialize.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/action/portal_defence/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"
#include "shell/content/ragdoll.h"

namespace funfair::portal_defence {
namespace {

namespace clips = kit::clips;
using kit::Model;

/// One kind of toy that walks at the player.
struct Kind {
    std::string_view name;
    kit::Look look;
    float speed;
};

const Kind kKinds[] = {
    {"Teddy", {kit::Head::Bear, Colour::hex(0xc48a5a), kit::Outfit::Dungarees, kit::Hair::None, kit::Hat::None}, 1.0f},
    {"Frog", {kit::Head::Frog, palette::grass, kit::Outfit::Sport, kit::Hair::None, kit::Hat::Cap}, 1.25f},
};

/// Half the side of the box that a portal's cube must meet. Any larger, and a wall portal catches again the toy it
/// has just thrown out.
constexpr float kBoxHalf = 0.5f;
constexpr float kCapsuleRadius = 0.4f;
constexpr float kCapsuleHeight = 1.6f;
constexpr int kPieces = 8;

MeshPtr chunk() {
    return kit::model("portal toy chunk", [](Model& m) { m.box({0.24f, 0.2f, 0.2f}, palette::white, 0.08f).dyed(); });
}

Object& addPieces(Object& root, Colour colour) {
    Object& pieces = root.addChild("Pieces");
    pieces.setLayer(kDebrisLayer);
    // Eight pieces stand 45 degrees apart on a ring of radius 0.3, at heights that cycle through
    // 0.3, 0.7 and 1.1. Piece 7, the star, lands at 315 degrees and height 0.7.
    for (int i = 0; i < kPieces; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / kPieces;
        const Vec3 at(0.3f * std::sin(glm::radians(turn)), 0.3f + 0.4f * static_cast<float>(i % 3),
                      0.3f * std::cos(glm::radians(turn)));
        Object& piece = pieces.addChild("Piece", {.at = at, .turn = {turn, turn * 2, 0}});
        piece.setLayer(kDebrisLayer);
        if (i == kPieces - 1) {
            kit::prop(piece, kit::props::star, {.scale = 0.35f, .castsShadow = false});
        } else {
            kit::place(piece, "Chunk", chunk(), {}, colour);
        }
        // The radius just exceeds half the chunk's longest side, 0.12.
        piece.add<SphereCollider>({.radius = 0.13f, .material = {.bounce = 0.4f}});
        piece.add<Rigidbody>({.mass = 0.3f, .angularDrag = 2});
    }
    // Hidden until breakApart shows them.
    pieces.setActive(false);
    return pieces;
}

void buildEnemy(Object& root, const Kind& kind) {
    root.name = std::string(kind.name);
    root.tag = "Enemy";
    root.setLayer(kEnemyLayer);
    auto& enemy = root.add<PortalEnemy>();
    enemy.speed = kind.speed;
    root.add<CharacterController>({.radius = kCapsuleRadius, .height = kCapsuleHeight});

    Object& body = root.addChild("Body");
    auto& handle = body.add<PortalAnimatorHandle>();
    kit::Figure& figure = kit::figure(body, kind.look);
    figure.addStates({{"Run", clips::walk()}});
    figure.animator().state("Run").during("IsRun");
    figure.addAction("Attack", clips::bite());
    Ragdoll& ragdoll = shell::addRagdoll(figure);
    figure.object().setLayerOfTree(kLimbLayer);
    // Without a handle these ignore every contact, so they do nothing until initialize has run.
    for (const auto& limb : ragdoll.bodies) limb->object().add<PortalDamageCollider>();

    Object& trunk = ragdoll.bodies.front()->object();
    // PortalAnimatorHandle::initialize looks for the limbs from this object's parent down, so the
    // trunk must not hang below a parent that leaves some of them out.
    handle.root = trunk;
    auto& box = trunk.addChild("BoundingBox").add<BoxCollider>({.size = Vec3(kBoxHalf * 2), .trigger = true});
    box.setEnabled(false);
    handle.boundingBox = box;
    // Under the root rather than Body, because breakApart switches Body off and would hide the
    // pieces with it.
    handle.fractureRoot = addPieces(root, kind.look.colour);
    enemy.animatorHandle = handle;
    enemy.ragdoll = ragdoll;
    enemy.spawnEffect = kit::effect(root, kit::effects::smoke, {.at = {0, 0.8f, 0}});
    enemy.warning =
        kit::worldText(root, "!", {.at = {0, 2.3f, 0}, .size = 1.1f, .colour = palette::coral, .onTop = true}).object();
    enemy.warning->setActive(false);
}

}  // namespace

std::vector<Template> enemyPrefabs() {
    std::vector<Template> all;
    // The captured reference is to an element of kKinds, which lives as long as the program, so a
    // template may run long after this loop.
    for (const Kind& kind : kKinds) all.emplace_back([&kind](Object& root) { buildEnemy(root, kind); });
    return all;
}

void addCoverEnemies(Object& parent) {
    const Vec3 places[] = {{-1.2f, 0, 2.5f}, {1.4f, 0, 3.5f}};
    // Each kind needs its own entry in places. The first, at x -1.2, is turned 189.6 degrees and
    // takes pose 2; the second, at 1.4, is turned 168.8 and takes pose 3.
    for (int i = 0; i < std::ssize(kKinds); ++i) {
        kit::Figure& figure =
            kit::figure(parent, kKinds[i].look, {.at = places[i], .turn = {0, 180 - places[i].x * 8, 0}});
        figure.blinks = false;
        figure.addStates({{"Idle", clips::pose(i + 2)}});
    }
}

}  // namespace funfair::portal_defence
