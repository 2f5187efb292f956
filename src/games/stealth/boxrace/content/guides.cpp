#include "games/stealth/boxrace/content/guides.h"

#include "games/stealth/boxrace/content/on_screen.h"
#include "kit/widgets/keep_clear.h"
#include "shell/root/shell_ui.h"

namespace funfair::boxrace {
namespace {

/// Beyond the least gap that a tag keeps from what it must not cover.
constexpr float kTagBerth = 28;

}  // namespace

std::vector<Ref<ui::Box>> countPieces(const Hud& screens) {
    std::vector<Ref<ui::Box>> pieces;
    for (const Ref<Object>& pill : {screens.teamCounter->object().parent(), screens.boxGroup}) {
        for (const Ref<Object>& part : pill->children()) {
            if (const Ref<ui::Box> box = part->get<ui::Box>()) pieces.push_back(box);
        }
    }
    return pieces;
}

void addHomeButton(std::vector<Ref<ui::Box>>& pieces) {
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton)
        pieces.push_back(shell->homeButton->box());
}

Guides::Guides(GameManager& game, ui::Parent hud, Hud& screens, const MiniMapCamera& minimap)
    : game(game), hud(hud), screens(screens), minimap(minimap), camera(game.cameraHandle->mainCamera->get<Camera>()) {
    fixtures = {game.inputHandle->hideButton->box(),
                screens.findBoxButton->box(),
                screens.teamCounter->object().parent()->get<ui::Box>(),
                screens.boxGroup->get<ui::Box>(),
                screens.clockGroup->get<ui::Box>(),
                minimap.playerDot->parent()->get<ui::Box>(),
                minimap.key->get<ui::Box>(),
                screens.icon->object().parent()->get<ui::Box>(),
                screens.secondSlot->get<ui::Box>(),
                screens.hiddenMark->get<ui::Box>(),
                screens.hideCaption->box(),
                screens.carryingCaption->get<ui::Box>(),
                screens.lookSign->get<ui::Box>(),
                screens.dangerMark->get<ui::Box>()};
    addHomeButton(fixtures);
    // The counts' captions, which hang under their pills.
    const std::vector<Ref<ui::Box>> counts = countPieces(screens);
    fixtures.insert(fixtures.end(), counts.begin(), counts.end());

    // The tags keep a wider berth of the minimap and the buttons, whose rims they seemed to run under when they came
    // up to them, and of the player's figure: no tag stands on it, where the boss's tag read as the player's, and the
    // green area's sign, faded over a player hidden in the green area, could not be read.
    // So do they of the HIDDEN chip and of what is carried with its caption, which stand in the corner beside the
    // buttons: BOXES HERE up against CARRYING, HIDDEN and LOOK read as one crowded heap.
    const std::vector<Ref<ui::Box>> wideBerthOf{minimap.playerDot->parent()->get<ui::Box>(),
                                                game.inputHandle->hideButton->box(),
                                                screens.hideCaption->box(),
                                                screens.findBoxButton->box(),
                                                screens.lookSign->get<ui::Box>(),
                                                screens.hiddenMark->get<ui::Box>(),
                                                screens.icon->object().parent()->get<ui::Box>(),
                                                screens.secondSlot->get<ui::Box>(),
                                                screens.carryingCaption->get<ui::Box>()};
    keptClear = [camera = camera, game = Ref<GameManager>(game), wideBerthOf] {
        std::vector<Rect> rects = kit::shownRects(wideBerthOf, kTagBerth);
        for (const Rect& figure : playerShows(camera, game)) rects.push_back(figure);
        return rects;
    };
    signKeepsClearOf = fixtures;
    // And of the level's title and the countdown, which stand over the green area before the start.
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->levelText)
        signKeepsClearOf.push_back(shell->levelText->box());
    signKeepsClearOf.push_back(screens.countdownGroup->get<ui::Box>());

    // The clock, the counts with their captions, FIND A BOX, the minimap's key and the warning give way to the boss
    // and its patch, or step off it: a newcomer warned that the boss was near looked for it and found it under the
    // timer. The minimap and what is carried stand over it, the arrow pointing to a boss under them.
    top = {screens.dangerMark->get<ui::Box>(),
           screens.clockGroup->get<ui::Box>(),
           screens.teamCounter->object().parent()->get<ui::Box>(),
           screens.boxGroup->get<ui::Box>(),
           screens.findBoxButton->box(),
           minimap.key->get<ui::Box>()};
    top.insert(top.end(), counts.begin(), counts.end());
    screens.readOverTheBoss = {minimap.playerDot->parent()->get<ui::Box>(),
                               screens.icon->object().parent()->get<ui::Box>(), screens.secondSlot->get<ui::Box>(),
                               screens.carryingCaption->get<ui::Box>()};

    // The boss's middle, while it hunts: a boss whose body shows is in view, though its feet are off the screen.
    boss = [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
        const LevelManager* level = LevelManager::instance.get();
        const Ref<Boss> hunter = level ? level->currentBoss : Ref<Boss>();
        if (!hunter || !game->isStartGame || game->isOver()) return {};
        return hunter->object().position() + Vec3(0, kBossMiddle, 0);
    };
    // The boss's figure, from its feet to the top of its head and from hand to hand, from the countdown on: what all
    // that stands over the rooms gives way to, by one rule. Points taken up its middle let its feet pass under
    // CARRYING, and the top of its head under HIDDEN, with the words standing whole over it. Asleep through the
    // countdown it is what the player learns to keep from, and the countdown's plate, LOOK and HIDE stood over it.
    bossFigure = [boss = boss, camera = camera, game = Ref<GameManager>(game)]() -> std::vector<Rect> {
        const LevelManager* level = LevelManager::instance.get();
        if (!camera || !level || !level->currentBoss || game->isOver()) return {};
        if (!game->isStartGame) return bossShows(camera);
        const std::optional<Vec3> at = boss();
        if (!at) return {};
        return bossOutline(*camera, *level->currentBoss, *at - Vec3(0, kBossMiddle, 0));
    };
}

void Guides::layUnderThePanels() {
    // Under the panels, and their dimming, like the minimap.
    Object& frame = *minimap.playerDot->parent();
    for (Object* guide : {&sign->object(), &arrows->object(), &fast->object(), &you->object(), &bossTag->object(),
                          &frame, &*minimap.key}) {
        guide->setSiblingIndex(screens.startBoosters->object().siblingIndex());
    }
}

void addGuides(GameManager& game, ui::Parent hud, Hud& screens, const MiniMapCamera& minimap) {
    Guides guides(game, hud, screens, minimap);
    guides.addSign();
    guides.addArrow();
    guides.addWarningPointer();
    guides.addFades();
    guides.addTopGivingWay();
    guides.addRings();
    guides.addTags();
    guides.layUnderThePanels();
}

}  // namespace funfair::boxrace
