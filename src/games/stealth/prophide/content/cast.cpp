/*
 * Registers, under resource paths, the functions that build the boss, the allies, the player's
 * skins and the items to hide among. Each builder receives a root object, hangs a figure or prop
 * from it, adds the controller and fills that controller's fields with the animator, agent,
 * effects and marks it works with. Animation states are known by name, and the boss's clips call
 * back into `BossEvents` at set moments. The same tables feed both the templates and the accessors
 * at the end, so an entry's place in its table decides its number in the path.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/text/emoji.h"
#include "games/stealth/prophide/ally_controller.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/resource_paths.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/places/props.h"

namespace funfair::prophide {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
namespace props = kit::props;
using enum ZoneState;

/// Zone kinds, the same in every map.
constexpr ZoneState kWater = Zone1, kBooks = Zone2, kToys = Zone3, kBed = Zone4, kKitchen = Zone5, kGarden = Zone6;

/// Items are about as big as a figure crouching, so that a toy can pass for one.
constexpr float kItemSize = 1.5f;
constexpr float kBossScale = 0.85f;
constexpr float kBossSpeed = 7;
constexpr float kAllySpeed = 5;

/// Heights, on the boss, of what it reaches for: low, middle and high.
constexpr float kReachHeights[] = {0.3f, 1.2f, 2.4f};

const Material kHiddenLook{.colour = Colour::hex(0xe8e2ff), .gloss = 0.55f};

// The tutorial's first two items belong in the water, where its guide line leads.
const std::vector<ItemKind> kTutorialItems{
    {&props::duck, kWater, palette::sun},         {&props::swimRing, kWater, palette::coral},
    {&props::books, kBooks, palette::violet},     {&props::ball, kToys, palette::blue},
    {&props::block, kToys, palette::leaf},        {&props::teddy, kBed, palette::orange},
    {&props::cushion, kBed, palette::pink},       {&props::cupcake, kKitchen, palette::white},
    {&props::lollipop, kKitchen, palette::coral},
};

// Order counts: an entry's index plus one is its number in the template path, so the third entry,
// the books, is built for "ItemMap/Map1/Item3". Moving entries changes which toy a path gives.
const std::vector<ItemKind> kMap1Items{
    {&props::boat, kWater, palette::coral},       {&props::duck, kWater, palette::sun},
    {&props::books, kBooks, palette::leaf},       {&props::drum, kToys, palette::coral},
    {&props::train, kToys, palette::violet},      {&props::teddy, kBed, palette::sky},
    {&props::cupcake, kKitchen, palette::pink},   {&props::flowers, kGarden, palette::pink},
    {&props::toadstool, kGarden, palette::coral},
};

// Skin numbers start at 1, so skin 3 is entry 2, the cat. The first entry has an empty look
// because `buildPlayerSkin` takes skin 1 from `kit::Look::player()`; only its emoji is used from
// here. New skins go at the end to keep the existing numbers.
const std::vector<Skin> kSkins{
    {{}, "🐰"},
    {{.head = kit::Head::Bear, .colour = palette::orange, .outfit = kit::Outfit::Dungarees}, "🐻"},
    {{.head = kit::Head::Cat, .colour = palette::violet, .outfit = kit::Outfit::Tutu}, "🐱"},
    {{.head = kit::Head::Frog, .colour = palette::leaf, .outfit = kit::Outfit::Sailor}, "🐸"},
    {{.head = kit::Head::Panda, .colour = palette::white, .outfit = kit::Outfit::Hero}, "🐼"},
    {{.head = kit::Head::Fox, .colour = palette::orange, .outfit = kit::Outfit::Clown}, "🦊"},
    {{.head = kit::Head::Pig, .colour = palette::pink, .outfit = kit::Outfit::Astronaut}, "🐷"},
};

void addItem(Object& root, const ItemKind& kind) {
    const Vec3 size = kit::propBounds(*kind.prop).size();
    // The longest side sets the scale and the proportions stay: a prop of 3 by 1 by 2 is scaled by
    // 1.5 / 3 = 0.5 and becomes 1.5 by 0.5 by 1. A prop must have some size, or this divides by
    // zero.
    const float scale = kItemSize / std::max({size.x, size.y, size.z});
    Object& model = kit::prop(root, *kind.prop, {.scale = scale, .colour = kind.colour});
    auto& item = root.add<ItemController>();
    item.zoneState = kind.zone;
    item.meshRenderer = model.getInChildren<MeshRenderer>();
    auto& dance = root.add<Animator>();
    dance.addState("Still", Clip("Still", 1));
    // The hop ends at the height it began and the spin makes one full turn, so the loop repeats
    // without a visible jump.
    dance.addState("Action", Clip("Action", 0.8f, Repeat::Loop)
                                 .move("", {{0, Vec3(0)}, {0.5f, {0, 0.6f, 0}}, {1, Vec3(0)}})
                                 .turn("", {{0, Vec3(0)}, {1, {0, 360, 0}}}));
    item.animator = dance;
}

// Shared by the allies and the player's skins, so that code can play the same state names on
// either. A state renamed here must be renamed wherever it is played.
void addFigureStates(kit::Figure& figure) {
    figure.movesBy("speed");
    figure.addStates({{"Falling", clips::fall()},
                      {"Victory", clips::cheer()},
                      {"Pose1", clips::pose(0)},
                      {"Pose2", clips::pose(1)},
                      {"Pose3", clips::pose(2)},
                      {"Pose4", clips::pose(3)}});
    figure.animator().addState("Jump", clips::jump()).during("jump");
}

void buildAlly(Object& root, int number) {
    root.name = "Ally";
    auto& ally = root.add<AllyController>();
    kit::Figure& figure = kit::figure(root, kit::Look::crowd(number));
    addFigureStates(figure);
    ally.animator = figure.animator();
    ally.agent = root.add<NavAgent>({.speed = kAllySpeed, .radius = 0.45f});
    // A trigger reports overlaps without pushing bodies apart. It reaches from 0.1 to 1.1 above
    // the root, clear of the floor the ally stands on.
    root.add<SphereCollider>({.radius = 0.5f, .centre = {0, 0.6f, 0}, .trigger = true});
    ally.smokeEffect = kit::effect(root, effects::smoke, {.at = {0, 0.8f, 0}, .scale = 1.3f});
    ally.trail = kit::effect(root, effects::dustTrail);
    ally.hiddenLook = kHiddenLook;
}

/// Skin 1 is the player's own look from the shop.
void buildPlayerSkin(Object& root, int number) {
    // `number` must lie between 1 and the size of `kSkins`, as nothing checks the index; the loop
    // in `addCast` keeps to that range.
    const kit::Look look = number == 1 ? kit::Look::player() : kSkins[number - 1].look;
    kit::Figure& figure = kit::figure(root, look);
    root.add<kit::PlayersToy>(look);
    addFigureStates(figure);
}

/// Dashes that glow, along z from 0 to 1, for the boss to stretch from its eyes to the body it checks.
Ref<Object> addSight(Object& root, std::string name, Colour colour) {
    constexpr int kSightDashes = 20;
    Object& line = root.addChild(name);
    // The line is one unit long, so a z scale of 6 makes it span six units. Each of the 20 cells
    // is 0.05 long, with a dash of 0.0275 and 0.0225 left bare; stretching keeps that proportion
    // while the dashes lengthen.
    kit::place(line, "Dashes", kit::model(name, [colour](kit::Model& m) {
                   m.block({0.24f, 0.24f, 0.55f / kSightDashes}, colour, 0)
                       .at(0, 0, 0.5f / kSightDashes)
                       .repeated(kSightDashes, {.at = {0, 0, 1.0f / kSightDashes}})
                       .glowing();
               }));
    line.setActive(false);
    return &line;
}

// The controller and agent go on the root, which moves about the level, while `BossEvents` goes on
// the figure's object and refers back to the controller, so that marks in the clips can reach it.
void buildBoss(Object& root) {
    root.name = "Boss";
    auto& boss = root.add<BossController>();
    kit::Figure& figure = kit::boss(root, kit::Boss::Chomper, {.scale = Vec3(kBossScale)});
    auto& events = figure.object().add<BossEvents>();
    events.bossController = boss;
    boss.animator = figure.animator();
    boss.agent = root.add<NavAgent>({.speed = kBossSpeed, .turnSpeed = 360, .radius = 1.1f});

    figure.movesBy("speed", "Idle", clips::walk());
    // Singing and laughing go on the upper layer, so that they play over the walk instead of
    // replacing it.
    figure.animator().addState("Sing", clips::sing()).onUpperLayer();
    figure.animator().addState("ActionSmile", clips::laugh()).onUpperLayer();
    const SharedClip attacks[] = {clips::slam(), clips::bite(), clips::punch()};
    // One index ties together a reach height, a clip and a state: index 0 gives the mark at 0.3,
    // the slam and "Attack1". `attacks` therefore needs an entry for each height, and
    // `heightMarks` must keep this order.
    for (int i = 0; i < std::ssize(kReachHeights); ++i) {
        boss.heightMarks.push_back(root.addChild("Reach", {.at = {0, kReachHeights[i], 1.5f}}));
        // In each attack `attack` is called at 0.45 and `destroyEnemy` at 0.8, so the second can
        // rely on the first having come before it.
        figure.animator()
            .addState(fmt::format("Attack{}", i + 1), attacks[i])
            .lasting(1.4f)
            .at(0.45f, {&events, &BossEvents::attack})
            .at(0.8f, {&events, &BossEvents::destroyEnemy})
            .thenReturn();
    }
    // The same bite as "Attack2", but shorter and with other callbacks: `destroyPlayer`, then
    // `playAudio` just after.
    figure.animator()
        .addState("NuotPlayer", clips::bite())
        .lasting(1.2f)
        .at(0.5f, {&events, &BossEvents::destroyPlayer})
        .at(0.55f, {&events, &BossEvents::playAudio})
        .thenReturn();
    // Hung from the hand, so what is held follows the arm through each clip; the drop point below
    // hangs from the root and so ignores the arm.
    boss.holdPoint = figure.hand().addChild("Held");
    boss.dropPoint = root.addChild("Throw", {.at = {-9, 0, 5}});
    boss.throwEffect = kit::effect(root, effects::hit, {.scale = 2});
    boss.grabEffect = kit::effect(root, effects::smoke, {.scale = 1.6f});
    boss.stageCameraAt = {0, 0, 0};
    boss.stageCameraEnd = {0, -1, -3};
    // The controller gets a plain function and needs to know nothing of the figure; without a
    // figure the call does nothing.
    boss.turnHeadTo = [head = Ref<kit::Figure>(&figure)](Ref<Object> body) {
        if (head) head->watching = body;
    };
    // Between its eyes, a little down and out from the top of its head.
    boss.eyes = figure.crown().addChild("Eyes", {.at = {0, -0.45f, 0.5f}});
    // The colour is fixed when the model is built, hence two lines to switch between rather than
    // one recoloured.
    boss.foundSight = addSight(root, "Found sight", palette::coral);
    boss.passedSight = addSight(root, "Passed sight", palette::leaf);
}

}  // namespace

const std::vector<ItemKind>& tutorialItems() {
    return kTutorialItems;
}

// Each map has the same items, so the number is ignored and the templates of different maps differ
// only in their paths.
const std::vector<ItemKind>& mapItems(int /*number*/) {
    return kMap1Items;
}

const std::vector<Skin>& skins() {
    return kSkins;
}

// Uses the same prop and colour as `addItem`, so the picture matches the toy in the level.
Sprite itemIcon(const ItemKind& item) {
    return kit::propIcon(*item.prop, item.colour);
}

// Has to run before any of these paths is asked for. The lambdas capture their numbers by value,
// so each template keeps its own after the loop has moved on.
void addCast() {
    resources::addTemplate(paths::boss(1), buildBoss);
    for (int n = 1; n <= LevelController::kAllyModels; ++n) {
        resources::addTemplate(paths::enemy(n), [n](Object& root) { buildAlly(root, n); });
    }
    for (int n = 1; n <= std::ssize(kSkins); ++n) {
        resources::addTemplate(paths::player(n), [n](Object& root) { buildPlayerSkin(root, n); });
    }
    for (int id = 0; id < std::ssize(kTutorialItems); ++id) {
        // The path is a lookup key, so its spelling must match the loading code letter for letter.
        resources::addTemplate(fmt::format("ItemMap/MapTuttorial/Item{}", id + 1),
                               [id](Object& root) { addItem(root, kTutorialItems[id]); });
    }
    for (int map = 1; map <= GameManager::kMaps; ++map) {
        for (int id = 0; id < std::ssize(mapItems(map)); ++id) {
            resources::addTemplate(fmt::format("ItemMap/Map{}/Item{}", map, id + 1),
                                   [map, id](Object& root) { addItem(root, mapItems(map)[id]); });
        }
    }
}

}  // namespace funfair::prophide
