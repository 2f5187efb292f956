#include "games/action/battle_knife/content/parts.h"
#include "games/action/battle_knife/keys.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"
#include "shell/wheel/content/booster_kit.h"

namespace funfair::battle_knife {
namespace {

constexpr float kStickBand = 1100;
const Vec3 kChest(0, 0.8f, 0);

Object& addStartScreen(BattleKnife& game, ui::Parent hud) {
    // How to stay standing: the bots see in their red fans and rounds, and the knives stop at whatever stands on the
    // floor, which newcomers who walked straight at a bot did not find out.
    const kit::StartScreen start =
        kit::startScreen(hud, "LAST TOY STANDING WINS!", {"SNEAK UP BEHIND; HIDE BEHIND THINGS FROM KNIVES"},
                         {.titleAt = 560, .buttonAt = 310, .titleSize = 64, .lineSize = 42});
    game.playButton = start.play;
    return start.screen;
}

}  // namespace

void addScreens(BattleKnife& game) {
    auto& hud = ui::canvas(game, "Screens");
    game.canvas = hud;

    // Foes near enough to throw at the player, but out of sight, get an arrow at the edge of the screen.
    kit::edgeMarkers(hud, game.mainCamera, [battle = Ref<BattleKnife>(game)] {
        std::vector<Vec3> foes;
        if (!battle || !LevelLife::instance->isPlaying()) return foes;
        const Vec3 player = battle->player->object().position();
        for (const Ref<Fighter>& bot : battle->fighters) {
            if (!bot || bot == battle->player || bot->isDead) continue;
            const Vec3 at = bot->object().position();
            if (glm::distance(at, player) <= bot->reach) foes.push_back(at + kChest);
        }
        return foes;
    });
    // Below the player's toy, which the camera frames in the upper half, so that the stick never covers it.
    game.joystick = shell::joystick<shown_until_start::ShownJoystick>(
        hud, {.name = "Joystick", .area = ui::bottomBand(kStickBand)});
    game.hint = kit::hint(game.joystick, "DRAG TO MOVE, LET GO TO THROW",
                          {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 100})})
                    .object()
                    .parent();
    game.aliveText = kit::pill(hud, "🧸", "", ui::topRight({-140, -95}, {220, 84}));
    kit::popOnChange(*game.aliveText);
    // Over the fence at the back, above the floor: lower, it covered the foes on the back row, the one that had thrown
    // the knife among them.
    game.verdict = kit::text(hud, "", ui::top({0, -215}, {1000, 130}), 84);
    kit::popOnChange(*game.verdict);
    game.audioAdPlace = shell::audioAdPlace(hud);

    game.playButtonObject = addStartScreen(game, hud);
    game.booster = addBooster<BoosterSpin>(
        game.object(), *game.playButtonObject,
        {.id = "bk",
         .key = std::string(kBoosterKey),
         .pieces = {emojiPiece(kSpeedPiece, "⚡", "SPEED"), emojiPiece(kShieldPiece, "🛡️", "SHIELD"),
                    emojiPiece(kGunPiece, "🔫", "CORK GUN")},
         .uses = {{kSpeedPiece, "Tap it to move twice as fast"},
                  {kShieldPiece, "Tap it: a shield takes one hit"},
                  {kGunPiece, "Tap it to shoot corks"}},
         .startsOpen = false});
}

}  // namespace funfair::battle_knife
