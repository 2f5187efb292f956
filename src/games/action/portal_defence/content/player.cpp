#include "engine/render/camera.h"
#include "games/action/portal_defence/content/parts.h"
#include "games/action/portal_defence/portal.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "shell/util/clear_sight.h"

namespace funfair::portal_defence {
namespace {

namespace clips = kit::clips;

/// Behind the player's shoulder and above it, looking down the room at the toys that come.
constexpr Vec3 kCameraAt(0, 6.2f, -6.4f);
constexpr float kCameraPitch = 30;
constexpr float kFieldOfView = 58;
/// Out of the way until the first tap places them.
constexpr Vec3 kStowed(0, -40, 0);

/// About the size of a portal's ring, out to its rim.
constexpr float kPortalRadius = 0.9f;

const Colour kPortalColours[] = {Colour::hex(0x38b6ff), Colour::hex(0xff8a2b)};

void addPortals(PortalGameManager& game, Player& player) {
    for (int i = 0; i < std::ssize(kPortalColours); ++i) {
        Object& object = game.object().addChild(fmt::format("Portal{}", i), {.at = kStowed});
        addPortalModel(object, i);
        object.setLocalScale(Vec3(0));
        game.portals.emplace_back(object.add<Portal>());
    }
    game.portals[0]->otherPortal = game.portals[1];
    game.portals[1]->otherPortal = game.portals[0];
    player.portals = game.portals;
}

}  // namespace

Object& addPortalModel(Object& parent, int index) {
    const Colour colour = kPortalColours[index];
    // It faces +z, the way that the surface it stands on faces.
    return kit::place(parent, "Ring", kit::model(fmt::format("portal ring {}", index), [colour](kit::Model& m) {
                          m.torus(0.85f, 0.13f, colour).turned(90, 0, 0).glowing();
                          m.disc({0.78f, 0.78f}, colour.mixed(palette::white, 0.45f)).turned(-90, 0, 0).glowing(0.6f);
                          m.disc({0.5f, 0.5f}, colour.mixed(palette::ink, 0.35f)).turned(-90, 0, 0).at(0, 0, 0.01f);
                      }));
}

Player& addPlayer(PortalGameManager& game) {
    Object& object = game.object().addChild("Player");
    object.tag = "Player";
    auto& player = object.add<Player>();
    kit::Figure& figure = kit::playerFigure(object);
    figure.addStates({{"Run", clips::run()}});
    figure.animator().state("Run").during("IsRun");
    figure.addAction("ATK", clips::toss());
    player.animator = figure.animator();
    player.hand = figure.object();

    Object& eye = object.addChild("Camera", {.at = kCameraAt, .turn = {kCameraPitch, 0, 0}});
    eye.tag = Camera::kMainTag;
    player.playerCamera = eye.add<Camera>({.fieldOfView = kFieldOfView, .farClip = 200});
    player.surfaceLayers = LayerMask{Layer(kGroundLayer), Layer(kWallLayer)};
    addPortals(game, player);
    // Both portals stay in sight wherever they are put, through the toys along the walls; all of a ring counts.
    auto& sight = eye.add<ClearSight>();
    sight.alsoInView = {game.portals[0]->object(), game.portals[1]->object()};
    sight.sightRadius = kPortalRadius;
    return player;
}

}  // namespace funfair::portal_defence
