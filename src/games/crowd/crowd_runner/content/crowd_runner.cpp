/*
 * Puts the whole game together and hands it to the shell as one Minigame. `build` makes the
 * managers, level, camera, crowd, enemy pools, screens and tower mode under one root and wires
 * them to each other, largely through GameManager, so the order of its steps follows who needs
 * whom. `addResources` registers the pieces that are later asked for by path, and goes by the same
 * mapPlans() and kNormalRoads as the path lists in `build`. `buildCover` is a separate small scene
 * of posed figures without the game's logic.
 */
#include "engine/physics/physics_settings.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/combat_feedback.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/crowd_movement.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/tower/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "kit/widgets/text.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::crowd_runner {
namespace {

// Stands behind three of the four music names in addAudio, so a change here changes those three
// together.
constexpr const char* kMusic = "music_crowd";

// Nests rig, pivot and camera, so that the rig can travel while the pitch stays on the pivot. The
// controller comes back with `mainCamera` set, which the level, the crowd's counter and the damage
// numbers take from it.
CameraController& addCamera(Object& parent) {
    Object& rig = parent.addChild("CameraRig", {.at = {0.5f, 10, -10}});
    auto& controller = rig.add<CameraController>();
    controller.pivot = rig.addChild("Pivot", {.turn = {45, 0, 0}});
    // Ahead of the crowd, so that the gates it runs towards show in time, and near enough that its toys read as toys.
    controller.backwardOffset = {0, 14, -20};
    controller.backwardTilt = 40;
    Object& eye = controller.pivot->addChild("Camera");
    // The tag marks this camera as the main one for code that looks it up by tag.
    eye.tag = Camera::kMainTag;
    controller.mainCamera = eye.add<Camera>({.fieldOfView = 56, .farClip = 400});
    return controller;
}

// Builds the crowd with an empty holder for its members and the counter that shows their number.
// The camera must exist already, since the counter takes its object as a target.
CrowdController& addCrowd(Object& parent, Camera& camera) {
    Object& object = parent.addChild("Crowd");
    auto& crowd = object.add<CrowdController>();
    object.add<CrowdMovement>();
    crowd.holder = object.addChild("Holder");
    crowd.allyObject = runnerKinds();
    // The path must equal the one addGun registers in cast.cpp, which is kGunPath followed by the
    // gun's name. Both weapon fields start with the same gun.
    crowd.defaultWeapon = crowd.fiveRunnersWeapon = fmt::format("{}CrossBow", kGunPath);

    // The counter hangs beside the crowd under the same parent, not below it, so it doesn't
    // inherit the crowd's transform; the controller reaches it through `displayAmount`.
    Object& count = parent.addChild("Count");
    auto& display = count.add<CrowdDisplayAmount>();
    display.countText = kit::worldText(count, "0", {.size = 1.2f, .colour = palette::white, .facesCamera = false});
    display.targetCamera = camera.object();
    crowd.displayAmount = display;
    return crowd;
}

// Music and effects have a source each, so the looping music isn't cut or repeated along with the
// effects. In the lists, the first name is the one the game uses and the second the sound that
// stands behind it; several names may share a sound, as `collect_coin` and `coin_add` do. Change
// the second freely, but the first only together with the code that asks for it.
void addAudio(Object& root) {
    auto& audio = root.addChild("Audio").add<AudioManager>();
    audio.musicSource = audio.object().add<AudioSource>(AudioSettings{.volume = 1, .loop = true});
    audio.soundSource = audio.object().add<AudioSource>();
    audio.musics.clips =
        kit::audioClips({{"BG", kMusic}, {"BG1", kMusic}, {"MedievalBGM", "music_castle"}, {"music_battle", kMusic}});
    audio.soundEffects.clips = kit::audioClips({{"Add1", "pickup"},
                                                {"Addmany", "power_up"},
                                                {"ConnectAllies", "pop"},
                                                {"death", "puff"},
                                                {"Jump", "jump"},
                                                {"explosion", "explosion"},
                                                {"chess_level_up", "unlock"},
                                                {"impact", "bonk"},
                                                {"Win", "win"},
                                                {"Fail", "lose"},
                                                {"button_click", "click"},
                                                {"FillProgress", "sparkle"},
                                                {"collect_coin", "coins"},
                                                {"coin_add", "coins"},
                                                {"Shoot2", "cork"},
                                                {"eff_be_hit0", "hit"},
                                                {"eff_be_hit1", "punch"},
                                                {"eff_be_hit2", "bonk"},
                                                {"eff_be_hit3", "squeak"},
                                                {"eff_be_hit4", "hit"},
                                                {"eff_zombie_die0", "knockout"},
                                                {"eff_zombie_die1", "puff"},
                                                {"eff_zombie_die2", "crumble"},
                                                {"EnemyDetect1", "growl"},
                                                {"EnemyDetect2", "roar"},
                                                {"Ready", "drum_roll"},
                                                {"Fight", "go"},
                                                {"WinBattle", "hooray"},
                                                {"LoseBattle", "power_down"},
                                                {"collect_chess", "pop"},
                                                {"drop_chess", "land"},
                                                {"upgrade_chess", "purchase"},
                                                {"unlock_new_chess", "unlock"},
                                                {"OpenChest", "prize"}});
}

// Camera comes before crowd, crowd before the enemy factory, and the screens before the tower
// mode's buttons, because the later step reads what the earlier one has set. A step moved up would
// copy references that are still empty.
void build(Object& root) {
    // The road's hazards and triggers, and the tower mode, play through the shell's older sound service.
    shell::addAudioManager(root, {{"explosion", "explosion"},
                                  {"jump", "jump"},
                                  {"TrapSound", "clang"},
                                  {"ButtonTrigger", "click"},
                                  {"coin_add", "coins"},
                                  {"level_completed", "hooray"},
                                  {"LevelUp", "transform"},
                                  {"swordslash", "slash"},
                                  {"SwordImpact", "clang"},
                                  {"Pain1", "ouch"},
                                  {"Pain2", "squeak"},
                                  {"Pain3", "punch"},
                                  {"Buff", "power_up"},
                                  {"Laugh1", "laugh"},
                                  {"Laugh2", "cheer"},
                                  {"Key", "unlock"},
                                  {"Treasure", "prize"},
                                  {"HeroPick", "pop"},
                                  {"HeroBack", "whoosh"}});
    // A row names a layer and the layers it is kept apart from. Among these five layers that
    // leaves runners meeting chasers and the road, shots and traps meeting chasers, and the road
    // meeting itself. Darts therefore pass through the crowd that fires them, and chasers don't
    // set off the road's volumes.
    root.add<PhysicsSettings>({.apart = {{kRunnerLayer, {kRunnerLayer}},
                                         {kChaserLayer, {kChaserLayer, kRoadLayer}},
                                         {kShotLayer, {kShotLayer, kRunnerLayer, kRoadLayer}},
                                         {kTrapLayer, {kTrapLayer, kRunnerLayer, kRoadLayer, kShotLayer}}}});
    auto& game = root.add<GameManager>();
    game.dataManager = root.add<DataManager>();
    addAudio(root);

    Object& main = root.addChild("MainGame");
    game.mainGame = main;
    auto& level = main.addChild("Level").add<LevelController>();
    level.backwardPath = {.length = kStartPieceLength, .pathRes = kStartPath};
    // Maps are numbered from 1, so three plans give the suffixes 1, 2 and 3. The count comes from
    // mapPlans(), which addResources also hands to addRoadResources, so a new plan lengthens this
    // list by itself.
    for (int map = 1; map <= static_cast<int>(mapPlans().size()); ++map) {
        level.backwardLevels.push_back({.pathRes = fmt::format("{}{}", kModulePath, map)});
    }
    level.moduleStart = {.length = kStartPieceLength, .pathRes = kStartPath};
    // The bound is the same kNormalRoads that addResources passes to addNormalRoads; a different
    // number here would ask for roads that were not requested there, or leave some out.
    for (int map = 1; map <= kNormalRoads; ++map)
        level.mapStart.push_back({.pathRes = fmt::format("{}{}", kNormalPath, map)});
    game.levelController = level;
    CameraController& camera = addCamera(main);
    level.camera = camera.mainCamera;
    game.crowdController = addCrowd(main, *camera.mainCamera);

    Object& store = main.addChild("Pools");
    // Factory and pools share one object. The crowd reference is copied from `game`, so it must
    // have been set above.
    auto& factory = store.add<EnemyFactory>();
    factory.pools = store.add<Pools>();
    factory.crowdController = game.crowdController;
    factory.factoryConfig.enemyContainer = chaserGrades();
    // Called once `game` has its level, crowd and data manager, so that the screens can be wired
    // to them.
    addScreens(game, root);

    // The tower mode opens from the menu's tower button, beside the menu's own handling of it.
    tower::TreasureAdventure& mode = tower::addTowerMode(root);
    // Inactive objects are searched too, since a menu that is switched off would otherwise not be
    // found. The result is used at once without a check, so a MainMenu must already be under
    // `root` here: keep addScreens above this loop.
    for (const auto& button : root.getInChildren<MainMenu>(Search::IncludeInactive)->minigameButton) {
        button->onClick.add(&mode, &tower::TreasureAdventure::enter);
    }
    auto& numbers = root.addChild("DamageNumbers").add<battle::DamageDisplayManager>();
    numbers.cameraTarget = camera.mainCamera->object();
    // Builds one number when called. Its text starts empty and is drawn on top, so that figures
    // don't hide it; it doesn't turn to the camera by itself, and the manager holds the camera as
    // its target.
    numbers.damageDisplay = [](Object& number) {
        auto& display = number.add<battle::DamageDisplay>();
        display.text = kit::worldText(number, "", {.size = 0.9f, .facesCamera = false, .onTop = true});
    };
}

/// A crowd in mid-volley, with chasers closing in.
void buildCover(Object& root) {
    // The camera stands behind the crowd and looks along +z over its heads at the chasers, which
    // are 8 to 11 away from the origin.
    root.addChild("Camera", {.at = {0, 4.5f, -9}, .turn = {14, 0, 0}}).add<Camera>({.fieldOfView = 38});
    kit::fairground(root,
                    {.at = {0, 0, 14}, .size = {16, 50}, .land = kit::Land::Sweets, .pattern = kit::Pattern::Checks});
    const std::vector<Template> kinds = runnerKinds();
    const Vec3 crowd[] = {{-1.3f, 0, 0},     {0, 0, 0.4f},      {1.3f, 0, 0},    {-0.65f, 0, -1.2f},
                          {0.65f, 0, -1.2f}, {-2.4f, 0, -0.8f}, {2.4f, 0, -0.6f}};
    // Seven bears in alternating colours: four in the sun colour at even places and three in sky
    // at odd ones. They are bare figures without AllyRunner, so nothing here moves them or makes
    // them fire.
    for (int i = 0; i < std::ssize(crowd); ++i) {
        kit::Figure& runner = kit::figure(
            root, {.head = kit::Head::Bear, .colour = i % 2 ? palette::sky : palette::sun}, {.at = crowd[i]});
        runner.blinks = false;
        runner.addStates({{"Aim", kit::clips::aim()}});
        runner.animator().play("Aim");
    }
    // Turned by 180 degrees, they face the crowd and the camera behind it. They play the run clip
    // but stay where they are placed.
    for (const Vec3& at : {Vec3(-3, 0, 9), Vec3(1.5f, 0, 11), Vec3(4, 0, 8)}) {
        kit::Figure& chaser =
            kit::figure(root, {.head = kit::Head::Mouse, .colour = Colour::hex(0xf4eee8), .outfit = kit::Outfit::Clown},
                        {.at = at, .turn = {0, 180, 0}});
        chaser.blinks = false;
        chaser.addStates({{"Run", kit::clips::run()}});
        chaser.animator().play("Run");
    }
}

// Registers what `build` and its parts name by path, guns and road pieces among them. The plans go
// to both road calls, so the backward and the normal roads come from the same maps.
void addResources() {
    addCastResources();
    addRoadResources(mapPlans());
    addCardResources();
    addBattleResources();
    addNormalRoads(mapPlans(), kNormalRoads);
}

}  // namespace
}  // namespace funfair::crowd_runner

namespace funfair::minigames {

// Hands over functions and doesn't call them, so making the entry builds nothing. Within this
// function `crowd_runner::` still means the namespace, because a name before `::` is looked up
// without regard to functions.
Minigame crowd_runner() {
    return {.id = 27,
            .title = "Crowd Run",
            .build = crowd_runner::build,
            .cover = crowd_runner::buildCover,
            .addResources = crowd_runner::addResources,
            .storedKeys = crowd_runner::keys::kStoredKeys};
}

}  // namespace funfair::minigames
