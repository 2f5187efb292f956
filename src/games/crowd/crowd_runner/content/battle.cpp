/*
 * Builds the battle's fighters, grade by grade, along with their looks, weapons and card pictures.
 * Each container pairs a type and level with its numbers and a template, and a fighter comes into
 * being only when that template runs on an object. The template makes the figure, passes it to
 * dressFighter for the animator handle, weapon, states and health bar, and then sets the numbers
 * for its grade. gradeLook and gradeStats are shared by templates, container entries and pictures,
 * so a change there reaches all of them.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/battle/air_support.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/battle/fighter_weapons.h"
#include "games/crowd/crowd_runner/battle/long_hand.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "kit/effects/effect.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/floor.h"
#include "kit/places/props.h"
#include "kit/places/spans.h"
#include "kit/widgets/text.h"

namespace funfair::crowd_runner {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;
using kit::Head;
using kit::Outfit;

// The containers and the locked cards both run up to this grade, and the crown goes to the top
// two.
constexpr int kGrades = 12;
constexpr int kLongArmsFrom = 7;
constexpr int kSupportGrades = 5;
/// How much stronger each grade is than the one below.
constexpr float kGradeGrowth = 1.45f;
constexpr float kGradeScale = 0.05f;

/// A grade's numbers and what it wears.
struct Kind {
    ChessType type;
    CharacterStats first;
    kit::Look look;
};

// Health and current health start equal, so a new fighter is unhurt; gradeStats keeps them equal
// after scaling.
constexpr CharacterStats kMeleeFirst{
    .health = 120, .currentHealth = 120, .damage = 22, .attackSpeed = 1, .attackRange = 2.2f};
constexpr CharacterStats kRangedFirst{
    .health = 70, .currentHealth = 70, .damage = 16, .attackSpeed = 1.3f, .attackRange = 12};

/// The player's side is bright; the other side is red and white, since it hurts.
constexpr Colour kAllyMelee = palette::sky;
constexpr Colour kAllyRanged = palette::sun;
constexpr Colour kEnemyMelee = Colour::hex(0xff8a8a);
constexpr Colour kEnemyRanged = Colour::hex(0xf4eee8);

// Growth compounds from level 1, which returns the first numbers unchanged. Melee level 3
// multiplies by 1.45 twice, about 2.10, giving 252 health and 46 damage after rounding. Attack
// speed and range are the same at every grade.
CharacterStats gradeStats(const CharacterStats& first, int level) {
    const float growth = std::pow(kGradeGrowth, static_cast<float>(level - 1));
    CharacterStats stats = first;
    stats.health = std::round(first.health * growth);
    stats.currentHealth = stats.health;
    stats.damage = std::round(first.damage * growth);
    return stats;
}

kit::Look gradeLook(ChessType type, int level, bool enemy) {
    constexpr Head kMeleeHeads[] = {Head::Bear, Head::Dog, Head::Fox, Head::Panda};
    constexpr Head kRangedHeads[] = {Head::Cat, Head::Rabbit, Head::Chick, Head::Frog};
    constexpr Outfit kOutfits[] = {Outfit::None, Outfit::Sport, Outfit::Hero, Outfit::Guard};
    // Whole-number division gives levels 1 to 3 tier 0, 4 to 6 tier 1, 7 to 9 tier 2 and 10
    // upwards tier 3. The cap keeps the index inside the four-entry tables, and levels are
    // expected to start at 1.
    const int tier = std::min((level - 1) / 3, 3);
    const bool melee = type == ChessType::Melee;
    kit::Look look{.head = melee ? kMeleeHeads[tier] : kRangedHeads[tier],
                   .colour = enemy ? (melee ? kEnemyMelee : kEnemyRanged) : (melee ? kAllyMelee : kAllyRanged),
                   .outfit = enemy ? Outfit::Clown : kOutfits[tier]};
    // Levels 11 and 12 wear the crown, on either side.
    if (level >= kGrades - 1) look.hat = kit::Hat::Crown;
    return look;
}

MeshPtr barMesh() {
    return kit::model("crowd_runner/bar", [](kit::Model& m) { m.box({1, 0.12f, 0.04f}, palette::white); });
}

MeshPtr ballMesh() {
    return kit::model("crowd_runner/foam_ball", [](kit::Model& m) { m.ball(0.22f, palette::coral); });
}

void addBar(Object& parent, AICharacter& fighter, Colour fill) {
    Object& bar = parent.addChild("Bar", {.at = {0, 2.3f, 0}});
    auto& sprite = bar.add<SpriteBar>();
    bar.addChild("Back").add<MeshRenderer>({.mesh = barMesh(), .tint = palette::ink, .castsShadow = false});
    // The fill uses the same mesh as the back, so it sits slightly off it to keep the two faces
    // out of one plane.
    sprite.fillbar = bar.addChild("Fill", {.at = {0, 0, -0.01f}});
    sprite.fillbar->add<MeshRenderer>({.mesh = barMesh(), .tint = fill, .castsShadow = false});
    sprite.barTilt = bar.addChild("Tilt");
    fighter.spriteBar = sprite;
    // The bar is built complete but hidden, and has to be switched on before it can be seen.
    bar.setActive(false);
}

/// A slash: a quick spray of stars where the blow lands.
void buildSlash(Object& root) {
    kit::addEffect(root, effects::hit, {.scale = 0.8f, .colour = palette::sun, .playOnEnable = true});
}

void buildBall(Object& root) {
    root.name = "FoamBall";
    auto& ball = root.add<battle::MagicBall>();
    ball.display = root.addChild("Display");
    ball.display->add<MeshRenderer>({.mesh = ballMesh(), .castsShadow = false});
    ball.impact = root.addChild("Impact");
    kit::effect(*ball.impact, effects::stars, {.scale = 0.6f, .playOnEnable = true});
    // The stars play on enabling, so the impact object stays off until the ball needs it.
    ball.impact->setActive(false);
}

const PoolKind& burstKind() {
    // A single kind, made on the first call, serves every fighter that dressFighter equips.
    static const PoolKind kind{pools::kFx, "FighterBurst",
                               [](Object& root) { kit::addEffect(root, effects::stars, {.colour = palette::pink}); }};
    return kind;
}

MeshPtr armMesh() {
    return kit::model("crowd_runner/long_arm", [](kit::Model& m) {
        // The box is one unit long and raised by half, so its base lies at the origin. Scaling
        // along y therefore stretches the arm away from the shoulder instead of in both
        // directions.
        m.box({0.2f, 1, 0.2f}, Colour::hex(0xff8a8a), 0.08f).at(0, 0.5f, 0);
        m.ball(0.2f, palette::white).at(0, 1, 0);
    });
}

/// Arms that reach out from the shoulders, hidden until they strike; each stretches along its own y.
void addArms(kit::Figure& figure, battle::LongHand& body) {
    for (const float side : {-0.42f, 0.42f}) {
        // The quarter turn about x lays the arm's y axis along the figure's forward direction, so
        // stretching it reaches to the front.
        Object& arm = figure.object().addChild("Arm", {.at = {side, 1, 0.2f}, .turn = {90, 0, 0}});
        arm.add<MeshRenderer>({.mesh = armMesh(), .castsShadow = false});
        arm.setActive(false);
        body.hand.emplace_back(arm);
    }
    body.activeSound = "eff_be_hit3";
    figure.animator().addState("Attack", kit::clips::slam()).onUpperLayer().thenReturn();
}

/// The weapon that a fighter of this kind strikes with, on its hand.
battle::Weapon& addWeapon(Object& root, kit::Figure& figure, ChessType type) {
    if (type == ChessType::Melee) {
        kit::prop(figure.hand(), kit::props::foamSword, {.scale = 0.7f, .castsShadow = false});
        auto& sword = root.addChild("Weapon").add<battle::Melee>();
        // The reach comes from the first grade for every level, which agrees with gradeStats
        // leaving attackRange alone.
        sword.attackRange = kMeleeFirst.attackRange;
        // These names must match the states that dressFighter adds to the animator. The moves, the
        // effects and the spawn points below are each listed in pairs.
        sword.moveSets = {{.animationName = "Strike1", .activeSound = "eff_be_hit1"},
                          {.animationName = "Strike2", .activeSound = "eff_be_hit0"}};
        sword.fxSkills = {buildSlash, buildSlash};
        sword.tfSpawns = {root.addChild("SlashLeft", {.at = {-0.3f, 1.1f, 0.9f}}),
                          root.addChild("SlashRight", {.at = {0.3f, 1.1f, 0.9f}})};
        return sword;
    }
    kit::prop(figure.hand(), kit::props::corkGun, {.scale = 0.8f, .castsShadow = false});
    auto& gun = root.addChild("Weapon").add<battle::Range>();
    gun.attackRange = kRangedFirst.attackRange;
    // The gun holds the function that builds a ball, not a ball, so nothing is created here.
    gun.projectile = buildBall;
    gun.spawnPosition = root.addChild("Muzzle", {.at = {0.3f, 1.2f, 0.8f}});
    gun.moveSets = {{.animationName = "Shoot", .activeSound = "Shoot2", .impactSound = "eff_be_hit2"}};
    return gun;
}

}  // namespace

// Equips an object that already has its fighter component and figure. It leaves the numbers of the
// first grade behind, so a caller that wants another grade must set the stats after this call.
void dressFighter(Object& root, AICharacter& fighter, kit::Figure& figure, ChessType type, Colour barColour,
                  bool longArms) {
    fighter.chessType = type;
    Animator& animator = figure.animator();
    // Both branches are seen as AIAnimator, since LongHand derives from it. The cast on the next
    // line is valid because it depends on the same longArms flag.
    auto& handle = longArms ? figure.object().add<battle::LongHand>() : figure.object().add<AIAnimator>();
    if (longArms) addArms(figure, static_cast<battle::LongHand&>(handle));
    handle.animator = animator;
    fighter.animatorHandle = handle;
    battle::Weapon& weapon = addWeapon(root, figure, type);
    handle.currentWeapon = weapon;
    // The skill fires from the clip's "impact" event and not when the clip starts, so the blow
    // falls in time with the movement. The callback is bound to the handle chosen above,
    // long-armed or not.
    const Callback<> strike{&handle, &AIAnimator::triggerSkill};
    // All the strike states are added whatever the type; the weapon's move names decide which of
    // them are played.
    animator.addState("Strike1", clips::slash()).onUpperLayer().on("impact", strike).thenReturn();
    animator.addState("Strike2", clips::punch(1)).onUpperLayer().on("impact", strike).thenReturn();
    animator.addState("Shoot", clips::shoot()).onUpperLayer().on("impact", strike).thenReturn();
    animator.addState("Victory", clips::cheer()).onUpperLayer();
    // Floating is tied to the "IsFloating" flag, whereas the strikes return by themselves when
    // done.
    animator.addState("Floating", clips::fall()).onUpperLayer().during("IsFloating");
    fighter.deadFx = burstKind();
    Object& core = root.addChild("Core");
    fighter.core = core.add<Core>();
    core.add<Movement>();
    // The agent is added switched off, so it does not steer the fighter until something enables
    // it.
    root.add<NavAgent>(NavAgent::Options{.speed = 5, .acceleration = 30, .radius = 0.45f}).setEnabled(false);
    addBar(root, fighter, barColour);
    fighter.stats = type == ChessType::Melee ? kMeleeFirst : kRangedFirst;
}

namespace {

// Side and the enemy flag must agree: Side picks the component, and the flag picks the name,
// colours, outfit and long arms. The two templates in container pass them as matching pairs.
template <class Side>
void buildFighter(Object& root, ChessType type, int level, bool enemy) {
    root.name = enemy ? "Enemy" : "Fighter";
    auto& fighter = root.add<Side>();
    fighter.level = level;
    const kit::Look look = gradeLook(type, level, enemy);
    // Each grade adds a twentieth to the size, so level 1 is 1.0 and level 12 is 1.55.
    kit::Figure& figure = kit::figure(root, look, {.scale = Vec3(1 + kGradeScale * static_cast<float>(level - 1))});
    figure.renderer().finest = Detail::Far;
    figure.movesBy("MoveAmount", "Locomotion");
    // The strongest enemies who fight close reach out with long arms.
    dressFighter(root, fighter, figure, type, enemy ? palette::coral : palette::grass,
                 enemy && type == ChessType::Melee && level >= kLongArmsFrom);
    // This has to follow dressFighter, which has just written the first grade's numbers.
    fighter.stats = gradeStats(type == ChessType::Melee ? kMeleeFirst : kRangedFirst, level);
    // The test is made at compile time, so the enemy version is built without touching
    // mergeEffects.
    if constexpr (std::is_same_v<Side, AllyCharacter>) {
        fighter.mergeEffects = {
            &kit::effect(root, effects::twinkle, {.at = {0, 0.2f, 0}, .colour = palette::sun}),
            &kit::effect(root, effects::sparkle, {.at = {0, 1, 0}}),
            &kit::effect(root, effects::levelUp, {.at = {0, 0.1f, 0}}),
        };
    }
}

ChessContainerSO container(bool enemy) {
    ChessContainerSO made;
    for (const ChessType type : {ChessType::Melee, ChessType::Ranger}) {
        for (int level = 1; level <= kGrades; ++level) {
            // The entry carries the same numbers that its template will give the fighter, so they
            // can be read without building one.
            const CharacterStats stats = gradeStats(type == ChessType::Melee ? kMeleeFirst : kRangedFirst, level);
            // Type and level are captured by value because the template runs long after these
            // loops have ended.
            Template build =
                enemy
                    ? Template([type, level](Object& root) { buildFighter<EnemyCharacter>(root, type, level, true); })
                    : Template([type, level](Object& root) { buildFighter<AllyCharacter>(root, type, level, false); });
            // The order is melee 1 to 12 and then ranged 1 to 12, 24 entries in all.
            made.container.push_back({level, type, std::move(build), stats});
        }
    }
    return made;
}

/// The support fighters that the plane brings: big, in a hero's cape.
ChessContainerSO supportContainer() {
    ChessContainerSO made;
    for (int level = 1; level <= kSupportGrades; ++level) {
        // Support levels 1 to 5 fight with the numbers of grades 4, 6, 8, 10 and 12, though the
        // entry and the fighter keep the support level. Level 1 thus has 366 health, from 120
        // times 1.45 cubed.
        const int grade = 2 + 2 * level;
        made.container.push_back({level, ChessType::Melee,
                                  [level, grade](Object& root) {
                                      root.name = "Support";
                                      auto& fighter = root.add<AllyCharacter>();
                                      fighter.level = level;
                                      kit::Figure& figure = kit::figure(
                                          root,
                                          {.head = Head::Elephant, .colour = palette::violet, .outfit = Outfit::Hero},
                                          {.scale = Vec3(1.3f)});
                                      figure.movesBy("MoveAmount", "Locomotion");
                                      dressFighter(root, fighter, figure, ChessType::Melee, palette::grass);
                                      fighter.stats = gradeStats(kMeleeFirst, grade);
                                  },
                                  gradeStats(kMeleeFirst, grade)});
    }
    return made;
}

}  // namespace

const ChessContainerSO& allyFighters() {
    // The container is made on the first call and the same object is returned afterwards, so the
    // reference stays valid while the program runs.
    static const ChessContainerSO made = container(false);
    return made;
}

const ChessContainerSO& enemyFighters() {
    static const ChessContainerSO made = container(true);
    return made;
}

const ChessContainerSO& supportFighters() {
    static const ChessContainerSO made = supportContainer();
    return made;
}

kit::Look fighterLook(ChessType type, int level) {
    return gradeLook(type, level, false);
}

std::string cardPicture(ChessType type, int level, bool locked) {
    // The level is padded to two digits: melee level 3, locked, gives
    // "crowd_runner/CardAtlas/Melee03_Locked". addBattleResources registers its pictures under
    // these same names, so both sides must keep to this function.
    return fmt::format("crowd_runner/CardAtlas/{}{:02}{}", type == ChessType::Ranger ? "Ranger" : "Melee", level,
                       locked ? "_Locked" : "");
}

std::string supportPicture(int level) {
    return fmt::format("crowd_runner/CardAtlas/Support{:02}", level);
}

void addBattleResources() {
    // The look and scale are copied into the inner function, so it does not depend on the caller's
    // variables, which change with each pass of the loops below.
    const auto portrait = [](kit::Look look, float scale) {
        return Texture::portrait(256, 256, [look, scale](Object& root) {
            // The camera stands on the negative z side, so a turn of 180 would face it squarely;
            // 195 shows the figure at a slight angle. Blinking is off so that the picture cannot
            // catch closed eyes.
            kit::figure(root, look, {.turn = {0, 195, 0}, .scale = Vec3(scale)}).blinks = false;
            // Height and view size both grow with the scale, so a larger figure fills the picture
            // to the same extent. The clear background leaves only the figure visible.
            root.addChild("Camera", {.at = {0, 1.2f * scale, -5}, .turn = {8, 0, 0}})
                .add<Camera>({.orthographic = true,
                              .orthographicSize = 1.05f * scale,
                              .backdrop = Backdrop::Colour,
                              .background = colours::clear});
        });
    };
    for (const ChessType type : {ChessType::Melee, ChessType::Ranger}) {
        for (int level = 1; level <= kGrades; ++level) {
            // The shop's cards are the unlocked pictures; a locked card shows a shadow of the fighter.
            kit::Look look = gradeLook(type, level, false);
            // The head is kept from the grade's look, so the dark shape still hints at which
            // fighter is locked.
            look.colour = palette::ink;
            look.outfit = Outfit::None;
            look.hat = kit::Hat::None;
            sprites::add(cardPicture(type, level, true), portrait(look, 1));
        }
    }
    for (int level = 1; level <= kSupportGrades; ++level) {
        // This look repeats the one in supportContainer, and the two must be changed together for
        // the card to match the fighter. Scale 1 is enough although the fighter is built at 1.3,
        // since the framing follows the scale.
        sprites::add(supportPicture(level),
                     portrait({.head = Head::Elephant, .colour = palette::violet, .outfit = Outfit::Hero}, 1));
    }
}

}  // namespace funfair::crowd_runner
