#include "games/action/imposter/content/parts.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::imposter {
namespace {

/// Monsters farther than this from the player are left unmarked: they cannot reach the player soon.
constexpr float kMarkedReach = 22;

}  // namespace

void addScreens(ImposterGame& game) {
    auto& hud = ui::canvas(game, "Screens");
    game.canvas = hud;
    auto& stick = shell::joystick<shown_until_start::ShownJoystick>(hud, {.name = "Joystick"});
    game.player->joystick = stick;
    game.stickObject = stick.object();
    game.clock = kit::pill(hud, "⏱️", "", ui::topRight({-170, -95}, {300, 96}));
    game.clock->style.size = 60;
    game.monstersLeftText = kit::pill(hud, "👾", "", ui::topRight({-150, -205}, {220, 84}));
    kit::popOnChange(*game.monstersLeftText);
    game.verdict = kit::text(hud, "", ui::top({0, -330}, {1000, 130}), 84);
    kit::popOnChange(*game.verdict);
    game.audioAdPlace = shell::audioAdPlace(hud);

    // Over the grass below the arena, under the hint, so that it covers none of the arena.
    game.tip = kit::notice(hud, "BITE EVERY MONSTER FROM BEHIND", ui::bottom({0, 100}, {980, 80})).object().parent();
    game.hint = kit::hint(hud, "DRAG TO WALK, AND KEEP OUT OF THE RED",
                          {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 230})})
                    .object()
                    .parent();

    // Monsters near enough to matter but out of sight get an arrow at the edge of the screen.
    kit::edgeMarkers(hud, game.cameraRig->object().child(0).get<Camera>(), [game = Ref<ImposterGame>(game)] {
        std::vector<Vec3> monsters;
        if (!game || !LevelLife::instance->isPlaying()) return monsters;
        const Vec3 player = game->player->object().position();
        for (const Ref<Monster>& guy : game->monsters) {
            if (!guy || guy == game->player) continue;
            const Vec3 at = guy->object().position();
            if (glm::distance(at, player) <= kMarkedReach) monsters.push_back(at + Vec3(0, 1, 0));
        }
        return monsters;
    });

    auto& panel = ui::box(hud, "StartPanel");
    game.startPanel = panel.object();
    kit::text(panel, "EAT THEM BEFORE THEY EAT YOU!", ui::bottom({0, 600}, {980, 90}), 62);
    game.playButton = kit::button(panel, "play", "PLAY", ui::bottom({0, 420}, {520, 160}));
    kit::pulse(game.playButton);
}

}  // namespace funfair::imposter
