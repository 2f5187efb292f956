#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "games/stealth/boxrace/content/guides.h"
#include "games/stealth/boxrace/content/on_screen.h"
#include "games/stealth/boxrace/way.h"
#include "kit/widgets/keep_clear.h"

namespace funfair::boxrace {
namespace {

/// The boss's tag shows this near the player, as the bots' names do; at this size, and this far under the top at
/// most.
constexpr float kBossTagReach = 16;
constexpr float kBossTagSize = 38;
constexpr float kBossTagMargin = 40;
/// Off a piece of the HUD, the boss's tag steps down only this far, onto the boss's head, never below its body; and up
/// only this far, so that it never stands off the boss, over the floor beyond it: further, it hides.
constexpr float kBossTagReachBelow = 100;
constexpr float kBossTagReachAbove = 80;
/// How far off the pieces along the top and the line of news the green area's sign and the wardrobe's hint keep.
constexpr float kTopBerth = 28;
/// How far in from the screen's edge the tags over the rooms keep: against it, BOXES HERE read as cut.
constexpr float kTagEdgeMargin = 24;
/// Where the green area's sign stands, over its stack.
const Vec3 kSignAbove(-1.2f, 3.6f, -1.2f);
/// Within this of a wardrobe, the player in the open is told that it hides whoever walks in; the sign stands this far
/// over the wardrobe's foot.
constexpr float kWardrobeHintReach = 9;
const Vec3 kWardrobeHintAbove(0, 4.6f, 0);
/// Where the sign of the speed booster stands, over the player's head.
const Vec3 kFastAbove(0, 2.5f, 0);
/// Off a box or the boss the FAST sign steps up, or aside, and down only this far: through the far view what lies just
/// beyond the player shows just over its head on the screen, and a longer step down stood the sign on its face, where
/// one up stood it on the boss's patch.
constexpr float kFastReachBelow = 24;
/// Just over the top of the box disguise, from the player's place.
const Vec3 kYouAbove(0, 0.9f, 0);
/// How far YOU may step down off its place, onto the box that it names, where the boss stands over it.
constexpr float kYouReachBelow = 200;
/// Where the word that a friend took the box the way led to stands, over the player's head.
const Vec3 kTakenAbove(0, 1.6f, 0);

/// What `kept` keeps clear of, and a wide berth of the pieces along the top, `top`, and of the line of news in
/// `column`: BOXES HERE stood tucked under the counts, and a wardrobe's hint between the warning and the news stood as
/// three strips stacked at the top left, read as one heap.
std::function<std::vector<Rect>()> offTheTopAndTheNews(std::function<std::vector<Rect>()> kept,
                                                       std::vector<Ref<ui::Box>> top, Ref<Object> column) {
    return [kept = std::move(kept), top = std::move(top), column = std::move(column)] {
        std::vector<Rect> rects = kept ? kept() : std::vector<Rect>{};
        std::vector<Ref<ui::Box>> pieces = top;
        if (column) {
            for (const Ref<Object>& line : column->children()) pieces.push_back(line->get<ui::Box>());
        }
        for (const Rect& piece : kit::shownRects(pieces, kTopBerth)) rects.push_back(piece);
        return rects;
    };
}

/// `pieces` and the shell's way home.
std::vector<Ref<ui::Box>> withHome(std::vector<Ref<ui::Box>> pieces) {
    addHomeButton(pieces);
    return pieces;
}

}  // namespace

void Guides::addSign() {
    // Over the green area, as a sign there would stand, yet never over a button: it rises above one it would cover.
    sign = &kit::screenTag(
        hud, camera,
        [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
            if (!game || game->isOver()) return {};
            return kGreenAt + kSignAbove;
        },
        "BOXES HERE", tagKeepingClear(44, palette::grass));
}

kit::ScreenTagOptions Guides::tagKeepingClear(float size, Colour colour) const {
    return {.size = size,
            .colour = colour,
            .keepClearOf = signKeepsClearOf,
            .keepClearOfWhatIsIn = {screens.notificationColumn},
            .keepClearOfRects = offTheTopAndTheNews(keptClear, withHome(top), screens.notificationColumn),
            .edgeMargin = kTagEdgeMargin};
}

void Guides::addTags() {
    fast = &addFastTag();
    you = &addYouTag();
    wardrobeHint = &addWardrobeHint();
    bossTag = &addBossTag();
    boxTaken = &addBoxTakenTag();
    // No tag stands over another: the boss's comes first, as what hurts, then the player's own, the green area's and
    // the wardrobe's and the line that a friend took the way's box, each stepping off those before it or hiding.
    // FAST, which only says that a booster is at work, comes last, and steps off them all: made before the green
    // area's sign and the wardrobe's hint, it stood over them as they stepped aside for it.
    you->keepClearOfTags = {*bossTag};
    sign->keepClearOfTags = {*bossTag, *you};
    wardrobeHint->keepClearOfTags = {*bossTag, *you, *sign};
    boxTaken->keepClearOfTags = {*bossTag, *you, *sign, *wardrobeHint};
    fast->keepClearOfTags = {*bossTag, *you, *sign, *wardrobeHint, *boxTaken};
    // And each steps up, down or aside off the boss's arrow, which points true where it stands, or hides: the arrow
    // kept clear of the green area's sign where it found room on its line, and where it found none it stood over
    // BOXES HERE, which read as OXES HERE.
    for (kit::ScreenTag* tag : {sign, fast, you, wardrobeHint, bossTag, boxTaken}) {
        tag->keepClearOfRects = [before = std::move(tag->keepClearOfRects), shown = Ref<kit::EdgeMarkers>(*arrows)] {
            std::vector<Rect> rects = before ? before() : std::vector<Rect>{};
            if (shown) {
                for (const Rect& arrow : kit::shownRects(shown->arrows)) rects.push_back(arrow);
            }
            return rects;
        };
    }
}

kit::ScreenTag& Guides::addFastTag() const {
    // Over the player's head while RUN FASTER is on, which otherwise shows only in the pace: the booster is at work.
    // Never over a box that lies beyond the player, which it was read as naming: a box that makes one fast.
    return kit::screenTag(hud, camera,
                          [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
                              if (!game || game->isOver() || !game->isSpeedBoosted) return {};
                              return game->player->object().position() + kFastAbove;
                          },
                          "⚡ FAST",
                          {.size = 34,
                           .colour = palette::sun,
                           .keepClearOf = fixtures,
                           // Nor over a line of news, as the other tags: it stood over the end of a line's words.
                           .keepClearOfWhatIsIn = {screens.notificationColumn},
                           .keepClearOfRects =
                               [camera = camera] {
                                   // The player's own: never over the boss, where it read as the boss being fast.
                                   std::vector<Rect> rects = boxesShow(camera);
                                   for (const Rect& boss : bossShows(camera)) rects.push_back(boss);
                                   // Nor over a friend's name, which went out under it, and FAST read as the
                                   // friend's.
                                   if (camera) {
                                       for (const Rect& name : friendsNamesShow(*camera)) rects.push_back(name);
                                   }
                                   return rects;
                               },
                           .reachBelow = kFastReachBelow});
}

kit::ScreenTag& Guides::addBoxTakenTag() const {
    // Over the player, where the eye follows the way: a friend took the box that the way led to, and the way leads on
    // to another. The news had told the find alone, and the way swung off to another box with nothing said.
    kit::ScreenTag& taken = kit::screenTag(hud, camera, {}, "", tagKeepingClear(kBossTagSize, palette::sun));
    taken.where = [game = Ref<GameManager>(game), words = taken.tag]() -> std::optional<Vec3> {
        const WayTrail* way = WayTrail::instance.get();
        if (!game || game->isOver() || !way || !words) return {};
        // Why the way stops short waits for the hunt: over the countdown nothing hurts, the player may step in, and
        // WAIT TILL THE BOSS MOVES ON said the opposite of the countdown's own words.
        if (!way->isTakenToBeSaid() && (!way->isShortOfThePatch || !game->isStartGame)) return {};
        ui::Label& line = *words->object().get<ui::Label>();
        const std::string who = strings::upper(way->takenBy);
        // Or the way stops at the berth round the boss's patch, its goal lying by the red: a way that gave out.
        std::string said = way->goal() ? fmt::format("{} TOOK THAT BOX: THE WAY LEADS TO ANOTHER", who)
                                       : fmt::format("{} TOOK THAT BOX", who);
        if (!way->isTakenToBeSaid()) {
            const std::optional<WayTrail::Patch> patch = way->patch();
            const std::optional<Vec3> goal = way->goal();
            const bool isInTheRed = patch && goal && maths::flatDistance(*goal, patch->centre) < patch->radius;
            if (way->isToTheGreenArea()) {
                said = isInTheRed ? "THE GREEN AREA IS IN THE RED: WAIT TILL THE BOSS MOVES ON"
                                  : "THE GREEN AREA IS BY THE RED: STEP IN, KEEP OFF THE RED";
            } else {
                said = isInTheRed ? "THAT BOX IS IN THE RED: WAIT TILL THE BOSS MOVES ON"
                                  : "THAT BOX IS BY THE RED: STEP IN, KEEP OFF THE RED";
            }
        }
        if (line.text != said) {
            line.text = said;
            words->setSize(line.preferredSize());
        }
        return game->player->object().position() + kTakenAbove;
    };
    return taken;
}

kit::ScreenTag& Guides::addYouTag() const {
    // Over the box while the player wears it: beside a friend under a box of the same make, nothing else said which of
    // the two was the player's own, the figure and its ring being hidden under it.
    return kit::screenTag(hud, camera,
                          [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
                              if (!game || game->isOver() || !game->player->isDisguised()) return {};
                              return game->player->object().position() + kYouAbove;
                          },
                          "YOU",
                          {.size = kBossTagSize,
                           .colour = palette::white,
                           .keepClearOf = fixtures,
                           .keepClearOfWhatIsIn = {screens.notificationColumn},
                           .keepClearOfRects = [camera = camera] { return boxesShow(camera); },
                           // Nor on the boss's figure, under its own tag, where it finds room: with the boss over the
                           // box, YOU stood on its chest under BOSS, and the two read as one figure's names. It steps
                           // down onto the box it names, or aside, as the pieces over the rooms give way over the
                           // boss; with no room off it, as with the boss before the box, it still stands.
                           .keepClearOfWhereRoom = [camera = camera] { return bossShows(camera); },
                           .reachBelow = kYouReachBelow});
}

kit::ScreenTag& Guides::addWardrobeHint() const {
    // Over the nearest wardrobe while the player is in the open near it: a wardrobe hides whoever walks into it, as
    // the box does, and nothing else would say so.
    return kit::screenTag(
        hud, camera,
        [game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
            const LevelManager* level = LevelManager::instance.get();
            if (!game || game->isOver() || !game->isStartGame || !level || !level->currentMap) return {};
            const Player& player = *game->player;
            if (player.isHidden) return {};
            std::optional<Vec3> nearest;
            float best = kWardrobeHintReach;
            for (const Ref<HidingPlace>& place : level->currentMap->hidingPlaces) {
                if (!place || !place->object().isActiveInTree()) continue;
                const Vec3 at = place->object().position();
                const float apart = maths::flatDistance(at, player.object().position());
                if (apart < best) {
                    best = apart;
                    nearest = at + kWardrobeHintAbove;
                }
            }
            return nearest;
        },
        "🚪 WALK IN TO HIDE", tagKeepingClear(36, palette::white));
}

kit::ScreenTag& Guides::addBossTag() const {
    // Over the boss's head, whichever look it has on this run: near, a newcomer reads which of the figures is the
    // boss. A line of the HUD's size, kept on the screen and clear of the HUD, the news, the level's title and the
    // countdown: with the boss's head above the top of the view it stands on the boss's upper body, and under the
    // clock or the counts it moves off them.
    return kit::screenTag(
        hud, camera,
        [camera = camera, game = Ref<GameManager>(game)]() -> std::optional<Vec3> {
            const LevelManager* level = LevelManager::instance.get();
            const Ref<Boss> hunter = level ? level->currentBoss : Ref<Boss>();
            if (!hunter || !hunter->object().isActiveInTree() || !camera || !game || game->isOver()) return {};
            const Vec3 feet = hunter->object().position();
            if (maths::flatDistance(feet, game->player->object().position()) > kBossTagReach) return {};
            for (const float height : {bossHeadTop(*hunter) + kBossTagOverHead, kBossShows[3], kBossShows[2]}) {
                const Vec3 seen = camera->worldToScreen(feet + Vec3(0, height, 0));
                if (seen.z > 0 && seen.y < Screen::size().y - kBossTagMargin) return feet + Vec3(0, height, 0);
            }
            return {};
        },
        "👑 BOSS",
        {.size = kBossTagSize,
         .colour = palette::white,
         .keepClearOf = signKeepsClearOf,
         .keepClearOfWhatIsIn = {screens.notificationColumn},
         // And of the boxes that show, as the boss's arrow does.
         .keepClearOfRects =
             [keptClear = keptClear, camera = camera] {
                 std::vector<Rect> rects = keptClear();
                 for (const Rect& box : boxesShow(camera)) rects.push_back(box);
                 return rects;
             },
         .reach = kBossTagReachAbove,
         .reachBelow = kBossTagReachBelow});
}

}  // namespace funfair::boxrace
