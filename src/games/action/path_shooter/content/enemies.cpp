/*
 * Builds the toys that charge the player, from one table of kinds. enemyTemplates wraps each entry
 * in a builder, which puts the Enemy, its collision shape, figure, loose pieces, health bar,
 * effects and scream together on a given root. addCoverEnemies uses the same table and figures for
 * a posed group without the fighting parts. The order of the table matters there, since places and
 * poses go by index.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui.h"
#include "games/action/path_shooter/content/parts.h"
#include "games/action/path_shooter/rocket.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"

namespace funfair::path_shooter {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
using kit::Model;

/// One kind of toy that charges the player.
struct Kind {
    std::string_view name;
    EnemyKind type;
    float speed;
    float hp;
    int gold;
    kit::Look look;
    /// A tin robot in place of a figure.
    bool isRobot = false;
    // Height and radius are given before kToyScale: buildEnemy makes the default 1.75 into 2.275
    // for the collision shape, the pieces and the bar.
    float height = 1.75f;
    float radius = 0.5f;
    std::string_view scream;
};

/// Those that walk step down to the floor, so that they may appear in the air with the fliers and drop in.
const Kind kKinds[] = {
    {"Teddy",
     EnemyKind::Ground,
     3.4f,
     50,
     3,
     {kit::Head::Bear, Colour::hex(0xc48a5a), kit::Outfit::Dungarees, kit::Hair::None, kit::Hat::None},
     false,
     1.75f,
     0.5f,
     "growl"},
    {"Chick",
     EnemyKind::Air,
     4,
     40,
     4,
     {kit::Head::Chick, palette::sun, kit::Outfit::None, kit::Hair::Tuft, kit::Hat::Propeller},
     false,
     1.75f,
     0.55f,
     "voice_bird"},
    {"Fox",
     EnemyKind::Ground,
     4.8f,
     45,
     4,
     {kit::Head::Fox, palette::orange, kit::Outfit::Sport, kit::Hair::None, kit::Hat::Cap},
     false,
     1.75f,
     0.5f,
     "laugh"},
    {"Robot", EnemyKind::Ground, 2.6f, 130, 8, {}, true, 2.3f, 0.75f, "clang"},
};

constexpr float kRobotScale = 0.55f;
/// Toys are built larger than a visitor, so that they read from where they appear, far across the fair.
constexpr float kToyScale = 1.3f;
// The last piece becomes the star only if its index isn't a multiple of 3, as 8 isn't; with 10
// pieces, index 9 would turn into stuffing and no star would appear.
constexpr int kPieces = 9;
constexpr float kRocketSpeed = 30;
constexpr float kBarWidth = 1.4f;
/// From farther than this, a bar shows no smaller than it does here.
constexpr float kBarKeepsSizeBeyond = 22;

MeshPtr stuffing() {
    return kit::model("toy stuffing", [](Model& m) {
        m.ball({0.16f, 0.12f, 0.14f}, palette::cream);
        m.ball(0.1f, palette::white).at(0.08f, 0.05f, 0.02f);
    });
}

MeshPtr chunk() {
    return kit::model("toy chunk", [](Model& m) { m.box({0.26f, 0.2f, 0.22f}, palette::white, 0.08f).dyed(); });
}

/// The loose pieces that the toy bursts into: stuffing, bits of its vinyl and a star.
Object& addPieces(Object& root, Colour colour, float height) {
    Object& pieces = root.addChild("Pieces");
    pieces.setLayer(kDebrisLayer);
    for (int i = 0; i < kPieces; ++i) {
        // Nine pieces stand 40 degrees apart on a ring of radius 0.3, and their heights step
        // through 0.25, 0.55 and 0.85 of the toy's height by i % 3.
        const float turn = 360.0f * static_cast<float>(i) / kPieces;
        const Vec3 at(0.3f * std::sin(glm::radians(turn)), height * (0.25f + 0.6f * static_cast<float>(i % 3) / 2),
                      0.3f * std::cos(glm::radians(turn)));
        Object& piece = pieces.addChild("Piece", {.at = at, .turn = {turn, turn * 2, 0}});
        piece.setLayer(kDebrisLayer);
        if (i % 3 == 0) {
            kit::place(piece, "Stuffing", stuffing());
        } else if (i == kPieces - 1) {
            kit::prop(piece, kit::props::star, {.scale = 0.35f, .castsShadow = false});
        } else {
            kit::place(piece, "Chunk", chunk(), {}, colour);
        }
        piece.add<SphereCollider>({.radius = 0.14f, .material = {.bounce = 0.4f}});
        piece.add<Rigidbody>({.mass = 0.3f, .angularDrag = 2});
    }
    // Off until the toy bursts, so the pieces neither show nor fall before then.
    pieces.setActive(false);
    return pieces;
}

/// A bar over its head, whose trailing part shows what the last shots took.
/// It is outlined and keeps its size from afar, so that it shows against the fair from as far as the toys appear.
ShrinkingBar& addBar(Object& root, float height) {
    const Vec2 size(200, 44);
    // The last argument turns canvas units into world units: 1.4 / 200 is 0.007, so the 44 units
    // of height come to about 0.31.
    auto& canvas = ui::worldCanvas(root, "Bar", {.at = {0, height + 0.55f, 0}}, size, kBarWidth / size.x);
    canvas.facesCamera = true;
    canvas.keepsSizeBeyond = kBarKeepsSizeBeyond;
    auto& track = ui::panel(canvas, ui::fill(), palette::ink,
                            {.radius = ui::kRound, .outline = 5, .outlineColour = palette::white});
    // Both strips share this place, 8 units in from each end of the track. The pivot at the left
    // end keeps that end still when a strip is narrowed.
    const ui::Place inside = ui::left({8, 0}, {184, 26}).pivoted({0, 0.5f});
    auto& bar = canvas.object().add<ShrinkingBar>();
    bar.trail = ui::panel(track, inside, palette::white, {.radius = ui::kRound}).object();
    bar.fill = ui::panel(track, inside, palette::coral, {.radius = ui::kRound, .shading = 0.25f}).object();
    return bar;
}

void buildRocket(Object& root) {
    root.name = "Rocket";
    auto& rocket = root.add<Rocket>();
    rocket.speed = kRocketSpeed;
    rocket.rocket = kit::prop(root, kit::props::rocket, {.scale = 0.35f, .castsShadow = false});
    rocket.rocket->setLocalEuler({90, 0, 0});
    rocket.explosionFx = kit::effect(root, effects::explosion, {.scale = 0.8f});
}

// Gives every kind a Run state and an Attack action, whichever clips fill them, because buildEnemy
// looks up Run by name without asking the kind. A robot returns early and never reads its look.
kit::Figure& addFigure(Object& body, const Kind& kind, float scale = 1) {
    if (kind.isRobot) {
        kit::Figure& robot = kit::boss(body, kit::Boss::Clank, {.scale = Vec3(kRobotScale * scale)});
        robot.addStates({{"Run", clips::walk()}});
        robot.addAction("Attack", clips::slam());
        return robot;
    }
    kit::Figure& figure = kit::figure(body, kind.look, {.scale = Vec3(scale)});
    if (kind.type == EnemyKind::Air) {
        figure.addStates({{"Run", clips::fall()}});
        kit::prop(figure.crown(), kit::props::balloons, {.at = {0, 0.1f, 0}, .scale = 0.55f, .castsShadow = false});
    } else {
        figure.addStates({{"Run", clips::run()}});
    }
    figure.addAction("Attack", clips::punch());
    return figure;
}

void buildEnemy(Object& root, const Kind& kind) {
    root.name = std::string(kind.name);
    // Bullet reads the tag and the Enemy component from the object it strikes, so both belong on
    // this root together with the collision shape.
    root.tag = "Enemy";
    root.setLayer(kEnemyLayer);
    auto& enemy = root.add<Enemy>();
    enemy.kind = kind.type;
    enemy.speed = kind.speed;
    enemy.hp = kind.hp;
    enemy.gold = kind.gold;
    const float height = kind.height * kToyScale;
    root.add<CharacterController>({.radius = kind.radius * kToyScale, .height = height});

    Object& body = root.addChild("Body");
    auto& handle = body.add<EnemyBody>();
    kit::Figure& figure = addFigure(body, kind, kToyScale);
    figure.animator().state("Run").during("IsRun");
    handle.root = figure.object();
    // The pieces hang from the root and not from the body, so hiding the body leaves them in view.
    // A robot's look is left empty, so its colour is given here.
    handle.fractureRoot = addPieces(root, kind.isRobot ? palette::blue : kind.look.colour, height);
    enemy.body = handle;

    const Vec3 middle(0, height / 2, 0);
    enemy.healthBar = addBar(root, height);
    enemy.explosionFx = kit::effect(root, effects::stars, {.at = middle, .scale = 1.4f});
    enemy.spawnFx = kit::effect(root, effects::smoke, {.at = middle});
    enemy.scream = kit::sound(root, kind.scream);
    // Only the fliers get a holder and a template for rockets; for the rest both stay unset.
    if (kind.type == EnemyKind::Air) {
        enemy.rocketHolder = root.addChild("RocketHolder", {.at = {0, height * 0.6f, 0.5f}});
        enemy.rocketTemplate = buildRocket;
    }
}

}  // namespace

std::vector<EnemyTemplate> enemyTemplates() {
    std::vector<EnemyTemplate> all;
    // Capturing kind by reference outlives the loop because it refers into kKinds, which lasts as
    // long as the program.
    for (const Kind& kind : kKinds) all.push_back({kind.type, [&kind](Object& root) { buildEnemy(root, kind); }});
    return all;
}

void addCoverEnemies(Object& parent) {
    // One place for each entry of kKinds, by index: a fifth kind needs a fifth place, or the loop
    // reads past the array.
    const Vec3 places[] = {{-1.6f, 0, 2.5f}, {2.6f, 2.4f, 5.5f}, {1, 0, 4}, {-4.6f, 0, 6.5f}};
    for (int i = 0; i < std::ssize(kKinds); ++i) {
        Object& body =
            parent.addChild("Toy", {.at = places[i], .turn = {0, 180 - places[i].x * 5, 0}, .scale = Vec3(1.4f)});
        kit::Figure& figure = addFigure(body, kKinds[i]);
        figure.blinks = false;
        // Index 1 is the Chick, which hangs at height 2.4 and so gets the falling clip in place of
        // a pose.
        figure.addStates({{"Idle", i == 1 ? clips::fall() : clips::pose(i)}});
    }
}

}  // namespace funfair::path_shooter
