#include "engine/physics/collider.h"
#include "games/crowd/crowd_runner/tower/content/parts.h"
#include "games/crowd/crowd_runner/tower/hero.h"
#include "games/crowd/crowd_runner/tower/room_objects.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/widgets/text.h"

namespace funfair::crowd_runner::tower {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;

/// Figures are a third of their usual size, to fit a room.
constexpr float kHeroScale = 0.36f;
constexpr float kGuardianScale = 0.16f;

/// The states that the rules ask for. The stance between fights clears "IsInteracting" as it is entered, since
/// nothing else does after an attack or a hit.
void addFightingStates(kit::Figure& figure, CharacterAnimator& character) {
    figure.movesBy("MoveAmount").setsOnEnter("IsInteracting", false);
    figure.addAction("Attack", clips::slash()).on("impact", {&character, &CharacterAnimator::triggerSkill});
    figure.addAction("Impact", clips::hit());
    figure.addAction("Cheer", clips::cheer());
    figure.addStates({{"Death", clips::death()}, {"Victory", clips::dance(1)}});
}

struct HeroLook {
    kit::Look look;
    const kit::Prop& weapon;
    float weaponScale;
};

}  // namespace

std::vector<Template> heroModels() {
    const std::vector<HeroLook> looks = {
        {{.head = kit::Head::Rabbit, .colour = palette::coral}, kit::props::foamKnife, 1},
        {{.head = kit::Head::Rabbit, .colour = palette::coral, .outfit = kit::Outfit::Hero}, kit::props::foamSword, 1},
        {{.head = kit::Head::Rabbit, .colour = palette::coral, .outfit = kit::Outfit::Hero, .hat = kit::Hat::Crown},
         kit::props::foamSword,
         1.3f},
    };
    std::vector<Template> models;
    for (const HeroLook& hero : looks) {
        models.emplace_back([hero](Object& root) {
            auto& character = root.add<CharacterAnimator>();
            kit::Figure& figure = kit::figure(root, hero.look, {.scale = Vec3(kHeroScale)});
            figure.blinks = false;
            addFightingStates(figure, character);
            kit::prop(figure.hand(), hero.weapon, {.scale = hero.weaponScale});
            character.hitFx = kit::effect(root, effects::stars, {.at = {0, 0.35f, 0}, .scale = 0.35f});
        });
    }
    return models;
}

void addGuardian(Object& room, int number) {
    Object& object = room.addChild("Guardian");
    auto& guardian = object.add<TowerGuardian>();
    guardian.healthPoint = number;
    guardian.rootHolder = object.addChild("Holder");
    Object& model = guardian.rootHolder->addChild("Model");
    auto& character = model.add<CharacterAnimator>();
    kit::Figure& figure = kit::boss(model, kit::Boss::Plume, {.scale = Vec3(kGuardianScale)});
    figure.blinks = false;
    addFightingStates(figure, character);
    kit::prop(figure.hand(), kit::props::foamSword, {.scale = 2.2f});
    character.hitFx = kit::effect(model, effects::stars, {.at = {0, 0.35f, 0}, .scale = 0.35f});
    guardian.characterAnimator = character;
    guardian.healthPointText = kit::worldText(
        object, "", {.at = {0, 0.7f, -0.15f}, .size = 0.27f, .colour = palette::coral, .facesCamera = false});
}

Hero& addHero(Object& parent) {
    Object& object = parent.addChild("Hero", {.at = {0, 0, -1}});
    auto& hero = object.add<Hero>();
    Object& grip = object.addChild("Grip", {.at = {0, 0.3f, 0}});
    grip.setLayer(kHeroLayer);
    // A finger's width around the figure and up over its number, which a finger pressed a little off the hero still
    // lands in; a press beside it in the room is beyond.
    grip.add<BoxCollider>(BoxCollider::Options{.size = {0.95f, 1.25f, 0.5f}, .centre = {0, 0.32f, 0}});
    hero.holder = object.addChild("Holder");
    hero.levelCharacters = heroModels();
    hero.levelUpFx = kit::effect(object, effects::levelUp, {.at = {0, 0.1f, 0}, .scale = 0.5f});
    hero.healthPointText = kit::worldText(
        object, "0", {.at = {0, 0.82f, -0.2f}, .size = 0.34f, .colour = palette::white, .facesCamera = false});
    return hero;
}

}  // namespace funfair::crowd_runner::tower
