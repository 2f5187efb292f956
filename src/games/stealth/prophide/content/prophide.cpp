#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/coin_display.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/keys.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/tag_on_screen.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/figures/marker.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/places/props.h"
#include "kit/widgets/widgets.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"
#include "shell/util/clear_sight.h"
#include "shell/widgets/fx_connection.h"

namespace funfair::prophide {
namespace {

namespace props = kit::props;

/// Where the allies gather, in front of the player, before they scatter to hide.
const Vec3 kGathering[] = {{-3.2f, 0, 13}, {-1.8f, 0, 8.5f}, {0, 0, 14}, {1.8f, 0, 8.5f}, {3.2f, 0, 13}, {0, 0, 5.5f}};

/// Wide enough that, from where the player starts, every zone of the room is in view.
constexpr float kFieldOfView = 72;
/// Closer while the player hides, so that their toy and the zones' signs read.
constexpr float kHideFieldOfView = 56;

void addResources() {
    addCast();
    addRooms();
}

void addSounds(Object& root) {
    shell::addSounds(root,
                     {{"Transform", "transform"},
                      {"Tho", "puff"},
                      {"OpenDoor", "creak"},
                      {"Flush", "bubbles"},
                      {"water", "splash"},
                      {"Scream", "scream"},
                      {"Monster Bite", "bite"},
                      {"Laugh 2", "laugh"},
                      {"brumbleVantor", "growl"},
                      {"button_click", "click"},
                      {"Spin", "wheel_spin"},
                      {"eff_win", "cheer"},
                      {"eff_lose", "gulp"}},
                     {{"BG", "music_sneak"}, {"Run", "running"}});
}

CameraController& addCamera(Object& root) {
    Object& rig = root.addChild("Camera");
    auto& camera = rig.add<CameraController>();
    camera.speed = 5;
    camera.hideFieldOfView = kHideFieldOfView;
    camera.seekFieldOfView = kFieldOfView;
    Object& lens = rig.addChild("Lens");
    lens.tag = Camera::kMainTag;
    lens.add<Camera>({.fieldOfView = kFieldOfView});
    camera.mainCamera = lens;
    return camera;
}

PlayerController& addPlayer(Object& root) {
    Object& object = root.addChild("Player");
    object.add<CharacterController>({.radius = 0.45f, .height = 1.5f});
    auto& player = object.add<PlayerController>();
    player.root = object.addChild("Model");
    player.smokeEffect = kit::effect(object, kit::effects::smoke, {.at = {0, 0.8f, 0}, .scale = 1.3f});
    player.winEffect = kit::effect(object, kit::effects::confetti, {.at = {0, 1.6f, 0}, .scale = 1.4f});
    Object& marker = kit::addMarker(object, PlayerController::kArrowHeight);
    // A dark rim round the marker's light ring, so that the ring, and the toy in it, stand out on any floor: on a rug
    // of the toy's own colour, and in the pool's bright water seen from afar.
    const MeshPtr rim = kit::model("player ring rim", [](kit::Model& m) {
        m.lathe({{0.95f, 0.05f}, {0.63f, 0.05f}}, palette::ink).sides(32);
    });
    marker.find("Ring")->addChild("Rim").add<MeshRenderer>({.mesh = rim, .castsShadow = false});
    // Over the arrow, so that the player's toy is found from the far spot where the seek is watched, through the
    // furniture too.
    auto& you =
        kit::worldText(marker, "YOU", {.at = {0, 3.4f, 0}, .size = 0.7f, .colour = palette::sun, .onTop = true});
    you.object().get<ui::Canvas>()->keepsSizeBeyond = 16;
    // Whole on the screen when the camera watches the dino with the player near a side, as in the lose scene, and in
    // from the sides, the top and the bottom by more than the size of the arrow that then points the way at the edge.
    auto& onScreen = you.object().add<TagOnScreen>();
    onScreen.localAt = you.object().localPosition();
    onScreen.margin = 0.17f;
    onScreen.upright = 0.1f;
    // Under the seek's heading, with its count, at the top.
    onScreen.belowTop = 0.19f;
    player.lessonUi = marker;
    // Beside YOU, and sliding and hiding with it, so that the two read together: you, as this.
    auto& badge = ui::worldCanvas(you.object(), "Disguise", {.at = {-1.5f, 0, 0}}, {100, 100}, 0.012f);
    badge.facesCamera = true;
    badge.onTop = true;
    ui::panel(badge, ui::fill(), palette::cream, {.radius = ui::kRound, .outline = 5, .outlineColour = palette::ink});
    player.disguisePicture = ui::picture(badge, Sprite(), ui::fill(12));
    player.disguiseBadge = badge.object();
    badge.object().setActive(false);
    player.groundLayer = Layer(kGroundLayer);
    player.hiddenLook = {.colour = Colour::hex(0xe8e2ff), .gloss = 0.55f};
    player.speed = 9;
    return player;
}

void addItemSets(DataManager& data) {
    for (const ItemKind& item : tutorialItems())
        data.tutorialItemSet.items.push_back({.icon = itemIcon(item), .name = std::string(item.prop->name)});
    for (int map = 1; map <= GameManager::kMaps; ++map) {
        ItemSet& set = data.itemSets.emplace_back();
        for (const ItemKind& item : mapItems(map))
            set.items.push_back({.icon = itemIcon(item), .name = std::string(item.prop->name)});
    }
}

/// The gold counter and the coins that fly to it. The game pays nothing itself, so both wait unseen for a use.
void addCoinKit(Object& root, UIController& screens) {
    auto& pill = kit::pill(screens, "🪙", "", ui::topRight({-140, -95}, {220, 84}));
    auto& display = pill.object().parent()->add<CoinDisplay>();
    display.coinText = pill;
    screens.coinDisplay = display;
    display.object().setActive(false);

    Object& flight = root.addChild("CoinFlight");
    kit::prop(flight, props::coin, {.scale = 0.6f});
    flight.addChild("Group");
    auto& coins = flight.add<FxConnection>();
    coins.coin = [](Object& coin) { kit::prop(coin, props::coin, {.scale = 0.6f}); };
    coins.endPosition = root.addChild("CoinPurse", {.at = {0, 6, 0}});
    flight.setActive(false);
}

void build(Object& root) {
    addResources();
    addSounds(root);
    auto& data = root.addChild("Data").add<DataManager>();
    addItemSets(data);
    CameraController& camera = addCamera(root);
    auto& level = root.addChild("Level").add<LevelController>();
    for (const Vec3& at : kGathering) level.spawnPoints.push_back(level.object().addChild("Gathering", {.at = at}));
    PlayerController& player = addPlayer(root);
    // The room's furniture that comes between the camera and the player's toy fades, where a parasol or a shelf hid
    // the toy walking behind it.
    auto& sight = camera.mainCamera->add<ClearSight>();
    sight.target = player.object();
    sight.sightPoints = {{0, 0.4f, 0}, {0, 1.2f, 0}};
    UIController& screens = addScreens(root, player, data, *camera.mainCamera->get<Camera>());
    addCoinKit(root, screens);

    // Last, so that everything it sets up has been created.
    auto& game = root.addChild("Game").add<GameManager>();
    game.dataManager = data;
    game.uiController = screens;
    game.cameraController = camera;
    game.levelController = level;
    game.playerController = player;
}

/// Toys in a playroom, one peeking out from its disguise, and the big dinosaur at the door.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 3.2f, -7}, .turn = {12, 0, 0}}).add<Camera>({.fieldOfView = 42});
    kit::playroom(root, {.at = {0, 0, 4}, .size = {16, 14}});
    kit::boss(root, kit::Boss::Chomper, {.at = {4.5f, 0, 8}, .turn = {0, 200, 0}, .scale = Vec3(0.8f)})
        .addStates({{"Idle", kit::clips::laugh()}});
    kit::prop(root, props::duck, {.at = {-3.2f, 0, 1}, .yaw = 160, .scale = 1.4f});
    kit::prop(root, props::teddy, {.at = {-0.6f, 0, 2.5f}, .yaw = 190, .scale = 1.3f});
    kit::prop(root, props::ball, {.at = {1.8f, 0, 0.5f}, .scale = 1.2f, .colour = palette::blue});
    kit::Figure& peeker = kit::figure(root, kit::Look::player(), {.at = {-1.8f, 0, 4}, .turn = {0, 200, 0}});
    peeker.addStates({{"Idle", kit::clips::cower()}});
}

}  // namespace

}  // namespace funfair::prophide

namespace funfair::minigames {

Minigame prophide() {
    return {.id = 25,
            .title = "Prop Hide",
            .build = prophide::build,
            .cover = prophide::buildCover,
            .addResources = prophide::addResources,
            .storedKeys = prophide::kStoredKeys};
}

}  // namespace funfair::minigames
