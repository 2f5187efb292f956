#include <set>

#include "engine/animation/clip_player.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "games/stealth/prophide/ally_controller.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/coin_display.h"
#include "games/stealth/prophide/content/parts.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/item_reminder.h"
#include "games/stealth/prophide/jump_collider.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/sign_board.h"
#include "games/stealth/prophide/spin_item.h"
#include "games/stealth/prophide/tag_on_screen.h"
#include "games/stealth/prophide/tutorial_line.h"
#include "journey_support/journey.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/text.h"
#include "shell/game_host.h"
#include "shell/level/level_life.h"
#include "shell/panels/game_lose.h"
#include "shell/root/shell_ui.h"
#include "shell/sound/audio_controller.h"
#include "shell/util/clear_sight.h"

namespace funfair::prophide {
namespace {

using testing::Contains;
using testing::Each;
using testing::Ne;

/// The levels that the stored keys make: the tutorial's two and then normal play.
enum Level { kFirstTutorial = 1, kSecondTutorial, kNormal };

class PropHide : public Journey {
protected:
    void open(Level level) { play(fmt::format("level prophide {}; boot; open prophide", static_cast<int>(level))); }
    /// Through the menu and the spin to the hide's first frame.
    void startHiding() { play("start; wait 0.5"); }
    /// A normal level's hide begun and ended at once by I'M HIDDEN!, the seek under way.
    void endANormalHideAtOnce() {
        open(kNormal);
        startHiding();
        play("tap end_hide");
    }
    /// A normal level's hide ended at once, and the seek's view settled on the whole room, SEE ME up.
    void openTheSeeksWideView() {
        endANormalHideAtOnce();
        for (int step = 0; step < 400 && !inGame().showPlayerButton->object().isActiveInTree(); ++step) {
            play("wait 0.05");
        }
    }
    /// A normal level's hide ended, and the seek told at once of three bodies checked and none left before the
    /// player, long before the dino sets off.
    void checkThreeBodiesAtOnce() {
        endANormalHideAtOnce();
        inGame().showSeekProgress(3);
        inGame().showSeekProgress(0);
    }
    /// The seek's count from three bodies left down to the player.
    inline static const std::vector<std::string> kThreeToYou{"IT CHECKS 3 TOYS, THEN YOURS",
                                                             "IT CHECKS 2 TOYS, THEN YOURS",
                                                             "IT CHECKS 1 TOY, THEN YOURS", "NOW IT CHECKS YOURS..."};
    /// What the seek's strip says with `left` bodies still to check before the player.
    static std::string countFor(int left) {
        if (left == 0) return "NOW IT CHECKS YOURS...";
        return left == 1 ? "IT CHECKS 1 TOY, THEN YOURS" : fmt::format("IT CHECKS {} TOYS, THEN YOURS", left);
    }
    /// Each count the seeking notice shows in turn, over at most `steps` tenths of a second, until the notice that
    /// the dino passed the player takes its place; the seeking notice stays up meanwhile.
    std::vector<std::string> countsShown(int steps) {
        std::vector<std::string> shown;
        for (int step = 0; step < steps && !inGame().passedNotice->isActive(); ++step) {
            EXPECT_TRUE(inGame().seekingNotice->isActive()) << "at step " << step;
            const std::string text = inGame().seekingLeftText->text;
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            play("wait 0.1");
        }
        return shown;
    }
    /// The level's hiding place in the water, whose floor the player jumps onto; none if it has no pool.
    static Ref<ZoneCollider> pool() {
        for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
            if (zone->isOnJump) return zone;
        }
        return nullptr;
    }
    /// Puts the player on the level's first water jump.
    static void standOnTheWaterJump() {
        const auto jumps = game().levelController->itemMap->object().getAllInChildren<JumpCollider>();
        ASSERT_FALSE(jumps.empty());
        player().object().setPosition(jumps.front()->object().position());
    }

    /// What of `object` is shown on the screen, with all it holds.
    static std::optional<Rect> shownRect(const Object& object) {
        if (!object.isActiveInTree()) return std::nullopt;
        std::optional<Rect> whole;
        for (const Ref<ui::Box>& part : object.getAllInChildren<ui::Box>()) {
            const Rect on = part->screenRect();
            whole = whole ? Rect{glm::min(whole->min, on.min), glm::max(whole->max, on.max)} : on;
        }
        return whole;
    }
    /// Each of the screen's headings, pills and bubbles that is shown that lies over a readable sign of the room or
    /// over the player's YOU, named.
    static std::vector<std::string> wordsOverWords() {
        std::vector<std::pair<std::string, Rect>> under;
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            if (sign->fade->alpha < 0.5f) continue;
            if (const auto on = shownRect(*sign->board))
                under.emplace_back(sign->board->getInChildren<ui::Label>()->text, *on);
        }
        const Ref<TagOnScreen> you = player().lessonUi->getInChildren<TagOnScreen>();
        if (const auto on = you ? you->screenRect() : std::nullopt) under.emplace_back("YOU", *on);
        if (const auto on = shownRect(*player().disguiseBadge)) under.emplace_back("the disguise", *on);
        std::vector<std::string> found;
        const std::pair<const char*, Ref<Object>> shown[] = {
            {"heading", menu().finder},
            {"clock", inGame().timeGroup},
            {"seeking", inGame().seekingNotice},
            {"found", inGame().caughtNotice},
            {"not found", inGame().passedNotice},
            {"why lost", inGame().lostText->object().parent()},
            {"walk hint", inGame().walkHint->getInChildren<ui::Label>()->object()},
            {"reminder", inGame().reminder}};
        for (const auto& [what, words] : shown) {
            const auto over = shownRect(*words);
            if (!over) continue;
            // Faded, it gives way to what is under it.
            if (const auto fade = words->get<ui::Group>(); fade && fade->alpha < 0.5f) continue;
            for (const auto& [name, on] : under) {
                if (kit::overlaps(*over, on)) found.push_back(fmt::format("{} over {}", what, name));
            }
        }
        // YOU over a readable sign, which is under it as words are.
        if (const auto on = you ? you->screenRect() : std::nullopt) {
            for (const auto& [name, sign] : under) {
                if (name != "YOU" && name != "the disguise" && kit::overlaps(*on, sign))
                    found.push_back(fmt::format("YOU over {}", name));
            }
        }
        return found;
    }

    /// A normal level's hide ended at once with the player in no place, until the dino sets off to eat it.
    const BossController& setOffForTheFoundPlayer() {
        endANormalHideAtOnce();
        const BossController& boss = *game().levelController->bossController;
        for (int step = 0; step < 1200 && !boss.isGoingForPlayer && LevelLife::instance->isPlaying(); ++step)
            play("wait 0.1");
        EXPECT_TRUE(boss.isGoingForPlayer) << "the player stood in no place, so the dino comes for it";
        return boss;
    }
    static GameManager& game() { return *GameManager::instance; }
    static PlayerController& player() { return *game().playerController; }
    static InGameScreen& inGame() { return *game().uiController->findScreen<InGameScreen>(ScreenName::InGameScreen); }
    /// Every room sign that stands in the room shows not at all; and there are some, so that the check can fail.
    static void expectEverySignGone() {
        int signs = 0;
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            if (!sign->board->isActiveInTree()) continue;
            ++signs;
            EXPECT_LT(sign->fade->alpha, 0.01f) << sign->board->getInChildren<ui::Label>()->text;
        }
        EXPECT_GT(signs, 0);
    }
    static MenuScreen& menu() { return *game().uiController->findScreen<MenuScreen>(ScreenName::MenuScreen); }
    static SpinItem& spin() { return *menu().spinItem; }
    static const auto& allies() { return game().levelController->allyControllers; }
    static ZoneState zoneOf(const Ref<ItemController>& item) { return item->zoneState; }
    static bool inView(const Object& object) {
        const Vec3 at = Camera::main()->worldToViewport(object.position());
        return at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    }
};

TEST_F(PropHide, APlayerInNoZoneIsFoundWhereItStands) {
    open(kNormal);
    startHiding();
    play("wait 35");
    EXPECT_EQ(player().currentZone, nullptr);
    // A newcomer saw YOU cut off at the side while the camera watched the dino.
    const Ref<TagOnScreen> you = player().lessonUi->getInChildren<TagOnScreen>();
    ASSERT_TRUE(you);
    int whole = 0;
    for (int step = 0; step < 900 && reports(25).empty(); ++step) {
        play("wait 0.1");
        if (!you->object().isActiveInTree()) continue;
        const Vec3 seen = Camera::main()->worldToViewport(you->object().position());
        if (seen.z <= 0 || you->object().localScale().x == 0) continue;
        const Vec3 across = Camera::main()->object().rotation() * axis::right;
        for (const float side : {-1.0f, 1.0f}) {
            const float x =
                Camera::main()->worldToViewport(you->object().position() + across * (side * you->halfWidth)).x;
            EXPECT_TRUE(x >= 0 && x <= 1) << "at " << step;
        }
        ++whole;
    }
    EXPECT_GT(whole, 0);
    EXPECT_EQ(setting("levelHN"), 3);
    EXPECT_FALSE(inGame().passedNotice->isActive());
    // A newcomer was eaten with nothing to say why.
    EXPECT_TRUE(inGame().lostText->object().isActiveInTree());
    // A newcomer caught in the open by the clock was told WRONG PLACE!, though it had stood in no place at all.
    EXPECT_EQ(inGame().lostText->text,
              fmt::format("TIME'S UP!\nHIDE IN THE {}", inGame().zoneName(player().itemModel->zoneState)));
    play("wait 1");
    EXPECT_EQ(ShellUi::instance->gameLose->reasonText->text, inGame().lostText->text) << "the panel says it again";
}

/// Where the player stands as the hide ends, how it ends, and what the lose panel says for it; none for a win.
struct HideEnd {
    enum Place { kNowhere, kWrongPlace, kRightPlace } place;
    bool isByClock;
    const char* why;
};

class CaughtBecause : public PropHide, public testing::WithParamInterface<HideEnd> {};

TEST_P(CaughtBecause, ThePanelSaysWhyItFitsWhereThePlayerStoodAndHowTheHideEnded) {
    open(kNormal);
    startHiding();
    const ZoneState kind = player().itemModel->zoneState;
    Ref<ZoneCollider> spot;
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        const bool fits = (zone->zoneState == kind) == (GetParam().place == HideEnd::kRightPlace);
        if (fits && (!spot || !zone->isOnJump)) spot = zone;
    }
    ASSERT_TRUE(spot);
    if (GetParam().place != HideEnd::kNowhere) player().object().setPosition(spot->landingPoint->position());
    play(GetParam().isByClock ? "wait 31" : "wait 0.2; tap end_hide");
    ASSERT_TRUE(game().hasHideEnded());
    for (int step = 0; step < 1200 && LevelLife::instance->isPlaying(); ++step) play("wait 0.1");
    play("wait 1");
    const std::vector<std::string> reported = reports(25);
    ASSERT_EQ(reported.size(), 1);
    if (GetParam().place == HideEnd::kRightPlace) {
        EXPECT_EQ(reported.front(), "win") << "a toy in its place when the clock runs out is safe";
        return;
    }
    const std::string why = fmt::format("{}\nHIDE IN THE {}", GetParam().why, inGame().zoneName(kind));
    EXPECT_EQ(inGame().lostText->text, why);
    EXPECT_EQ(ShellUi::instance->gameLose->reasonText->text, why);
}

INSTANTIATE_TEST_SUITE_P(PlacesAndEnds, CaughtBecause,
                         testing::Values(HideEnd{HideEnd::kWrongPlace, true, "WRONG PLACE!"},
                                         HideEnd{HideEnd::kWrongPlace, false, "WRONG PLACE!"},
                                         HideEnd{HideEnd::kNowhere, false, "NOT HIDDEN!"},
                                         HideEnd{HideEnd::kRightPlace, true, ""}));

// A newcomer saw YOU wait at the screen's edge, with nothing to point the way, while the camera watched the dino.
TEST_F(PropHide, APlayerOutOfSightDuringTheSeekGetsAnArrowAtTheEdge) {
    open(kNormal);
    startHiding();
    play("wait 31");
    const Ref<kit::EdgeMarkers> markers = inGame().object().getInChildren<kit::EdgeMarkers>();
    ASSERT_TRUE(markers);
    int out = 0;
    for (int step = 0; step < 900 && reports(25).empty(); ++step) {
        play("wait 0.1");
        const Vec3 at = player().object().position() + Vec3(0, 1, 0);
        const bool isOut = markers->markFor(at).has_value();
        int shown = 0;
        for (const auto& arrow : markers->arrows) shown += arrow->object().isActiveInTree() ? 1 : 0;
        if (isOut && player().lessonUi->isActiveInTree()) {
            ++out;
            EXPECT_EQ(shown, 1) << "at " << step;
            // A newcomer saw a red arrow come up as the camera turned to the door, with nothing to say what it was.
            EXPECT_NE(markers->glyph, "🔺") << "it points at no danger";
            ASSERT_FALSE(markers->captions().empty());
            EXPECT_TRUE(markers->captions().front()->object().isActiveInTree()) << "at " << step;
            EXPECT_EQ(markers->captions().front()->text, "YOU") << "at " << step;
            // A newcomer saw YOU float over empty floor at the edge beside the arrow; another, the arrow lie over it.
            const TagOnScreen& tag = *player().lessonUi->getInChildren<TagOnScreen>();
            EXPECT_EQ(tag.object().localScale().x, 0) << "at " << step;
            if (tag.object().localScale().x == 0) continue;
            const Camera& eye = *Camera::main();
            const Vec3 across = eye.object().rotation() * axis::right * tag.halfWidth;
            const Vec3 seen = eye.worldToViewport(tag.object().position());
            const Vec2 word = Vec2(seen) * Screen::size();
            const float half =
                std::abs(eye.worldToViewport(tag.object().position() + across).x - seen.x) * Screen::size().x;
            // The word is about half as high as it is wide.
            const Rect wordRect{word - Vec2(half, half / 2), word + Vec2(half, half / 2)};
            for (const auto& arrow : markers->arrows) {
                if (!arrow->object().isActiveInTree()) continue;
                EXPECT_FALSE(seen.z > 0 && kit::overlaps(wordRect, arrow->screenRect()))
                    << "at " << step << ": YOU " << word.x << " " << word.y << ", arrow " << arrow->screenRect().min.x
                    << " " << arrow->screenRect().min.y;
            }
        }
    }
    EXPECT_GT(out, 0) << "the player went out of sight";
}

// A newcomer saw YOU's arrow at the screen's edge while the dino came for their copy in plain view in the middle.
TEST_F(PropHide, APlayerInPlainViewGetsNoArrowThroughTheLoss) {
    endANormalHideAtOnce();
    const Ref<kit::EdgeMarkers> markers = inGame().object().getInChildren<kit::EdgeMarkers>();
    ASSERT_TRUE(markers);
    int plain = 0, copyPlain = 0;
    for (int step = 0; step < 1200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.1");
        if (!player().lessonUi->isActiveInTree()) continue;
        // The toy through the seek, then the copy in its pose that the dino comes for.
        const bool isCopy = player().cloneAnimator && player().cloneAnimator->object().isActiveInTree();
        const Object& body = isCopy ? *player().cloneAnimator->object().parent() : player().itemModel->object();
        const auto on = screenRectOf(body, *Camera::main(), true);
        constexpr float kWellIn = 40;
        if (!on || glm::any(glm::lessThan(on->min, Vec2(kWellIn))) ||
            glm::any(glm::greaterThan(on->max, Screen::size() - kWellIn))) {
            continue;
        }
        ++plain;
        copyPlain += isCopy;
        EXPECT_FALSE(markers->isPointing()) << "at " << step << (isCopy ? ", the copy" : ", the toy");
    }
    EXPECT_GT(plain, 20);
    EXPECT_GT(copyPlain, 5) << "the dino coming for the copy";
}

// A newcomer who won saw the dino walk off with nothing to say why.
TEST_F(PropHide, ADinoThatPassesAWellHiddenPlayerSaysItFoundNothing) {
    open(kNormal);
    EXPECT_EQ(play("pilot 90")["result"].asText(), "win");
    EXPECT_TRUE(inGame().passedNotice->isActive());
    EXPECT_FALSE(inGame().caughtNotice->isActive());
}

// A newcomer held the stick as the clock ran out, and the running steps went on through the seek over a toy frozen
// as its item.
// A newcomer whose clock ran out saw the view cut to the seek with nothing said of the time: the seek's heading says
// the time is up for a moment as the player turns into its toy, and then that the dino is seeking.
TEST_F(PropHide, TheClockRunningOutSaysTimesUpAMoment) {
    open(kNormal);
    startHiding();
    for (int step = 0; step < 400 && !game().hasHideEnded(); ++step) play("wait 0.1");
    ASSERT_TRUE(game().hasHideEnded());
    EXPECT_TRUE(inGame().seekingNotice->isActiveInTree());
    EXPECT_EQ(inGame().seekingHeading->text, "TIME'S UP!");
    play("wait 2");
    EXPECT_EQ(inGame().seekingHeading->text, "THE DINO IS SEEKING!");
}

TEST_F(PropHide, TheRunningSoundsStopWhenTheClockEndsTheHideUnderAHeldStick) {
    open(kNormal);
    startHiding();
    // Held, and barely pushed, so that the toy walks slowly and stays in the room.
    play("press 0 540 480; move 0 545 482; move 0 550 484; wait 1");
    ASSERT_TRUE(player().isRunningSound);
    ASSERT_TRUE(AudioController::instance->ambiencePlayer->isPlaying()) << "the steps run while it walks";
    for (int step = 0; step < 400 && !game().hasHideEnded(); ++step) play("wait 0.1");
    ASSERT_TRUE(game().hasHideEnded());
    play("wait 0.5");
    EXPECT_FALSE(player().isRunningSound);
    EXPECT_FALSE(AudioController::instance->ambiencePlayer->isPlaying());
    play("release 0");
}

class LateWaterJump : public PropHide, public testing::WithParamInterface<Level> {};

/// The jump begins half a second before the clock runs out, and lands after it: in the first level the landing would
/// end the hide, in the second it would hint at ending it.
TEST_P(LateWaterJump, LeavesTheSeekAlone) {
    open(GetParam());
    startHiding();
    play("wait 29");
    standOnTheWaterJump();
    play("wait 0.3");
    ASSERT_TRUE(player().isOnJump);
    play("wait 0.5");
    ASSERT_TRUE(game().hasHideEnded());
    ASSERT_TRUE(player().isOnJump);
    play("wait 1");
    ASSERT_FALSE(player().isOnJump);
    for (const auto& ally : allies()) EXPECT_NE(ally->agent->speed, AllyController::kRushSpeed);
    EXPECT_FALSE(inGame().endHideButton->object().isActive());
    EXPECT_FALSE(inGame().lessonDimmer->isActive());
}

INSTANTIATE_TEST_SUITE_P(BothTutorialLevels, LateWaterJump, testing::Values(kFirstTutorial, kSecondTutorial));

TEST_F(PropHide, TheSeekSaysHowManyTheDinoWillCheckBeforeThePlayer) {
    endANormalHideAtOnce();
    const int count = static_cast<int>(std::ssize(allies()));
    ASSERT_GT(count, 1);
    std::vector<std::string> shown;
    for (int step = 0; step < 200 && reports(25).empty(); ++step) {
        play("wait 0.3");
        for (const std::string& text : texts()) {
            if ((text.find("THEN YOURS") != std::string::npos || text == countFor(0)) &&
                (shown.empty() || shown.back() != text)) {
                shown.push_back(text);
            }
        }
    }
    std::vector<std::string> expected;
    for (int left = count; left >= 0; --left) expected.push_back(countFor(left));
    EXPECT_EQ(shown, expected) << "one fewer at each body the dino has checked, down to the player";
}

// A newcomer saw the count jump from 3 to YOU'RE NEXT! where allies stood close together and were checked at once.
TEST_F(PropHide, BodiesCheckedAtOnceStillCountDownOneByOne) {
    // Long before the dino sets off, as if it checked three bodies in one frame.
    checkThreeBodiesAtOnce();
    EXPECT_EQ(countsShown(30), kThreeToYou);
}

// A newcomer saw 3 TO CHECK give way to PHEW... NOT FOUND! where the last bodies and the player stood together.
TEST_F(PropHide, TheCountReachesThePlayerBeforeTheSeekSaysHowItEnded) {
    // As if the dino checked three bodies and then passed the player, all in one frame.
    checkThreeBodiesAtOnce();
    inGame().endSeek(inGame().passedNotice);
    EXPECT_EQ(countsShown(40), kThreeToYou);
    EXPECT_TRUE(inGame().passedNotice->isActive());
    EXPECT_FALSE(inGame().seekingNotice->isActive()) << "the notices do not lie on each other";
}

// A newcomer saw the count stay as it was while the dino ate the ally it had counted.
TEST_F(PropHide, AGrabbedAllyLeavesTheCountAtOnce) {
    endANormalHideAtOnce();
    const int count = static_cast<int>(std::ssize(allies()));
    Object* hand = game().levelController->bossController->holdPoint.get();
    int grabbed = -1;
    for (int step = 0; step < 600 && grabbed < 0; ++step) {
        play("wait 0.05");
        for (int i = 0; i < count; ++i) {
            if (allies()[i]->object().parent().get() == hand) grabbed = i;
        }
    }
    ASSERT_GE(grabbed, 0) << "the first allies are sent to a wrong zone, so one is grabbed";
    play(fmt::format("wait {}", InGameScreen::kSeekStepSeconds));
    const int left = count - grabbed - 1;
    EXPECT_EQ(inGame().seekingLeftText->text, countFor(left));
    EXPECT_FALSE(game().levelController->bossController->isActive) << "before the dino sets off for the next body";
}

// The dino checks a body from some way off: while it does, a line in the colour of the body's word runs from its
// eyes to the body, and it is the body it looks at, so that the word reads as the dino's.
void expectLooksAt(const BossController& boss, const Object& line, const Object& body) {
    EXPECT_EQ(boss.lookingAt().get(), &body);
    ASSERT_TRUE(line.isActiveInTree());
    EXPECT_LT(glm::distance(line.position(), boss.eyes->position()), 0.01f);
    const Vec3 end = line.position() + line.rotation() * axis::forward * line.localScale().z;
    EXPECT_LT(glm::distance(end, body.position() + Vec3(0, InGameScreen::kFoundMarkHeight, 0)), 0.05f);
}

// A newcomer saw toys hidden in a wrong place vanish from the room with nothing to say the dino had found them.
TEST_F(PropHide, AFoundToyGetsItsMomentWhereItStood) {
    endANormalHideAtOnce();
    const BossController& boss = *game().levelController->bossController;
    const InGameScreen& screen = inGame();
    Ref<AllyController> found;
    Vec3 spot{0};
    for (int step = 0; step < 600 && !found; ++step) {
        play("wait 0.05");
        if (screen.foundMark->object().isActiveInTree()) found = boss.allyController;
    }
    ASSERT_TRUE(found) << "the first allies are sent to a wrong zone, so one is found";
    EXPECT_FALSE(found->isInZone);
    // FOUND! is the dino's: it looks at the toy, a line in the word's colour from its eyes to the toy.
    expectLooksAt(boss, *boss.foundSight, found->object());
    EXPECT_FALSE(boss.passedSight->isActiveInTree());
    EXPECT_NE(found->object().parent(), boss.holdPoint) << "before the dino's hand has it";
    spot = found->object().position();
    ASSERT_TRUE(screen.foundAt());
    EXPECT_LT(glm::distance(*screen.foundAt(), spot), 0.01f);
    EXPECT_EQ(screen.foundPlate->object().getInChildren<ui::Label>()->text, "FOUND!");
    // The ring stands round the toy on the screen.
    const Vec2 toy = Vec2(Camera::main()->worldToScreen(spot + Vec3(0, InGameScreen::kFoundMarkHeight, 0)));
    EXPECT_LT(glm::distance(screen.foundFlash->object().get<ui::Box>()->screenRect().centre(), toy), 5.0f);
    for (int step = 0; step < 100 && found->object().parent() != boss.holdPoint; ++step) play("wait 0.05");
    ASSERT_EQ(found->object().parent(), boss.holdPoint);
    // Taken from its place in a puff there, FOUND! still standing where it was.
    EXPECT_TRUE(boss.grabEffect->isPlaying());
    EXPECT_FALSE(boss.foundSight->isActiveInTree()) << "the line goes once the dino has the toy";
    EXPECT_FALSE(boss.lookingAt());
    EXPECT_LT(glm::distance(boss.grabEffect->object().position(), spot), 0.01f);
    EXPECT_TRUE(screen.foundMark->object().isActiveInTree());
    EXPECT_GT(glm::distance(found->object().position(), spot), 0.5f);
}

// A newcomer watched the dino walk up to toys and on with nothing to say what it made of them: a toy passed gets its
// moment too, in words of its own, and neither word lies on the seek's heading.
TEST_F(PropHide, APassedToyGetsItsMomentWhereItStood) {
    endANormalHideAtOnce();
    const BossController& boss = *game().levelController->bossController;
    const InGameScreen& screen = inGame();
    int passed = 0, found = 0;
    std::optional<Vec3> last;
    for (int step = 0; step < 1200 && !boss.isSeekingPlayer; ++step) {
        play("wait 0.05");
        if (!screen.foundMark->object().isActiveInTree()) continue;
        if (screen.foundPlate->object().isActiveInTree()) {
            const Rect plate = screen.foundPlate->screenRect();
            EXPECT_TRUE(plate.min.x >= 0 && plate.min.y >= 0 && plate.max.x <= Screen::size().x &&
                        plate.max.y <= Screen::size().y)
                << "whole on the screen at " << step;
        }
        // Where the toy stands high in the view, its word keeps off the seek's heading and count over it.
        if (screen.foundMark->alpha > 0.5f && screen.foundPlate->object().isActiveInTree()) {
            for (const Ref<ui::Box>& part : screen.seekingNotice->getAllInChildren<ui::Box>()) {
                EXPECT_FALSE(kit::overlaps(screen.foundPlate->screenRect(), part->screenRect())) << "at " << step;
            }
        }
        if (screen.foundAt() == last) continue;
        last = screen.foundAt();
        // The toy that it marks, which has not been taken from its place yet.
        const auto marked = std::ranges::find_if(
            allies(), [&](const auto& ally) { return maths::flatDistance(*last, ally->object().position()) < 0.01f; });
        ASSERT_NE(marked, allies().end());
        const std::string said = screen.foundPlate->object().getInChildren<ui::Label>()->text;
        EXPECT_EQ(said, (*marked)->isInZone ? "HIDDEN RIGHT!" : "FOUND!");
        expectLooksAt(boss, *((*marked)->isInZone ? boss.passedSight : boss.foundSight), (*marked)->object());
        ++((*marked)->isInZone ? passed : found);
    }
    EXPECT_GT(passed, 0);
    EXPECT_GT(found, 0);
}

// A newcomer saw FOUND! cut off at the screen's edge, and HIDDEN RIGHT! slid into a corner for a toy beyond it: a
// plate is whole on the screen beside its toy, or not shown at all.
TEST_F(PropHide, APlateIsWholeOnTheScreenOrNotShown) {
    open(kNormal);
    startHiding();
    play("tap end_hide; wait 0.5");
    InGameScreen& screen = inGame();
    const Camera& camera = *Camera::main();
    const Vec3 across = camera.object().rotation() * axis::right;
    int beyondSeen = 0, inSeen = 0;
    for (const float side : {1.0f, -1.0f}) {
        for (const float beyond : {-0.08f, 0.04f}) {
            // A spot on the floor just in from the edge of the picture, or just beyond it, on the one side and then
            // the other.
            Vec3 spot = player().object().position();
            for (int step = 0; step < 400; ++step) {
                const float x = camera.worldToViewport(spot + Vec3(0, InGameScreen::kFoundMarkHeight, 0)).x;
                if (side > 0 ? x > 1 + beyond : x < -beyond) break;
                spot += across * (0.05f * side);
            }
            screen.markFound(spot);
            for (const char* when : {"wait 0.02", "wait 0.1", "wait 0.5"}) {
                play(when);
                ASSERT_TRUE(screen.foundMark->object().isActiveInTree());
                // Where the toy is now, as the view drifts.
                const Vec2 at = Vec2(camera.worldToViewport(spot + Vec3(0, InGameScreen::kFoundMarkHeight, 0)));
                const bool isShown = screen.foundPlate->object().isActiveInTree();
                if (glm::any(glm::lessThan(at, Vec2(0))) || glm::any(glm::greaterThan(at, Vec2(1)))) {
                    EXPECT_FALSE(isShown) << side << ", " << beyond << ", " << when;
                    ++beyondSeen;
                } else if (glm::all(glm::greaterThan(at, Vec2(0.03f))) && glm::all(glm::lessThan(at, Vec2(0.97f)))) {
                    EXPECT_TRUE(isShown) << side << ", " << beyond << ", " << when;
                    ++inSeen;
                }
                if (!isShown) continue;
                const Rect plate = screen.foundPlate->screenRect();
                EXPECT_GE(plate.min.x, 0) << side << ", " << when;
                EXPECT_LE(plate.max.x, Screen::size().x) << side << ", " << when;
                EXPECT_GE(plate.min.y, 0) << side << ", " << when;
                EXPECT_LE(plate.max.y, Screen::size().y) << side << ", " << when;
            }
        }
    }
    EXPECT_GT(beyondSeen, 0);
    EXPECT_GT(inSeen, 0);
}

// A newcomer saw half of FOUND! under the seek's heading, for a toy that stood behind it: a plate is never covered
// by the seek's words nor by the view buttons, wherever under them its toy stands.
TEST_F(PropHide, APlateIsNeverUnderTheSeeksWords) {
    openTheSeeksWideView();
    InGameScreen& screen = inGame();
    const Camera& camera = *Camera::main();
    const float floor = player().object().position().y;
    std::vector<Ref<ui::Box>> words = screen.seekingNotice->getAllInChildren<ui::Box>();
    for (const Ref<ui::Box>& part : screen.showPlayerButton->object().getAllInChildren<ui::Box>())
        words.push_back(part);
    int shown = 0;
    for (const Ref<ui::Box>& under : words) {
        if (!under->object().isActiveInTree()) continue;
        const Ray ray = camera.screenPointToRay(under->screenRect().centre());
        screen.markFound(ray.at((floor + InGameScreen::kFoundMarkHeight - ray.origin.y) / ray.direction.y));
        play("wait 0.1");
        if (!screen.foundPlate->object().isActiveInTree()) continue;
        ++shown;
        for (const Ref<ui::Box>& part : words) {
            if (part->object().isActiveInTree()) {
                EXPECT_FALSE(kit::overlaps(screen.foundPlate->screenRect(), part->screenRect()))
                    << "toy under " << under->object().name << ", plate over " << part->object().name;
            }
        }
    }
    EXPECT_GT(shown, 0);
}

// A newcomer read FOUND!, over a toy beside their pool, as said of them: it stood just over their YOU. A plate for
// another toy keeps clear of the player's toy and YOU, wherever round it that toy stands, and is the smaller. A later
// one saw FOUND! for a toy just beside theirs come up on their own side, beside YOU: it stands on the far side of the
// toy it speaks of, nearer it than the player's.
// A newcomer took FOUND! for their own catch where it stood near their toy after the found toy had gone to the
// dino's hand, and HIDDEN RIGHT! under another toy for their own: while it shows, a plate is joined by a leader to a
// dot on the spot of the toy it speaks of.
TEST_F(PropHide, APlateIsJoinedToItsToysSpot) {
    openTheSeeksWideView();
    InGameScreen& screen = inGame();
    const Camera& camera = *Camera::main();
    const Vec3 eye = camera.object().position(), look = camera.object().rotation() * axis::forward;
    const Vec3 middle = eye - look * (eye.y / look.y);
    player().object().setPosition(middle);
    const Vec3 across = camera.object().rotation() * axis::right;
    int joined = 0;
    for (const float far : {-3.0f, -1.5f, 1.5f, 3.0f}) {
        screen.markFound(middle + across * far);
        // Long after the ring's flash, as the found toy hangs in the dino's hand.
        play("wait 1.2");
        if (!screen.foundPlate->object().isActiveInTree()) continue;
        ++joined;
        ASSERT_TRUE(screen.foundSpot->object().isActiveInTree());
        ASSERT_TRUE(screen.foundLeader->object().isActiveInTree());
        // The dino may have come to a toy of its own meanwhile.
        ASSERT_TRUE(screen.foundAt());
        const Vec2 toy = camera.worldToScreen(*screen.foundAt() + Vec3(0, InGameScreen::kFoundMarkHeight, 0));
        const Rect dot = screen.foundSpot->object().get<ui::Box>()->screenRect();
        const Rect leader = screen.foundLeader->object().get<ui::Box>()->screenRect();
        EXPECT_LT(glm::distance(dot.centre(), toy), 5.0f) << far;
        EXPECT_TRUE(kit::overlaps(leader, dot)) << far;
        EXPECT_TRUE(kit::overlaps(leader.grown(2), screen.foundPlate->screenRect())) << far;
    }
    EXPECT_GT(joined, 1);
    play("wait 2");
    EXPECT_FALSE(screen.foundSpot->object().isActiveInTree()) << "it goes with the plate";
}

TEST_F(PropHide, AnotherToysPlateKeepsOffThePlayersToyAndYou) {
    openTheSeeksWideView();
    InGameScreen& screen = inGame();
    const Camera& camera = *Camera::main();
    const Ref<TagOnScreen> you = player().lessonUi->getInChildren<TagOnScreen>();
    const Vec3 across = camera.object().rotation() * axis::right;
    const Vec3 ahead = glm::normalize(Vec3(camera.object().rotation() * axis::forward) * Vec3(1, 0, 1));
    // The player stands on the floor in the middle of the seek's view.
    const Vec3 eye = camera.object().position(), look = camera.object().rotation() * axis::forward;
    player().object().setPosition(eye - look * (eye.y / look.y));
    play("wait 0.1");
    const Vec3 at = player().object().position();
    int shown = 0;
    for (const Vec3& step : {ahead, -ahead, across, -across}) {
        for (const float far : {1.0f, 1.5f, 2.5f}) {
            screen.markFound(at + step * far);
            play("wait 0.3");
            ASSERT_TRUE(screen.foundMark->object().isActiveInTree());
            const auto youAt = you->screenRect();
            ASSERT_TRUE(youAt);
            const Rect plate = screen.foundPlate->screenRect();
            const Vec2 toyAt = camera.worldToScreen(at + step * far + Vec3(0, InGameScreen::kFoundMarkHeight, 0));
            const Vec2 playerAt = camera.worldToScreen(at + Vec3(0, InGameScreen::kFoundMarkHeight, 0));
            // Where no side will do, none is shown.
            if (!screen.foundPlate->object().isActiveInTree()) continue;
            ++shown;
            const float fromPlayer = glm::distance(plate.centre(), playerAt);
            if (fromPlayer < InGameScreen::kFoundPlateFarFromPlayer) {
                EXPECT_LT(glm::distance(plate.centre(), toyAt), fromPlayer)
                    << "on the player's side of the toy, " << far << " " << step.x << "," << step.z;
            }
            EXPECT_FALSE(kit::overlaps(plate.grown(20), *youAt)) << far << " " << step.x << "," << step.z;
            if (const auto toy = screenRectOf(player().object(), camera)) {
                EXPECT_FALSE(kit::overlaps(plate.grown(20), *toy)) << far << " " << step.x << "," << step.z;
            }
            EXPECT_LT(plate.size().y, youAt->size().y) << "smaller than YOU";
        }
    }
    EXPECT_GT(shown, 6);
}

// A newcomer saw HIDDEN RIGHT! under SEE ME, for a toy that stood under the button, and their own toy cut by the
// screen's bottom edge with YOU over it. A plate keeps off the view buttons; a toy cut by the edge gets the arrow.
TEST_F(PropHide, ThePlateKeepsOffTheViewButtonsAndACutToyGetsTheArrow) {
    openTheSeeksWideView();
    InGameScreen& screen = inGame();
    const Camera& camera = *Camera::main();
    const float floor = player().object().position().y;
    // The spot on the floor whose toy shows nearest `wanted` on the screen, or beyond its edge there.
    const auto spotShownAt = [&](Vec2 wanted) {
        std::optional<Vec3> spot;
        float nearest = std::numeric_limits<float>::max();
        for (float x = -30; x <= 30; x += 0.25f) {
            for (float z = -10; z <= 60; z += 0.25f) {
                const Vec3 at{x, floor, z};
                const Vec3 seen = camera.worldToScreen(at + Vec3(0, InGameScreen::kFoundMarkHeight, 0));
                if (seen.z <= 0 || glm::distance(Vec2(seen), wanted) >= nearest) continue;
                nearest = glm::distance(Vec2(seen), wanted);
                spot = at;
            }
        }
        return spot;
    };
    const Rect button = screen.showPlayerButton->object().get<ui::Box>()->screenRect();
    // Just under SEE ME; and just beyond the screen's edge beside it, beside its top and over it, where the plate
    // slides in along the edge: a newcomer saw HIDDEN RIGHT! stand on SEE ME.
    for (const Vec2& wanted :
         {button.centre() - Vec2(0, button.size().y * 0.8f), Vec2(Screen::size().x + 60, button.centre().y),
          Vec2(Screen::size().x + 60, button.max.y + 40), Vec2(button.centre().x, Screen::size().y + 60)}) {
        const std::optional<Vec3> spot = spotShownAt(wanted);
        ASSERT_TRUE(spot);
        screen.markPassed(*spot);
        play("wait 0.3");
        ASSERT_TRUE(screen.foundMark->object().isActiveInTree());
        // A toy beyond the edge has no plate at all.
        if (!screen.foundPlate->object().isActiveInTree()) continue;
        for (const Ref<ui::Box>& part : screen.showPlayerButton->object().getAllInChildren<ui::Box>()) {
            EXPECT_FALSE(kit::overlaps(screen.foundPlate->screenRect(), part->screenRect()))
                << "toy at " << wanted.x << " " << wanted.y;
        }
    }
    // The player's toy half over the screen's bottom edge, wherever the view has turned to, its middle still in from
    // the edge by more than an arrow's margin.
    const auto toyRect = [&] { return screenRectOf(player().itemModel->object(), camera); };
    const Ref<TagOnScreen> you = player().lessonUi->getInChildren<TagOnScreen>();
    player().characterController->setEnabled(false);
    int cut = 0;
    for (int step = 0; step < 60 && cut < 5; ++step) {
        const Ray ray = camera.screenPointToRay({Screen::size().x * 0.5f, 44 + step % 20});
        player().object().setPosition(ray.at((floor + 1 - ray.origin.y) / ray.direction.y) - Vec3(0, 1, 0));
        play("wait 0.02");
        const auto toy = toyRect();
        if (!toy || toy->min.y >= 0 || toy->max.y <= 0) continue;
        ++cut;
        EXPECT_TRUE(you->isPointedAt && you->isPointedAt()) << "the arrow at the edge points to it";
        EXPECT_FALSE(you->screenRect()) << "and YOU is not drawn over the cut toy";
    }
    EXPECT_EQ(cut, 5);
}

// A newcomer saw SEE ME come up with nothing to say what it did: in a newcomer's first levels a line under it says so
// the first time it shows, for a few seconds, and goes when it is tapped.
// It says so only while the view is away from the player's toy: a newcomer read it over a view that showed their toy.
TEST_F(PropHide, SeeMeSaysWhatItDoesTheFirstTime) {
    openTheSeeksWideView();
    InGameScreen& screen = inGame();
    ASSERT_TRUE(screen.showPlayerButton->object().isActiveInTree());
    const Camera& camera = *Camera::main();
    const Vec3 eye = camera.object().position(), look = camera.object().rotation() * axis::forward;
    const Vec3 ahead = glm::normalize(look * Vec3(1, 0, 1));
    const float floor = player().object().position().y;
    // The player's toy in the middle of the view, and then behind the camera.
    player().object().setPosition(eye - look * ((eye.y - floor) / look.y));
    play("wait 0.1");
    ASSERT_TRUE(screenRectOf(player().object(), camera));
    EXPECT_FALSE(screen.seeMeHint->isActiveInTree()) << "the view shows the player's toy";
    player().object().setPosition(Vec3(eye.x, floor, eye.z) - ahead * 15.0f);
    play("wait 0.1");
    ASSERT_TRUE(screen.seeMeHint->isActiveInTree());
    EXPECT_EQ(screen.seeMeHint->getInChildren<ui::Label>()->text, "TAP: BACK TO YOUR TOY");
    // Whole on the screen, and clear of the words over the seek.
    const Rect hint = screen.seeMeHint->get<ui::Box>()->screenRect();
    EXPECT_GE(hint.min.x, 0);
    EXPECT_LE(hint.max.x, Screen::size().x);
    for (const Ref<ui::Box>& part : screen.seekingNotice->getAllInChildren<ui::Box>()) {
        if (part->object().isActiveInTree()) {
            EXPECT_FALSE(kit::overlaps(hint, part->screenRect()));
        }
    }
    play(fmt::format("wait {}", InGameScreen::kSeeMeHintSeconds));
    EXPECT_FALSE(screen.seeMeHint->isActiveInTree()) << "gone after a few seconds";
    // Back to the dino and to the player again: it does not come back.
    play("tap view_player; wait 0.5; tap view_boss; wait 0.5");
    EXPECT_FALSE(screen.seeMeHint->isActiveInTree());
}

// A newcomer met I'M HIDDEN! new on the second lesson with nothing to say what it was for: once the player has walked
// and let go, a hint says so, with its hand on the button, for a few seconds in all; only on the level that brings it.
class EndHideHint : public PropHide, public testing::WithParamInterface<Level> {
protected:
    /// Drags the stick a little way and lets go.
    void walkAndLetGo() {
        play("press 0 540 500; move 0 560 560; wait 0.3; move 0 600 700; wait 0.5; release 0; wait 0.3");
    }
};
INSTANTIATE_TEST_SUITE_P(LessonAndNormal, EndHideHint, testing::Values(kSecondTutorial, kNormal));

TEST_P(EndHideHint, SaysWhatIAmHiddenIsForOnTheLevelThatBringsIt) {
    open(GetParam());
    startHiding();
    InGameScreen& screen = inGame();
    ASSERT_TRUE(screen.endHideButton->object().isActiveInTree());
    EXPECT_FALSE(screen.endHideHint->isActiveInTree()) << "not over the walk hint";
    walkAndLetGo();
    ASSERT_TRUE(screen.endHideButton->object().isActiveInTree());
    if (GetParam() == kNormal) {
        EXPECT_FALSE(screen.endHideHint->isActiveInTree()) << "a button met before";
        return;
    }
    ASSERT_TRUE(screen.endHideHint->isActiveInTree());
    EXPECT_EQ(screen.endHideHint->getInChildren<ui::Label>()->text, "HIDDEN RIGHT? TAP I'M HIDDEN!");
    EXPECT_TRUE(kit::overlaps(screen.endHideHint->child(0).get<ui::Box>()->screenRect(),
                              screen.endHideButton->object().get<ui::Box>()->screenRect()))
        << "its hand on the button";
    // Walking again hides it with the button; it comes back with it, for what is left of its time.
    play("press 0 540 500; move 0 560 560; wait 0.3");
    EXPECT_FALSE(screen.endHideHint->isActiveInTree()) << "while walking";
    play("release 0; wait 0.1");
    EXPECT_TRUE(screen.endHideHint->isActiveInTree()) << "back with the button";
    play(fmt::format("wait {}", InGameScreen::kEndHideHintSeconds));
    EXPECT_FALSE(screen.endHideHint->isActiveInTree()) << "gone after a few seconds";
    walkAndLetGo();
    EXPECT_FALSE(screen.endHideHint->isActiveInTree()) << "and it does not come back";
}

// A newcomer saw the allies that hid in their pool crowd round their toy and cover it and its puff, and a sailboat
// settle over their duck. An ally over the player's toy on the screen is drawn faint; one beyond it, or away, is not.
TEST_F(PropHide, AnAllyOverThePlayersToyIsDrawnFaint) {
    openTheSeeksWideView();
    const Camera& camera = *Camera::main();
    const Vec3 eye = camera.object().position(), look = camera.object().rotation() * axis::forward;
    player().object().setPosition(eye - look * (eye.y / look.y));
    // The last the dino comes to, which stays where it is put meanwhile.
    AllyController& ally = *allies().back();
    const Vec3 from = ally.object().position();
    const Vec3 at = player().object().position();
    const Vec3 towardsEye = glm::normalize(Vec3(eye.x - at.x, 0, eye.z - at.z));
    const auto faintest = [&] {
        float most = 0;
        for (const Ref<MeshRenderer>& part : ally.object().getAllInChildren<MeshRenderer>())
            most = std::max(most, part->tint.a);
        return most;
    };
    const struct {
        const char* where;
        Vec3 to;
        bool isFaint;
    } cases[] = {
        {"on the player's spot", Vec3(at.x, from.y, at.z), true},
        {"before the player's toy", Vec3(at.x, from.y, at.z) + towardsEye * 1.8f, true},
        {"beyond the player's toy", Vec3(at.x, from.y, at.z) - towardsEye * 3.0f, false},
        {"where it hid", from, false},
    };
    for (const auto& place : cases) {
        ally.object().setPosition(place.to);
        play("wait 0.6");
        EXPECT_EQ(ally.isOverThePlayer(), place.isFaint) << place.where;
        if (place.isFaint) {
            EXPECT_LT(faintest(), 0.5f) << place.where;
        } else {
            EXPECT_GT(faintest(), 0.95f) << place.where;
        }
    }
}

// A newcomer followed the hint's hand, which roamed about the bedroom, rather than the line to the pool; a later one
// saw it drag over the YOU tag, away from the stick that walks.
TEST_F(PropHide, TheFirstHandDragsTheStickTheWayOfTheLine) {
    open(kFirstTutorial);
    startHiding();
    const TutorialLine& line = *game().levelController->itemMap->tutorialLine;
    ASSERT_TRUE(inGame().pathHand->isActiveInTree());
    EXPECT_FALSE(inGame().walkHint->child(0).isActive()) << "the roaming hand";
    const auto screenPoint = [](Vec3 at) { return Vec2(Camera::main()->worldToScreen(at)) / Screen::size(); };
    std::vector<float> along;
    // Within one stroke, as the camera rises from the toys' arrival to the hide's first view.
    for (int step = 0; step < 4; ++step) {
        play("wait 0.2");
        const Joystick& stick = *inGame().joystick;
        const Rect ring =
            (stick.restMark && stick.restMark->object().isActiveInTree() ? *stick.restMark : *stick.background)
                .screenRect();
        const Vec2 from = ring.centre() / Screen::size();
        const Vec2 way = screenPoint(line.lineTarget->position()) - screenPoint(player().object().position());
        const Vec2 at = inGame().pathHand->get<ui::Box>()->anchorMin();
        along.push_back(glm::dot(at - from, way) / glm::length(way));
        EXPECT_LT(glm::length(at - from - glm::normalize(way) * along.back()), 0.01f) << "the way of the line";
        EXPECT_LE(along.back() * Screen::size().y, ring.size().x) << "within reach of the ring";
    }
    EXPECT_TRUE(std::is_sorted(along.begin(), along.end()));
    EXPECT_GT(along.back() - along.front(), 0.02f) << "towards the pool";
    play("press 0 540 500; wait 0.1; release 0; wait 0.1");
    EXPECT_FALSE(inGame().pathHand->isActiveInTree()) << "gone with the hint at the first touch";
}

// A newcomer saw the hand of TAP TO START HIDING tap a teddy rather than the player's toy.
TEST_F(PropHide, TheStartHandTapsThePlayer) {
    open(kSecondTutorial);
    play("tap play; wait 14; tap confirm; wait 0.6");
    const Ref<Object> tip = menu().lessonHand->find("Hand/Tip");
    ASSERT_TRUE(tip && tip->isActiveInTree());
    const Vec2 at = tip->get<ui::Box>()->screenRect().centre();
    const auto away = [&](const Object& body) {
        return glm::distance(Vec2(Camera::main()->worldToScreen(body.position() + Vec3(0, 0.5f, 0))), at);
    };
    const float fromPlayer = away(player().object());
    for (const auto& ally : allies()) EXPECT_LT(fromPlayer, away(ally->object()));
    EXPECT_LT(fromPlayer, 120);
    // A later newcomer found the glove over the toy that it pointed at.
    EXPECT_GT(fromPlayer, 60) << "at the toy's edge";
}

// A newcomer read TAP TO START HIDING over their own toy.
TEST_F(PropHide, TheStartLineStandsClearOfThePlayersToy) {
    open(kFirstTutorial);
    play("tap play; wait 14; tap got_it; wait 0.8");
    ASSERT_TRUE(menu().lessonHand->isActiveInTree());
    ASSERT_TRUE(player().itemModel && player().itemModel->object().isActiveInTree());
    const auto toy = screenRectOf(player().itemModel->object(), *Camera::main());
    ASSERT_TRUE(toy);
    int lines = 0;
    for (const Ref<ui::Label>& line : menu().lessonHand->getAllInChildren<ui::Label>()) {
        if (line->text != "TAP TO START HIDING") continue;
        ++lines;
        EXPECT_FALSE(kit::overlaps(line->object().get<ui::Box>()->screenRect(), *toy));
    }
    EXPECT_EQ(lines, 1);
}

// A newcomer found the bunny hidden in huge puffs at the second level's start.
TEST_F(PropHide, TheNextLevelStartsWithoutAPuff) {
    open(kFirstTutorial);
    ASSERT_EQ(play("pilot 90")["result"].asText(), "win");
    play("wait 1.3; tap close; tap collect; wait 3; tap next");
    int looked = 0;
    for (int step = 0; step < 60; ++step) {
        play("wait 0.1");
        // Once the level has loaded.
        if (!GameManager::instance.get() || !game().playerController || !game().playerController->smokeEffect) continue;
        ++looked;
        EXPECT_FALSE(player().smokeEffect->isPlaying()) << "at step " << step;
    }
    EXPECT_GT(looked, 10);
    EXPECT_TRUE(menu().object().isActiveInTree());
}

// A newcomer took the three still-looking cards of the spin for a choice, and tapped one, which did nothing; and then
// saw the light that ran over the cards stop on a locked one, as if its toy were theirs.
class SpinLight : public PropHide, public testing::WithParamInterface<Level> {};

TEST_P(SpinLight, BeatsOnlyOnTheCardThePlayerGets) {
    open(GetParam());
    play("tap play");
    std::set<float> lit;
    int rolling = 0;
    for (int step = 0; step < 280 && !spin().spinPlayButton->object().isActiveInTree(); ++step) {
        play("wait 0.05");
        if (!spin().runner->isActiveInTree()) continue;
        ++rolling;
        EXPECT_TRUE(spin().rollingText->isActiveInTree());
        lit.insert(spin().runner->get<ui::Box>()->anchoredPosition().x);
    }
    ASSERT_TRUE(spin().spinPlayButton->object().isActiveInTree());
    EXPECT_GT(rolling, 20);
    EXPECT_EQ(lit, std::set<float>{spin().freeButton->box().anchoredPosition().x})
        << "the light stays on the free card";
    EXPECT_FALSE(spin().runner->isActiveInTree());
    EXPECT_FALSE(spin().rollingText->isActiveInTree());
    EXPECT_EQ(spin().chosen->anchoredPosition().x, spin().freeButton->box().anchoredPosition().x)
        << "the roll ends on the card it lit";
}

INSTANTIATE_TEST_SUITE_P(PropHide, SpinLight, testing::Values(kSecondTutorial, kNormal));

// A newcomer's first press only started the hide, and a drag from it did not walk: the toy stood until they pressed
// again.
TEST_F(PropHide, ThePressThatStartsTheHideWalks) {
    open(kNormal);
    play("tap play; wait 14; tap confirm; wait 0.6");
    ASSERT_TRUE(menu().eventTrigger->object().isActiveInTree());
    const Vec3 from = player().object().position();
    play("press 0 540 700; wait 0.2; move 0 540 900; wait 0.6");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_GT(maths::flatDistance(player().object().position(), from), 1.5f);
    play("release 0");
}

// A newcomer who walked along the first lesson's dotted line got stuck on the toy box that it ran through.
TEST_F(PropHide, TheFirstLessonsLineCrossesNoSolidBody) {
    open(kFirstTutorial);
    startHiding();
    const TutorialLine& line = *game().levelController->itemMap->tutorialLine;
    ASSERT_TRUE(line.object().isActiveInTree());
    const Vec3 from = player().object().position() + Vec3(0, 1, 0);
    const Vec3 to = line.lineTarget->position();
    // A ball as wide as the player meets nothing before the pool's own rim, which the jump takes the player over.
    const auto hit = physics::sphereCast({from, to - from}, 0.5f, glm::distance(from, to),
                                         QueryFilter(LayerMask{kGroundLayer}).solidOnly());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name, "Rim") << "at " << hit->distance << " of " << glm::distance(from, to);
}

class SeekView : public PropHide, public testing::WithParamInterface<Level> {
protected:
    /// Opens the level, hides, and waits for the seek's view, where SEE ME shows.
    void hideAndWaitForTheSeek() {
        open(GetParam());
        startHiding();
        if (GetParam() == kNormal) play("tap end_hide");
        for (int step = 0; step < 400 && !inGame().showPlayerButton->object().isActiveInTree(); ++step) {
            play("wait 0.1");
        }
        ASSERT_TRUE(inGame().showPlayerButton->object().isActiveInTree());
    }
};

// A newcomer saw SEE ME lying on the KITCHEN sign at the back of the seek's wide view.
TEST_P(SeekView, LeavesTheSignsClearOfTheViewButtons) {
    ASSERT_NO_FATAL_FAILURE(hideAndWaitForTheSeek());
    const auto signs = game().levelController->itemMap->object().getAllInChildren<SignBoard>();
    int seen = 0;
    for (int step = 0; step < 120 && inGame().showPlayerButton->object().isActiveInTree(); ++step) {
        for (const auto& button : {inGame().showPlayerButton, inGame().showBossButton}) {
            if (!button->object().isActiveInTree()) continue;
            std::vector<Rect> parts{button->object().get<ui::Box>()->screenRect()};
            // What of it shows: the line under SEE ME goes after its first seconds.
            for (const auto& part : button->object().children()) {
                const auto box = part->get<ui::Box>();
                if (box && part->isActiveInTree()) parts.push_back(box->screenRect());
            }
            for (const Ref<SignBoard>& sign : signs) {
                if (!sign->board->isActiveInTree() || sign->fade->alpha < 0.5f) continue;
                ++seen;
                for (const Rect& part : parts) {
                    EXPECT_FALSE(kit::overlaps(part, sign->board->get<ui::Box>()->screenRect()))
                        << button->object().name << " at " << step << ", x " << sign->object().position().x;
                }
            }
        }
        play("wait 0.5");
    }
    EXPECT_GT(seen, 0);
}

// A newcomer pressed SEE ME in a small window and saw nothing answer: the camera's glide back to a far toy was missed.
TEST_P(SeekView, AnswersSeeMeWithARingRoundThePlayersToy) {
    ASSERT_NO_FATAL_FAILURE(hideAndWaitForTheSeek());
    Object& ring = inGame().playerPing->object();
    // Once the rings that show where the player hid, as the view settles, are done.
    play(fmt::format("wait {}", InGameScreen::kPingSeconds * InGameScreen::kPings));
    EXPECT_FALSE(ring.isActiveInTree()) << "before the press";
    play("tap view_player");
    const auto toyOnScreen = [] {
        return Vec2(Camera::main()->worldToScreen(player().object().position() + Vec3(0, 0.5f, 0)));
    };
    // It swells out from the toy and follows it as the camera glides there, twice.
    std::vector<float> widths;
    for (float shown = 0; shown < InGameScreen::kPingSeconds * InGameScreen::kPings - 0.1f; shown += 0.1f) {
        ASSERT_TRUE(ring.isActiveInTree()) << "at " << shown << " s";
        EXPECT_GT(inGame().playerPing->alpha, 0.05f) << "at " << shown << " s";
        const Rect on = ring.get<ui::Box>()->screenRect();
        EXPECT_LT(glm::distance(on.centre(), toyOnScreen()), 40) << "at " << shown << " s";
        widths.push_back(on.size().x * ring.localScale().x);
        play("wait 0.1");
    }
    EXPECT_LT(widths.front(), widths[2]) << "it grows";
    play(fmt::format("wait {}", InGameScreen::kPingSeconds));
    EXPECT_FALSE(ring.isActiveInTree()) << "and goes";
}

// A newcomer watched the seek's wide view without finding their own toy in it: as the view settles over the room, the
// ring swells out from where the player hid.
TEST_P(SeekView, ShowsWhereThePlayerHidAsItSettles) {
    ASSERT_NO_FATAL_FAILURE(hideAndWaitForTheSeek());
    const Object& ring = inGame().playerPing->object();
    ASSERT_TRUE(ring.isActiveInTree());
    play("wait 0.1");
    const Vec2 toy = Vec2(Camera::main()->worldToScreen(player().object().position() + Vec3(0, 0.5f, 0)));
    EXPECT_LT(glm::distance(ring.get<ui::Box>()->screenRect().centre(), toy), 40);
}

INSTANTIATE_TEST_SUITE_P(TutorialAndNormal, SeekView, testing::Values(kFirstTutorial, kNormal));

class HandToHidingPlace : public PropHide, public testing::WithParamInterface<Level> {};

// A newcomer on the second level saw the hint's hand point at the bedroom while the banner named the pool.
TEST_P(HandToHidingPlace, DragsTowardsTheNearestPlaceTheToyBelongs) {
    open(GetParam());
    startHiding();
    ASSERT_TRUE(inGame().walkHint->isActiveInTree());
    ASSERT_TRUE(inGame().pathHand->isActiveInTree());
    EXPECT_FALSE(inGame().walkHint->child(0).isActive()) << "the roaming hand";
    const ZoneState belongs = zoneOf(player().itemModel);
    const Vec3 feet = player().object().position();
    Ref<ZoneCollider> nearest;
    for (const auto& zone : game().levelController->itemMap->hidingZones) {
        if (zone->zoneState == belongs && (!nearest || glm::distance(zone->landingPoint->position(), feet) <
                                                           glm::distance(nearest->landingPoint->position(), feet))) {
            nearest = zone;
        }
    }
    ASSERT_TRUE(nearest);
    const auto screenPoint = [](Vec3 at) { return Vec2(Camera::main()->worldToScreen(at)) / Screen::size(); };
    const Vec2 start = inGame().pathHand->get<ui::Box>()->anchorMin();
    play("wait 0.6");
    const Vec2 moved = inGame().pathHand->get<ui::Box>()->anchorMin() - start;
    const Vec2 way = screenPoint(nearest->landingPoint->position()) - screenPoint(feet + Vec3(0, 1, 0));
    EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(way)), 0.95f)
        << "towards the " << inGame().zoneName(belongs);
}

INSTANTIATE_TEST_SUITE_P(SecondTutorialAndNormal, HandToHidingPlace, testing::Values(kSecondTutorial, kNormal));

// A newcomer saw the hand still tapping the pool while the dino came.
TEST_F(PropHide, TheTutorialHandGoesOnceThePlayerIsHidden) {
    open(kFirstTutorial);
    startHiding();
    standOnTheWaterJump();
    for (int step = 0; step < 40 && !game().hasHideEnded(); ++step) play("wait 0.05");
    ASSERT_TRUE(game().hasHideEnded()) << "the water jump ends the first level's hide";
    play("wait 0.5");
    EXPECT_FALSE(inGame().tapHand->isActiveInTree());
}

// A newcomer who waited in the pool for the clock, not tapping I'M HIDDEN!, watched the seek in a darkened room.
TEST_F(PropHide, TheLessonsDimmerLiftsWhenTheClockEndsTheHide) {
    open(kSecondTutorial);
    startHiding();
    standOnTheWaterJump();
    for (int step = 0; step < 40 && !inGame().lessonDimmer->isActive(); ++step) play("wait 0.05");
    ASSERT_TRUE(inGame().lessonDimmer->isActive()) << "the lesson dims the room once the player is in the water";
    for (int step = 0; step < 700 && !game().hasHideEnded(); ++step) play("wait 0.05");
    ASSERT_TRUE(game().hasHideEnded());
    EXPECT_FALSE(inGame().lessonDimmer->isActive());
    play("wait 3");
    EXPECT_FALSE(inGame().lessonDimmer->isActive()) << "nor comes back over the seek";
}

// A newcomer found I'M HIDDEN! lying on the stick's ring, where the thumb goes to walk.
TEST_F(PropHide, TheEndHideButtonAndItsLineStayClearOfTheStick) {
    open(kSecondTutorial);
    startHiding();
    ASSERT_TRUE(inGame().endHideButton->object().isActiveInTree());
    const Rect ring = inGame().joystick->background->screenRect();
    EXPECT_FALSE(kit::overlaps(inGame().endHideButton->object().get<ui::Box>()->screenRect(), ring));
    for (const auto& part : inGame().endHideButton->object().children()) {
        if (const auto box = part->get<ui::Box>()) {
            EXPECT_FALSE(kit::overlaps(box->screenRect(), ring)) << part->name;
        }
    }
}

class StickAndReminder : public PropHide, public testing::WithParamInterface<Level> {};

// A newcomer found the stick's ring lying on HIDE IN THE ..., and the ring at rest stood on the toy's feet.
TEST_P(StickAndReminder, LieApartAtRestAndUnderTheThumb) {
    open(GetParam());
    startHiding();
    ASSERT_TRUE(inGame().reminder->isActiveInTree());
    const auto pill = [] { return inGame().reminder->get<ui::Box>()->screenRect(); };
    const auto ring = [] { return inGame().joystick->background->screenRect(); };
    EXPECT_FALSE(kit::overlaps(pill(), ring())) << "at rest";
    const Vec3 feet = Camera::main()->worldToViewport(player().object().position());
    EXPECT_FALSE(ring().contains(Vec2(feet) * Screen::size())) << "the ring at rest stands on the toy";
    play("press 0 540 600");
    for (int step = 1; step <= 12; ++step) {
        play(fmt::format("move 0 {} {}; wait 0.2", 540 + step * 10, 600 + step * 40));
        EXPECT_TRUE(inGame().joystick->background->object().isActiveInTree());
        EXPECT_FALSE(kit::overlaps(pill(), ring())) << "at step " << step;
    }
    play("release 0");
}

INSTANTIATE_TEST_SUITE_P(BothTutorialLevels, StickAndReminder, testing::Values(kFirstTutorial, kSecondTutorial));

// A newcomer walking to the pool found HIDE IN THE SPLASH POOL lying on the pool, and the clock over the GARDEN sign; a
// later one, whose thumb came down elsewhere, saw the line come up the screen and lie over the pool, the toy corner's
// rug and the bedroom's as they walked to them.
class WayToTheTarget : public PropHide, public testing::WithParamInterface<std::tuple<Level, Vec2>> {
protected:
    /// In metres: the walk stops this far short of the place, before the toy stands in it.
    static constexpr float kNearlyThere = 1.5f;
};

/// On the screen: what is drawn low in a place, its rug or its pool with the rim and the water.
std::optional<Rect> drawnPlace(const Object& map, const ZoneCollider& zone) {
    const Vec3 half = zone.object().get<BoxCollider>()->size() / 2.0f + Vec3(0.5f);
    const Vec3 middle = zone.object().position();
    std::optional<Rect> drawn;
    for (const Ref<MeshRenderer>& mesh : map.find("Look")->getAllInChildren<MeshRenderer>()) {
        const Bounds bounds = mesh->bounds();
        if (bounds.isEmpty() || !mesh->object().isActiveInTree() || bounds.max.y > middle.y + 1) continue;
        if (std::abs(bounds.centre().x - middle.x) > half.x || std::abs(bounds.centre().z - middle.z) > half.z)
            continue;
        if (const auto on = Camera::main()->screenRectOf(bounds))
            drawn = drawn ? Rect{glm::min(drawn->min, on->min), glm::max(drawn->max, on->max)} : *on;
    }
    return drawn;
}

TEST_P(WayToTheTarget, StaysClearOfTheBannerAndTheClock) {
    const auto& [level, thumbAt] = GetParam();
    SCOPED_TRACE(fmt::format("level {}, thumb at {} {}", static_cast<int>(level), thumbAt.x, thumbAt.y));
    open(level);
    startHiding();
    const ZoneState kind = player().itemModel->zoneState;
    const Vec3 start = player().object().position();
    Ref<ZoneCollider> target;
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        if (zone->zoneState != kind) continue;
        if (!target || maths::flatDistance(zone->object().position(), start) <
                           maths::flatDistance(target->object().position(), start)) {
            target = zone;
        }
    }
    ASSERT_TRUE(target);
    const Vec3 half = target->object().get<BoxCollider>()->size() / 2.0f;
    const Vec3 middle = target->object().position();
    const Bounds floor{{middle.x - half.x, middle.y, middle.z - half.z},
                       {middle.x + half.x, middle.y, middle.z + half.z}};
    int signsSeen = 0, steps = 0;
    // Walked there by the stick, as a player goes, until the toy is nearly in the place.
    int placesSeen = 0;
    play(fmt::format("press 0 {} {}", thumbAt.x, thumbAt.y));
    for (; steps < 60 &&
           !target->holds(player().object().position() +
                          glm::normalize(target->object().position() - player().object().position()) * kNearlyThere);
         ++steps) {
        const Vec2 way = Vec2(Camera::main()->worldToScreen(target->object().position())) -
                         Vec2(Camera::main()->worldToScreen(player().object().position()));
        const Vec2 thumb = thumbAt + glm::normalize(way) * 120.0f;
        play(fmt::format("move 0 {} {}; wait 0.3", thumb.x, thumb.y));
        if (inGame().reminder->get<ItemReminder>()->place == ItemReminder::Place::InPlace) break;
        const Rect pill = inGame().reminder->get<ui::Box>()->screenRect();
        const Rect clock = *shownRect(*inGame().timeGroup);
        if (const auto you = player().lessonUi->getInChildren<TagOnScreen>()->screenRect()) {
            EXPECT_FALSE(kit::overlaps(pill, *you)) << "the banner over YOU at step " << steps;
        }
        if (const auto place = Camera::main()->screenRectOf(floor)) {
            EXPECT_FALSE(kit::overlaps(pill, *place)) << "the banner over the place at step " << steps;
        }
        if (const auto drawn = drawnPlace(game().levelController->itemMap->object(), *target)) {
            ++placesSeen;
            EXPECT_FALSE(kit::overlaps(pill, *drawn)) << "the banner over the drawn place at step " << steps;
        }
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            if (sign->zone != kind || !sign->board->isActiveInTree() || sign->isCut()) continue;
            const Rect board = sign->board->get<ui::Box>()->screenRect();
            ++signsSeen;
            EXPECT_FALSE(kit::overlaps(pill, board)) << "the banner over the sign at step " << steps;
            // A later newcomer saw the clock fade over the sign: the clock stays whole, and the sign gives way.
            EXPECT_GT(inGame().timeGroup->get<ui::Group>()->alpha, 0.99f) << "the clock faded at step " << steps;
            if (kit::overlaps(clock, board)) {
                EXPECT_LT(sign->fade->alpha, 0.5f) << "the sign whole under the clock at step " << steps;
            }
        }
    }
    play("release 0");
    EXPECT_LT(steps, 60) << "never came near the place";
    EXPECT_GT(signsSeen, 0);
    EXPECT_GT(placesSeen, 0);
}

// Where the thumb comes down, in virtual pixels with y up: low in the middle, low on the left where the stick's ring
// covers the line's own place, and on the right where a right thumb rests.
INSTANTIATE_TEST_SUITE_P(EachLevelAndThumb, WayToTheTarget,
                         testing::Combine(testing::Values(kFirstTutorial, kSecondTutorial, kNormal),
                                          testing::Values(Vec2(540, 600), Vec2(600, 520), Vec2(300, 450),
                                                          Vec2(800, 592))));

// A newcomer who had ended the first lesson's hide by letting go in the pool did not see that the second asks for
// I'M HIDDEN!: the button says it is new there, and only there.
class EndHideNews : public PropHide, public testing::WithParamInterface<Level> {};

TEST_P(EndHideNews, SaysItIsNewOnlyOnTheLevelThatBringsIt) {
    open(GetParam());
    startHiding();
    EXPECT_EQ(inGame().newMark->isActiveInTree(), GetParam() == kSecondTutorial);
}

// A newcomer read the red NEW! out at the button's side as a button of its own, cut by the screen's edge.
TEST_F(PropHide, TheNewMarkIsABadgeOnTheEndHideButtonsCorner) {
    open(kSecondTutorial);
    startHiding();
    const Rect badge = inGame().newMark->get<ui::Box>()->screenRect();
    const Rect button = inGame().endHideButton->object().get<ui::Box>()->screenRect();
    const Vec2 corners[] = {button.min, button.max, {button.min.x, button.max.y}, {button.max.x, button.min.y}};
    EXPECT_TRUE(std::ranges::any_of(corners, [&](Vec2 corner) { return badge.contains(corner); }));
    EXPECT_GE(badge.min.y, kit::kBannerHeight) << "on the banner's strip";
    const Rect screen{{0, 0}, Screen::size()};
    EXPECT_TRUE(screen.contains(badge.min) && screen.contains(badge.max));
    int lines = 0;
    for (const Ref<ui::Label>& line : inGame().endHideButton->object().getAllInChildren<ui::Label>()) {
        if (!line->text.starts_with("ENDS THE HIDE")) continue;
        ++lines;
        EXPECT_FALSE(kit::overlaps(badge, line->object().get<ui::Box>()->screenRect())) << "on the line over it";
    }
    EXPECT_EQ(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, EndHideNews, testing::Values(kFirstTutorial, kSecondTutorial, kNormal));

// A newcomer read DRAG TO WALK, LET GO TO HI under the arrow that points the way to the hiding place.
TEST_F(PropHide, TheWayToTheHidingPlaceStaysOffTheHidesWords) {
    open(kNormal);
    startHiding();
    play("wait 4");
    const Ref<ui::Box> words[] = {inGame().walkHint->getInChildren<ui::Label>()->object().get<ui::Box>(),
                                  inGame().reminder->get<ui::Box>()};
    int shown = 0;
    for (const Ref<Object>& arrow : inGame().wayToHidingPlace->children()) {
        const Ref<ui::Box> box = arrow->get<ui::Box>();
        if (!box || !arrow->isActiveInTree()) continue;
        ++shown;
        for (const Ref<ui::Box>& word : words) {
            if (!word->object().isActiveInTree()) continue;
            EXPECT_FALSE(kit::overlaps(box->screenRect(), word->screenRect())) << word->object().name;
        }
    }
    EXPECT_GT(shown, 0) << "the close view shows the hiding place: nothing to point";
}

// A newcomer found I'M HIDDEN! and its line on the strip at the bottom that the banner takes.
TEST_F(PropHide, TheHidesControlsStayAboveTheBannersStrip) {
    open(kSecondTutorial);
    startHiding();
    ASSERT_TRUE(inGame().endHideButton->object().isActiveInTree());
    std::vector<Ref<ui::Box>> parts = inGame().endHideButton->object().getAllInChildren<ui::Box>();
    parts.push_back(inGame().joystick->background);
    for (const Ref<ui::Box>& part : parts) {
        if (!part->object().isActiveInTree()) continue;
        EXPECT_GE(part->screenRect().min.y, kit::kBannerHeight) << part->object().name;
    }
}

// A newcomer saw the player as a small blob far below while the toys came in, and did not know whether to act.
TEST_F(PropHide, WhileTheToysComeInThePlayerStandsLargeAndTheScreenSaysToWait) {
    open(kFirstTutorial);
    play("tap play; wait 1.5");
    const Vec3 feet = player().object().position();
    ASSERT_TRUE(inView(player().object()));
    const float metre =
        Camera::main()->worldToViewport(feet + Vec3(0, 1, 0)).y - Camera::main()->worldToViewport(feet).y;
    EXPECT_GT(metre, 0.035f) << "a unit of the player's height, as a share of the screen's";
    EXPECT_THAT(texts(), Contains("GET READY!"));
}

class ToysComingIn : public PropHide, public testing::WithParamInterface<Level> {};

// A newcomer read the wait's three lines stacked evenly on the offers' heading, all through the wait, as one crowded
// column. The offers stay through the wait; the wait's words stand together, well above them.
TEST_P(ToysComingIn, StandTheWaitsWordsApartFromTheOffers) {
    open(GetParam());
    play(fmt::format("tap play; wait {}", MenuScreen::kWordsInAfter + MenuScreen::kWordsInSeconds + 0.5f));
    const auto offers = shownRect(*menu().offersText);
    ASSERT_TRUE(offers) << "the offers stay";
    int lines = 0;
    for (const Ref<Object>& words : {menu().finder, menu().waitTip}) {
        for (const Ref<ui::Label>& line : words->getAllInChildren<ui::Label>()) {
            if (!line->object().isActiveInTree()) continue;
            ++lines;
            const auto on = shownRect(line->object());
            ASSERT_TRUE(on);
            const float gap = std::max(on->min.y - offers->max.y, offers->min.y - on->max.y);
            EXPECT_GT(gap, 120) << line->text;
        }
    }
    EXPECT_EQ(lines, 3) << "the heading, its word to wait, and the tip";
}

// A newcomer saw SPLASH POOL cut off at the side while the toys came in.
TEST_P(ToysComingIn, ShowEachSignWholeOrNotAtAll) {
    open(GetParam());
    play("tap play");
    const Vec3 across = Camera::main()->object().rotation() * axis::right;
    int whole = 0;
    for (int step = 0; step < 8; ++step) {
        play("wait 0.25");
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            if (!sign->board->isActiveInTree()) continue;
            // The board is 4.2 wide.
            int inside = 0;
            for (const float side : {-2.1f, 2.1f}) {
                const Vec3 edge = Camera::main()->worldToViewport(sign->object().position() + across * side);
                inside += edge.z > 0 && edge.x > 0 && edge.x < 1 && edge.y > 0 && edge.y < 1;
            }
            EXPECT_NE(inside, 1) << "cut off at " << step << ", x " << sign->object().position().x;
            whole += inside == 2;
        }
    }
    EXPECT_GT(whole, 0);
}

// A newcomer saw BEDROOM half behind TOY CORNER, its icon cut off, while the toys came in.
TEST_P(ToysComingIn, ShowTheSignsApart) {
    open(GetParam());
    play("tap play; wait 2");
    std::vector<Rect> shown;
    for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
        if (sign->board->isActiveInTree()) shown.push_back(sign->board->get<ui::Box>()->screenRect());
    }
    EXPECT_GT(shown.size(), 3u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(kit::overlaps(shown[i], shown[j])) << i << " and " << j;
    }
}

// A newcomer saw KITCHEN cut by HERE COME THE TOYS while the toys came in.
TEST_P(ToysComingIn, ShowTheHeadingOverNoSign) {
    open(GetParam());
    play("tap play");
    // The first half second, while the camera turns fastest and the heading still glides to where it rests.
    for (int step = 0; step < 6; ++step) {
        play("wait 0.1");
        EXPECT_THAT(wordsOverWords(), testing::IsEmpty()) << "at " << step << " tenths";
    }
    for (int step = 0; step < 8; ++step) {
        // It glides clear of a sign that the turning camera brings under it.
        play("wait 0.4");
        EXPECT_THAT(wordsOverWords(), testing::IsEmpty()) << "at " << step;
    }
}

// A newcomer saw HERE COME THE TOYS and GET READY! stand mid-screen over the toys that they announced.
TEST_P(ToysComingIn, ShowTheHeadingOverNoToy) {
    open(GetParam());
    play("tap play");
    int seen = 0;
    for (int step = 0; step < 24 && menu().finder->isActiveInTree(); ++step) {
        play("wait 0.25");
        const auto heading = shownRect(*menu().finder);
        if (!heading || menu().finder->get<ui::Group>()->alpha < 0.1f) continue;
        std::vector<Ref<Object>> toys{player().object()};
        for (const auto& ally : allies()) toys.push_back(ally->object());
        for (const Ref<Object>& toy : toys) {
            // Its feet, middle and head.
            for (const float up : {0.0f, 0.8f, 1.6f}) {
                const Vec3 seen3 = Camera::main()->worldToViewport(toy->position() + Vec3(0, up, 0));
                if (seen3.z <= 0) continue;
                ++seen;
                EXPECT_FALSE(heading->contains(Vec2(seen3) * Screen::size())) << toy->name << " at " << step;
            }
        }
    }
    EXPECT_GT(seen, 12);
}

// A newcomer found nothing to do in the wait while the toys came in.
TEST_P(ToysComingIn, SwellTheSignsOneByOneWhileTheScreenSaysWhatTheyShow) {
    open(GetParam());
    play("tap play");
    // Once the camera has risen from the player's toy.
    play(fmt::format("wait {}", MenuScreen::kWordsInAfter + MenuScreen::kWordsInSeconds));
    EXPECT_THAT(texts(), Contains("EACH SIGN SHOWS THE TOYS THAT HIDE THERE"));
    std::set<const SignBoard*> swelled;
    for (int step = 0; step < 80; ++step) {
        play("wait 0.1");
        int swelling = 0;
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            if (sign->object().localScale().x <= 1.05f) continue;
            swelled.insert(sign.get());
            ++swelling;
        }
        EXPECT_LE(swelling, 1) << "one at a time, at " << step;
    }
    EXPECT_GE(swelled.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(TutorialAndNormal, ToysComingIn, testing::Values(kFirstTutorial, kSecondTutorial, kNormal));

TEST_F(PropHide, AFrozenAllyTakesTheZoneItStandsInWhenTheZonesSwitchOn) {
    open(kNormal);
    startHiding();
    play("tap end_hide; wait 2.2");
    ASSERT_TRUE(game().levelController->itemMap->hidingZones.front()->object().isActive());
    AllyController& ally = *allies().front();
    ASSERT_FALSE(ally.isActive);
    Ref<ZoneCollider> other;
    for (const auto& zone : game().levelController->itemMap->hidingZones) {
        if (zone != ally.currentZone && !zone->isOnJump) other = zone;
    }
    ally.object().setPosition(other->landingPoint->position());
    play("wait 0.2");
    EXPECT_EQ(ally.currentZone, other);
    EXPECT_EQ(ally.destination, other->landingPoint->position());
}

class TutorialItems : public PropHide, public testing::WithParamInterface<std::pair<Level, int>> {};

TEST_P(TutorialItems, KeepTheWaterForThePlayerAndNoTwoShareOne) {
    const auto [level, item] = GetParam();
    open(level);
    startHiding();
    EXPECT_EQ(player().itemId, item);
    EXPECT_EQ(zoneOf(player().itemModel), ZoneState::Zone1);
    std::set<int> taken{player().itemId};
    for (const auto& ally : allies()) {
        EXPECT_TRUE(taken.insert(ally->itemId).second);
        EXPECT_NE(zoneOf(ally->itemModel), ZoneState::Zone1);
    }
    // Three to five of the six are sent to the wrong zone.
    const auto safe = std::ranges::count_if(allies(), [](const auto& ally) { return ally->isInZone; });
    EXPECT_GE(safe, 1);
    EXPECT_LE(safe, 3);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, TutorialItems,
                         testing::Values(std::pair{kFirstTutorial, 0}, std::pair{kSecondTutorial, 1}));

class TutorialWater : public PropHide, public testing::WithParamInterface<std::tuple<Level, int, float, float>> {};

/// The first level's win leaves the water tinted, as the second level finds it, and the second's clears it; neither
/// jumps at its start.
TEST_P(TutorialWater, ChangesFromHowItStands) {
    const auto [level, change, before, after] = GetParam();
    open(level);
    ItemMap& map = *game().levelController->itemMap;
    const Object& dirt = *map.waterAnimator->object().find("Tint");
    play("wait 0.5");
    EXPECT_NEAR(dirt.localScale().x, before, 0.01f);
    map.changeWater(change);
    play("wait 0.1");
    EXPECT_NEAR(dirt.localScale().x, before, 0.15f);
    play("wait 2");
    EXPECT_NEAR(dirt.localScale().x, after, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, TutorialWater,
                         testing::Values(std::tuple{kFirstTutorial, 0, 0.0f, 1.0f},
                                         std::tuple{kSecondTutorial, 1, 1.0f, 0.0f}));

class FirstView : public PropHide, public testing::WithParamInterface<Level> {};

TEST_P(FirstView, ShowsEveryZoneAndTellsWhereTheItemBelongsUntilTheHideEnds) {
    open(GetParam());
    startHiding();
    play("wait 1.5");
    EXPECT_TRUE(inView(player().object()));
    for (const auto& zone : game().levelController->itemMap->hidingZones) EXPECT_TRUE(inView(*zone->landingPoint));

    const ItemReminder& reminder = *game().uiController->object().getInChildren<ItemReminder>();
    ASSERT_TRUE(reminder.object().isActiveInTree());
    EXPECT_EQ(reminder.line->text, "HIDE IN THE " + zoneName(zoneOf(player().itemModel)));
    EXPECT_EQ(reminder.picture->sprite, game().dataManager->levelItems()[player().itemId].icon);
    play("wait 30");
    EXPECT_FALSE(reminder.object().isActiveInTree());
}

// A newcomer read DRAG TO WALK, LET GO TO HIDE over YOU as the first view closed in on the player's toy.
TEST_P(FirstView, KeepsTheWalkHintOffYouAndTheSigns) {
    open(GetParam());
    startHiding();
    int shown = 0;
    for (int step = 0; step < 24; ++step) {
        play("wait 0.25");
        shown += inGame().walkHint->isActiveInTree();
        EXPECT_THAT(wordsOverWords(), testing::IsEmpty()) << "at " << step;
    }
    EXPECT_GT(shown, 12);
}

INSTANTIATE_TEST_SUITE_P(TutorialAndNormal, FirstView, testing::Values(kFirstTutorial, kNormal));

TEST_F(PropHide, APlayerAtTheFrontOfTheRoomStaysInView) {
    open(kNormal);
    startHiding();
    play("press 0 540 700; move 0 540 600; move 0 540 560; wait 3");
    EXPECT_LT(player().object().position().z, -3);
    EXPECT_TRUE(inView(player().object()));
    // Nor does the camera back out through the room's front wall, the nearest thing of the room to it.
    float front = std::numeric_limits<float>::max();
    const Ref<Object> room = game().levelController->itemMap->object().find("Look/Playroom");
    ASSERT_TRUE(room);
    for (const auto& mesh : room->getAllInChildren<MeshRenderer>()) front = std::min(front, mesh->bounds().min.z);
    EXPECT_GT(Camera::main()->object().position().z, front);
}

TEST_F(PropHide, EachReelFramesItsIconTwoFromTheEndAndTheTutorialGivesItem1) {
    open(kSecondTutorial);
    play("tap play; wait 14");
    for (const auto* strip : {&spin().currentStrip, &spin().coinStrip, &spin().adsStrip}) {
        const auto& list = strip == &spin().currentStrip
                               ? spin().currentIcons
                               : (strip == &spin().coinStrip ? spin().coinIcons : spin().adsIcons);
        ASSERT_EQ(list.size(), 30u);
        const float framed = (*strip)->anchoredPosition().y + list[28]->object().get<ui::Box>()->anchoredPosition().y;
        EXPECT_NEAR(framed, 0, 1);
    }
    EXPECT_EQ(spin().chosenItem, 1);
    EXPECT_THAT(controls(), Contains("confirm"));
    EXPECT_THAT(controls(), testing::Not(Contains("take_second")));
}

TEST_F(PropHide, TheIntroLineGoesAtThePlayTapAndTheOffersStepOffThePlayer) {
    const std::string intro = "TURN INTO A TOY\nAND HIDE WHERE IT BELONGS!";
    const std::string heading = "NEW LOOK, FREE WITH AD";
    open(kFirstTutorial);
    EXPECT_THAT(texts(), Contains(intro));
    EXPECT_THAT(texts(), Contains(heading));
    // A newcomer saw the offers over the player's toy, which stands large in the middle of the menu.
    const auto offersTop = [] { return menu().offersText->get<ui::Box>()->screenRect().max.y; };
    const auto feet = [] { return Camera::main()->worldToScreen(player().object().position()).y; };
    EXPECT_LT(offersTop(), feet());
    play("tap play; wait 1");
    EXPECT_THAT(texts(), testing::Not(Contains(intro)));
    // The offers stay until a skin is bought or the hide starts, as the start menu's rules have it, with what they
    // are, and below the player's toy.
    EXPECT_THAT(texts(), Contains(heading));
    EXPECT_THAT(controls(), Contains("skin_1"));
    EXPECT_LT(offersTop(), feet());
}

// A newcomer tapped a locked look and nothing happened: no advertisement was to be had.
TEST_F(PropHide, ASkinTapThatNoAdvertisementAnswersSaysSo) {
    play(R"(device {"ads": {"default": "no_fill"}})");
    open(kNormal);
    ASSERT_THAT(controls(), Contains("skin_1"));
    play("tap skin_1; wait 0.2");
    EXPECT_TRUE(GameHost::instance->noAds->isPlaying()) << "the tap went unanswered";
    EXPECT_THAT(controls(), Contains("skin_1")) << "the offer stays, not bought";
}

// A newcomer tapped a locked reel and nothing happened: no advertisement was to be had.
TEST_F(PropHide, ALockedReelTapThatNoAdvertisementAnswersSaysSo) {
    play(R"(device {"ads": {"default": "no_fill"}})");
    open(kNormal);
    play("tap play; wait 14");
    ASSERT_THAT(controls(), Contains("take_second"));
    EXPECT_THAT(texts(), Contains("FREE WITH AD"));
    EXPECT_THAT(spin().lessonVeils, Each(testing::Truly([](const Ref<Object>& veil) { return !veil->isActive(); })));
    play("tap take_second; wait 0.2");
    EXPECT_TRUE(GameHost::instance->noAds->isPlaying()) << "the tap went unanswered";
    EXPECT_TRUE(spin().isCoinLocked);
}

// A newcomer tapped the lesson's locked reels, which only the free one may be taken from, as if they were buttons.
TEST_F(PropHide, TheLessonsLockedReelsAreVeiledAndOfferNothing) {
    open(kSecondTutorial);
    play("tap play");
    // While the reels roll too: a card that offered itself for an advertisement as it rolled and then said it opens
    // next level read two ways. It says what the next levels offer on it, in their words: a line that said only that
    // it opens was taken for a promise that it comes free, and the next level asked for an advertisement.
    int rolling = 0;
    for (int step = 0; step < 28; ++step) {
        play("wait 0.5");
        if (!spin().rollingText->isActiveInTree()) continue;
        ++rolling;
        EXPECT_THAT(texts(), testing::Not(Contains("FREE WITH AD"))) << "at " << step;
        EXPECT_THAT(texts(), Contains("NEXT LEVEL:\nFREE WITH AD")) << "at " << step;
    }
    EXPECT_GT(rolling, 0);
    EXPECT_THAT(texts(), testing::Not(Contains("FREE WITH AD")));
    EXPECT_FALSE(spin().coinGroup->isActive()) << "its pill goes with its word";
    EXPECT_THAT(texts(), Contains("NEXT LEVEL:\nFREE WITH AD"));
    EXPECT_THAT(spin().lessonVeils, Each(testing::Truly([](const Ref<Object>& veil) { return veil->isActive(); })));
}

// A newcomer who took a new look saw the play button stay high over an empty band where the offers had been.
TEST_F(PropHide, ATakenLookBringsThePlayButtonDownWhereTheOffersWere) {
    play(R"(device {"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 1})");
    open(kNormal);
    const auto playRect = [] { return menu().menuPlayButton->box().screenRect(); };
    const Rect before = playRect();
    play("tap skin_1; wait 2");
    ASSERT_THAT(controls(), testing::Not(Contains("skin_1"))) << "the look is taken";
    const Rect after = playRect();
    EXPECT_GT(before.min.y + before.max.y - after.min.y - after.max.y, before.max.y - before.min.y)
        << "down by more than half its height";
    EXPECT_GT(playRect().min.y, 0) << "whole on the screen";
    EXPECT_THAT(controls(), Contains("play"));
}

TEST_F(PropHide, AReelWindowShowsOnlyItsFramedIcon) {
    open(kSecondTutorial);
    play("tap play; wait 14");
    const ui::Box& strip = *spin().currentStrip;
    const Rect window = strip.object().parent()->get<ui::Box>()->screenRect();
    for (std::size_t i = 0; i < spin().currentIcons.size(); ++i) {
        const Rect at = spin().currentIcons[i]->object().get<ui::Box>()->screenRect();
        EXPECT_EQ(at.intersection(window).isEmpty(), i != 28) << "icon " << i;
    }
}

// A newcomer saw the duck flushed away and the confetti fall over an empty pool.
TEST_F(PropHide, TheFirstWinShowsThePlayerCheeringWhereTheToyWas) {
    open(kFirstTutorial);
    ASSERT_EQ(play("pilot 90")["result"].asText(), "win");
    EXPECT_FALSE(player().itemModel->object().isActive());
    EXPECT_TRUE(player().animator->object().isActiveInTree()) << "the character";
    EXPECT_TRUE(inView(player().object()));
}

// A newcomer in the pool read GOOD SPOT over the front of their toy.
TEST_F(PropHide, TheReminderInThePoolLeavesTheToyWhole) {
    open(kFirstTutorial);
    startHiding();
    standOnTheWaterJump();
    int seen = 0;
    for (int step = 0; step < 40 && !game().hasHideEnded(); ++step) {
        play("wait 0.1");
        const ItemReminder& reminder = *inGame().reminder->get<ItemReminder>();
        if (reminder.place != ItemReminder::Place::InPlace || !player().itemModel->object().isActiveInTree()) continue;
        ++seen;
        // The toy's box as the screen shows it.
        std::optional<Rect> toy;
        for (const Ref<MeshRenderer>& mesh : player().itemModel->object().getAllInChildren<MeshRenderer>()) {
            const Bounds bounds = mesh->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z);
                const Vec2 on = Vec2(Camera::main()->worldToViewport(at)) * Screen::size();
                toy = toy ? Rect{glm::min(toy->min, on), glm::max(toy->max, on)} : Rect{on, on};
            }
        }
        ASSERT_TRUE(toy);
        EXPECT_FALSE(kit::overlaps(*toy, reminder.object().get<ui::Box>()->screenRect())) << "at " << step;
    }
    EXPECT_GT(seen, 2);
}

// A newcomer in the pool saw its sign cut off at the side of the close view.
TEST_F(PropHide, APlayerInThePoolSeesThePoolsSignWhole) {
    open(kFirstTutorial);
    startHiding();
    standOnTheWaterJump();
    for (int step = 0; step < 40 && !game().hasHideEnded(); ++step) play("wait 0.05");
    ASSERT_TRUE(game().hasHideEnded());
    play("wait 1.5");
    const Vec3 pool = game().levelController->itemMap->tutorialLine->lineTarget->position();
    Ref<SignBoard> nearest;
    for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
        if (!nearest || maths::flatDistance(sign->object().position(), pool) <
                            maths::flatDistance(nearest->object().position(), pool)) {
            nearest = sign;
        }
    }
    ASSERT_TRUE(nearest);
    const Vec3 across = Camera::main()->object().rotation() * axis::right;
    // The board is 4.2 wide.
    for (const float side : {-2.1f, 2.1f}) {
        const Vec3 edge = Camera::main()->worldToViewport(nearest->object().position() + across * side);
        EXPECT_TRUE(edge.z > 0 && edge.x > 0 && edge.x < 1 && edge.y > 0 && edge.y < 1) << side;
    }
    EXPECT_GT(nearest->fade->alpha, 0.9f) << "not faded as if the player walked under it";
}

class SignsGiveWay : public PropHide, public testing::WithParamInterface<Level> {
protected:
    /// Each readable sign whose board stands over the middle of an ally that walks as a character, now and a quarter
    /// of a second ago, when it has had time to fade; named.
    std::vector<std::string> signsOverWalkingAllies() {
        std::set<std::pair<const SignBoard*, const AllyController*>> now;
        std::vector<std::string> over;
        for (const Ref<AllyController>& ally : allies()) {
            if (!ally->animator || !ally->animator->object().isActiveInTree()) continue;
            const Vec3 seen = Camera::main()->worldToViewport(ally->object().position() + Vec3(0, 0.8f, 0));
            if (seen.z <= 0) continue;
            for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
                const auto on = shownRect(*sign->board);
                if (!on || !on->contains(Vec2(seen) * Screen::size())) continue;
                now.insert({sign.get(), ally.get()});
                const std::string name = sign->board->getInChildren<ui::Label>()->text;
                // While the wait's line says to read the signs, they stay whole, and the ally passes beneath.
                if (menu().waitTip->isActiveInTree()) {
                    ++coveredWhileRead;
                    if (sign->isCut()) continue;
                    if (sign->fade->alpha < 0.99f) over.push_back(name + " faded while it is to be read");
                    if (!sign->board->get<ui::Canvas>()->onTop) over.push_back(name + " under the ally");
                    continue;
                }
                ++covered;
                if (before_.contains({sign.get(), ally.get()}) && sign->fade->alpha >= 0.5f) over.push_back(name);
            }
        }
        before_ = std::move(now);
        return over;
    }
    int covered = 0, coveredWhileRead = 0;

private:
    std::set<std::pair<const SignBoard*, const AllyController*>> before_;
};
INSTANTIATE_TEST_SUITE_P(TutorialAndNormal, SignsGiveWay, testing::Values(kSecondTutorial, kNormal));

// A newcomer saw a toy walking in vanish behind a room's sign; a later one saw the signs fade for the toys walking in
// just as the wait's line said to read them: then the toy passes beneath the sign.
TEST_P(SignsGiveWay, ToAnAllyWalkingBehindThemOnceTheyAreRead) {
    open(GetParam());
    play("tap play");
    for (int step = 0; step < 120; ++step) {
        play("wait 0.25");
        if (spin().spinPlayButton->object().isActiveInTree() && !menu().eventTrigger->object().isActiveInTree())
            play("tap confirm");
        if (menu().eventTrigger->object().isActiveInTree()) play("start");
        EXPECT_THAT(signsOverWalkingAllies(), testing::IsEmpty()) << "at " << step;
    }
    EXPECT_GT(covered, 0) << "no sign stood before a walking ally";
    EXPECT_GT(coveredWhileRead, 0) << "no sign stood before an ally walking in";
}

// A newcomer saw GOOD SPOT laid over the pool's sign, and YOU over a sign's corner.
TEST_P(SignsGiveWay, ToTheWordsOfTheHide) {
    open(GetParam());
    startHiding();
    int reminded = 0;
    // At each hiding place and around it, a few steps off: beside a sign, not under it, where it stays whole.
    std::vector<Vec3> spots;
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        for (const Vec3& off : {Vec3(0), Vec3(-5, 0, 0), Vec3(5, 0, 0), Vec3(0, 0, -5), Vec3(0, 0, 5)})
            spots.push_back(zone->landingPoint->position() + off);
    }
    for (const Vec3& spot : spots) {
        player().object().setPosition(spot);
        for (int step = 0; step < 4; ++step) {
            play("wait 0.2");
            reminded += inGame().reminder->isActiveInTree();
            // Of the reminder and YOU, over a sign: the reminder may stand over YOU where nothing else is clear.
            std::vector<std::string> overSigns;
            for (const std::string& found : wordsOverWords()) {
                if ((found.starts_with("reminder over ") || found.starts_with("YOU over ")) &&
                    found != "reminder over YOU" && found != "reminder over the disguise")
                    overSigns.push_back(found);
            }
            EXPECT_THAT(overSigns, testing::IsEmpty()) << spot.x << ", " << spot.z << " at " << step;
        }
    }
    EXPECT_GT(reminded, 0);
}

// A newcomer saw a room's sign show through the corner of the win panel; and the signs stood bright on the lesson
// panel's dimmer.
TEST_F(PropHide, NoSignShowsOverTheLessonsPanel) {
    open(kFirstTutorial);
    play("tap play");
    for (int step = 0; step < 60 && !menu().newGameLesson->isActiveInTree(); ++step) play("wait 0.25");
    ASSERT_TRUE(menu().newGameLesson->isActiveInTree());
    play("wait 0.1");
    expectEverySignGone();
}

TEST_F(PropHide, NoSignShowsOverTheEndsPanel) {
    open(kNormal);
    play("pilot 120; wait 1");
    ASSERT_TRUE(LevelLife::instance->isReported());
    expectEverySignGone();
}

class Rooms : public PropHide, public testing::WithParamInterface<Level> {};
INSTANTIATE_TEST_SUITE_P(TutorialAndNormal, Rooms, testing::Values(kFirstTutorial, kNormal));

/// What the seek's and the loss's views show.
class SeekViews : public PropHide {
protected:
    /// Whether the point stands in the picture, clear of its edges.
    static bool framed(Vec3 at) {
        const Vec3 seen = Camera::main()->worldToViewport(at);
        return seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.9f;
    }

    /// Each readable sign that stands over the point, named.
    static std::vector<std::string> signsOver(Vec3 at) {
        std::vector<std::string> over;
        const Vec3 seen = Camera::main()->worldToViewport(at);
        const Vec2 point = Vec2(seen) * Screen::size();
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            const auto on = shownRect(*sign->board);
            if (seen.z > 0 && sign->fade->alpha >= 0.5f && on && glm::all(glm::greaterThan(point, on->min)) &&
                glm::all(glm::lessThan(point, on->max))) {
                over.push_back(sign->board->getInChildren<ui::Label>()->text);
            }
        }
        return over;
    }
};

/// A level, and whether the player hides where its toy belongs.
class Seek : public SeekViews, public testing::WithParamInterface<std::tuple<Level, bool>> {
protected:
    /// Opens the level and ends the hide at a place right for the player's toy or not, as the parameter says, one on
    /// the floor where there is one: the seek comes next.
    void hideAndAwaitTheSeek() {
        const auto [level, isRight] = GetParam();
        open(level);
        startHiding();
        const ZoneState kind = player().itemModel->zoneState;
        Ref<ZoneCollider> spot;
        for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
            if ((zone->zoneState == kind) == isRight && (!spot || !zone->isOnJump)) spot = zone;
        }
        ASSERT_TRUE(spot);
        player().object().setPosition(spot->landingPoint->position());
        play("wait 0.2; tap end_hide");
    }
};

// A newcomer read PHEW... NOT FOUND! over SPLASH POOL and over YOU.
TEST_P(Seek, SaysItsWordsOverNoSignNorOverYou) {
    ASSERT_NO_FATAL_FAILURE(hideAndAwaitTheSeek());
    int seen = 0;
    for (int step = 0; step < 200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.25");
        EXPECT_THAT(wordsOverWords(), testing::IsEmpty()) << "at " << step;
        seen += inGame().passedNotice->isActiveInTree() || inGame().caughtNotice->isActiveInTree();
    }
    EXPECT_GT(seen, 0);
}

// A newcomer saw the splash pool's sign at the home button's edge go solid and faded by turns as the view drifted.
TEST_F(SeekViews, ASignAtTheEdgeOfFadingHoldsItsFadeAMoment) {
    open(kNormal);
    startHiding();
    play("wait 1");
    const auto signs = game().levelController->itemMap->object().getAllInChildren<SignBoard>();
    const auto shown = std::ranges::find_if(signs, [](const auto& sign) { return sign->board->isActiveInTree(); });
    ASSERT_NE(shown, signs.end());
    SignBoard& sign = **shown;
    const float lowest = sign.lowestOnScreen;
    // Cut by the banner's strip and clear of it by turns, every tenth of a second.
    float most = 0;
    for (int step = 0; step < 12; ++step) {
        sign.lowestOnScreen = step % 2 == 0 ? Screen::size().y : lowest;
        play("wait 0.1");
        if (step > 0) most = std::max(most, sign.fade->alpha);
    }
    EXPECT_LE(most, SignBoard::kFadedAlpha + 0.05f) << "it stays faded while it flickers in and out";
    sign.lowestOnScreen = lowest;
    play("wait 1.5");
    EXPECT_GT(sign.fade->alpha, 0.9f) << "and comes back once clear";
}

// A newcomer saw the sign of the place they walked to fade just as they reached it; a later one saw the other signs
// fade as they walked by: a sign fades only over the player's toy, whichever place it names.
TEST_F(SeekViews, TheSignsThePlayerWalksByStayReadable) {
    open(kNormal);
    startHiding();
    play("wait 1");
    const float floor = player().object().position().y;
    // The kind of place each toy of the level belongs in.
    std::vector<ZoneState> kinds;
    for (int item = 0; item < std::ssize(game().dataManager->itemSets.front().items); ++item) {
        player().becomeItem(item);
        kinds.push_back(player().itemModel->zoneState);
    }
    // Near enough that a sign once faded for the player passing by.
    constexpr float kNear = 4.5f;
    int walkedTo = 0;
    for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
        const auto mine = std::ranges::find(kinds, sign->zone),
                   other = std::ranges::find_if_not(kinds, [&](ZoneState kind) { return kind == sign->zone; });
        if (mine == kinds.end() || other == kinds.end()) continue;
        // Just short of the sign, on the camera's side or beside it, where the board stands clear of the toy, the
        // screen's edge and the words over the view; as the player's toy belongs there, and then elsewhere.
        for (const Vec2& off : {Vec2(4, 0), Vec2(-4, 0), Vec2(4, -1.5f), Vec2(-4, -1.5f), Vec2(0, -3)}) {
            std::vector<float> alphas;
            for (const auto kind : {mine, other}) {
                player().becomeItem(static_cast<int>(kind - kinds.begin()));
                const Vec3 at = sign->object().position();
                player().object().setPosition({at.x + off.x, floor, at.z + off.y});
                // Long enough for a board faded a moment before to have come back.
                play("wait 1.5");
                const Vec3 now = player().object().position();
                if (maths::flatDistance(now, at) > kNear) break;
                if (!sign->board->isActiveInTree() || sign->isCut() || sign->isUnderWords()) break;
                const Rect board = *shownRect(*sign->board);
                if (const auto you = player().lessonUi->getInChildren<TagOnScreen>()->screenRect()) {
                    if (board.overlaps(*you)) break;
                }
                if (const auto badge = shownRect(*player().disguiseBadge); badge && board.overlaps(*badge)) break;
                if (const auto toy = screenRectOf(player().object(), *Camera::main())) {
                    if (board.overlaps(toy->grown(30))) break;
                }
                alphas.push_back(sign->fade->alpha);
            }
            if (alphas.size() < 2) continue;
            const std::string name = sign->board->getInChildren<ui::Label>()->text;
            EXPECT_GT(alphas[0], 0.9f) << name << ": where the player's toy belongs";
            EXPECT_GT(alphas[1], 0.9f) << name << ": passed by";
            ++walkedTo;
            break;
        }
    }
    EXPECT_GT(walkedTo, 0);
}

// A newcomer saw a faded sign lie over their toy where it stood under the sign.
TEST_F(SeekViews, NoSignVeilsThePlayer) {
    open(kSecondTutorial);
    startHiding();
    play("wait 4");
    const float floor = player().object().position().y;
    int covered = 0;
    for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
        // The player stands at the sign and further from the camera by steps, where the board stands over its toy.
        for (const float behind : {0.0f, 1.5f, 3.0f, 4.5f}) {
            const Vec3 at = sign->object().position();
            player().object().setPosition({at.x, floor, at.z + behind});
            play("wait 0.6");
            const Vec3 seen = Camera::main()->worldToViewport(player().object().position() + Vec3(0, 0.8f, 0));
            const auto now = shownRect(*sign->board);
            if (seen.z <= 0 || !now || !now->contains(Vec2(seen) * Screen::size())) continue;
            ++covered;
            EXPECT_LT(sign->fade->alpha, 0.1f) << sign->board->getInChildren<ui::Label>()->text;
        }
    }
    EXPECT_GT(covered, 0) << "no sign stood over the player";
}

// A newcomer walked behind the pool's parasol and lost sight of their toy under it.
TEST_F(SeekViews, FurnitureBetweenTheCameraAndThePlayerFades) {
    open(kFirstTutorial);
    play("tap play; wait 9; start; wait 0.5");
    const float floor = player().object().position().y;
    int covering = 0;
    for (const Ref<SeeThrough>& piece : game().levelController->itemMap->object().getAllInChildren<SeeThrough>()) {
        const Vec3 at = piece->object().position();
        player().object().setPosition({at.x, floor, at.z + 1.5f});
        play("wait 0.8");
        const Ref<Camera> camera = Camera::main();
        const Vec3 middle = player().object().position() + Vec3(0, 0.6f, 0);
        const auto on = camera->screenRectOf(piece->bounds());
        const Vec3 seen = camera->worldToScreen(middle);
        const Vec3 eye = camera->object().position();
        if (!on || seen.z <= 0 || !on->contains(Vec2(seen)) || glm::distance(eye, at) > glm::distance(eye, middle))
            continue;
        ++covering;
        EXPECT_TRUE(piece->isFaded()) << piece->object().name;
    }
    EXPECT_GT(covering, 0) << "no piece stood before the player";
}

// A newcomer hidden by the back wall saw YOU slide up under the seek's heading as the view turned to frame them.
TEST_F(SeekViews, KeepsYouBelowTheHeadingForAPlayerByTheBackWall) {
    open(kSecondTutorial);
    startHiding();
    play("press 0 800 592");
    for (int step = 0; step < 25; ++step) play("move 0 800 892; wait 0.3");
    play("release 0; wait 0.6; tap end_hide");
    const Ref<TagOnScreen> you = player().lessonUi->getInChildren<TagOnScreen>();
    ASSERT_TRUE(you);
    int watched = 0;
    for (int step = 0; step < 200 && !inGame().passedNotice->isActive() && !inGame().caughtNotice->isActive(); ++step) {
        play("wait 0.25");
        const auto heading = shownRect(*inGame().seekingNotice);
        const auto tag = you->screenRect();
        if (!heading || !tag || !game().cameraController->isSeeking) continue;
        ++watched;
        EXPECT_LT(tag->max.y + 20, heading->min.y) << "at " << step;
    }
    EXPECT_GT(watched, 40);
}

// A newcomer watched the dino's search with their own hiding place cut off at the edge, or only a red arrow.
TEST_P(Seek, KeepsThePlayersHidingPlaceInTheWideView) {
    ASSERT_NO_FATAL_FAILURE(hideAndAwaitTheSeek());
    int watched = 0, framed = 0;
    for (int step = 0; step < 200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.25");
        if (!game().cameraController->isSeeking || !inGame().seekingNotice->isActive()) continue;
        ++watched;
        const Vec3 at = Camera::main()->worldToViewport(player().object().position());
        framed += at.z > 0 && at.x > 0.05f && at.x < 0.95f && at.y > 0.05f && at.y < 0.85f;
    }
    ASSERT_GT(watched, 8);
    // The rest are the moments when no turn nor lens frames both, as while the dino walks under the camera.
    EXPECT_GE(framed, watched * 3 / 4) << framed << " of " << watched;
}

// A newcomer watched the long walk from toy to toy as a still picture.
TEST_P(Seek, DriftsSlowlyAboutTheSeeksSpot) {
    ASSERT_NO_FATAL_FAILURE(hideAndAwaitTheSeek());
    const Vec3 spot = game().levelController->itemMap->seekCameraSpot->position();
    int watched = 0;
    float furthest = 0, fastest = 0;
    std::optional<Vec3> before;
    for (int step = 0; step < 200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.25");
        const Vec3 at = Camera::main()->object().position();
        if (!game().cameraController->isSeeking || !inGame().showPlayerButton->object().isActive()) {
            before.reset();
            continue;
        }
        ++watched;
        furthest = std::max(furthest, glm::distance(at, spot));
        if (before) fastest = std::max(fastest, glm::distance(at, *before) / 0.25f);
        before = at;
    }
    ASSERT_GT(watched, 8);
    EXPECT_GT(furthest, 0.3f) << "it stands still";
    EXPECT_LT(furthest, 1) << "it wanders off the spot";
    EXPECT_LT(fastest, 1) << "it jerks, in units a second";
}

// A newcomer watched the search with the dino cut off at the screen's edge or lost behind BOOK CORNER.
TEST_P(Seek, FramesTheDinoWholeWithNoSignOverIt) {
    ASSERT_NO_FATAL_FAILURE(hideAndAwaitTheSeek());
    const Object& dino = game().levelController->bossController->object();
    int watched = 0, whole = 0;
    for (int step = 0; step < 200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.25");
        if (!game().cameraController->isSeeking || !inGame().seekingNotice->isActive()) continue;
        ++watched;
        const Vec3 feet = dino.position(), head = feet + Vec3(0, 2.4f, 0), middle = feet + Vec3(0, 1.2f, 0);
        whole += framed(feet) && framed(head);
        EXPECT_THAT(signsOver(middle), testing::IsEmpty()) << "over the dino at " << step;
        EXPECT_THAT(signsOver(head), testing::IsEmpty()) << "over the dino at " << step;
    }
    ASSERT_GT(watched, 8);
    EXPECT_GE(whole, watched * 9 / 10) << whole << " of " << watched;
}

// A newcomer saw TOY CORNER cut at the screen's left edge through the seek, and KITCHEN under the banner.
TEST_P(Seek, ShowsEveryReadableSignWholeAboveTheBanner) {
    ASSERT_NO_FATAL_FAILURE(hideAndAwaitTheSeek());
    const Vec2 size = Screen::size();
    int read = 0;
    for (int step = 0; step < 200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.25");
        for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
            if (!sign->board->isActiveInTree() || sign->fade->alpha < 0.5f) continue;
            ++read;
            const Rect on = sign->board->get<ui::Box>()->screenRect();
            const std::string name = sign->board->getInChildren<ui::Label>()->text;
            EXPECT_TRUE(on.min.x >= 0 && on.max.x <= size.x && on.max.y <= size.y) << name << " cut at " << step;
            EXPECT_GE(on.min.y, kit::kBannerHeight) << name << " under the banner at " << step;
        }
    }
    EXPECT_GT(read, 0);
}

// A newcomer saw the dino walk through the door as it came in: the door swung back through where it waited.
TEST_F(PropHide, TheDoorOpensClearOfTheDinoComingIn) {
    endANormalHideAtOnce();
    const Object& dino = game().levelController->bossController->object();
    const Ref<MeshRenderer> door = game().levelController->itemMap->gateDoor->getInChildren<MeshRenderer>();
    ASSERT_TRUE(door);
    const float doorZ = door->bounds().centre().z;
    int moved = 0;
    for (int step = 0; step < 160 && dino.position().z > doorZ - 3; ++step) {
        play("wait 0.05");
        moved += dino.position().z < doorZ;
        EXPECT_FALSE(door->bounds().contains(dino.position() + Vec3(0, 1, 0))) << "at " << step;
    }
    EXPECT_GT(moved, 0) << "the dino never came in";
}

class Loss : public SeekViews, public testing::WithParamInterface<Level> {};

// A newcomer lost with FOUND YOU! said over the dino and their toy tiny behind a shelf, then watched the dino carry
// them off behind a sign, and stand alone.
TEST_P(Loss, ShowsTheFoundPlayerWithTheDinoAndNoSignOverThem) {
    open(GetParam());
    startHiding();
    const ZoneState kind = player().itemModel->zoneState;
    Ref<ZoneCollider> spot;
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        if (zone->zoneState != kind && (!spot || !zone->isOnJump)) spot = zone;
    }
    ASSERT_TRUE(spot);
    player().object().setPosition(spot->landingPoint->position());
    play("wait 0.2; tap end_hide");
    const Object& dino = game().levelController->bossController->object();
    int steps = 0, held = 0, dinoFramed = 0, bothFramed = 0;
    bool isFound = false;
    // The nearest the camera comes to the dino's middle: a camera flying through it cuts it on the near plane.
    float nearest = std::numeric_limits<float>::max();
    for (int step = 0; step < 1200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.1");
        isFound = isFound || inGame().caughtNotice->isActiveInTree();
        if (!isFound) continue;
        // FOUND YOU! is said from across the room: the dino looks at the player's toy while it shows.
        if (inGame().caughtNotice->isActiveInTree()) {
            expectLooksAt(*game().levelController->bossController, *game().levelController->bossController->foundSight,
                          player().object());
        }
        ++steps;
        const Ref<Object>& found = game().cameraController->found();
        ASSERT_TRUE(found) << "at " << step;
        const Vec3 body = found->position() + Vec3(0, 0.5f, 0), head = dino.position() + Vec3(0, 1.5f, 0);
        dinoFramed += framed(head);
        nearest = std::min(nearest, glm::distance(Camera::main()->object().position(), head));
        EXPECT_THAT(signsOver(head), testing::IsEmpty()) << "over the dino at " << step;
        if (!found->isActiveInTree()) continue;
        ++held;
        bothFramed += framed(head) && framed(body);
        EXPECT_THAT(signsOver(body), testing::IsEmpty()) << "over the player at " << step;
    }
    EXPECT_TRUE(isFound);
    // From FOUND YOU! through the walk there and back to the bite that throws the copy off.
    EXPECT_GT(held, 50) << held << " of " << steps;
    // The rest are the moments when the camera flies from one view to the next.
    EXPECT_GE(bothFramed, held * 5 / 6) << bothFramed << " of " << held;
    EXPECT_GE(dinoFramed, steps * 9 / 10) << dinoFramed << " of " << steps;
    EXPECT_GT(nearest, 8) << "the camera comes that close to the dino";
}

INSTANTIATE_TEST_SUITE_P(TutorialAndNormal, Loss, testing::Values(kSecondTutorial, kNormal));

INSTANTIATE_TEST_SUITE_P(RightAndWrong, Seek,
                         testing::Combine(testing::Values(kSecondTutorial, kNormal), testing::Bool()));

class PoolSide : public PropHide, public testing::WithParamInterface<Vec2> {};

// A newcomer thrown into the pool on the way to the garden pushed north against its rim for 15 s and never got out.
TEST_P(PoolSide, APlayerInThePoolClimbsOutTheWayTheStickPoints) {
    open(kNormal);
    startHiding();
    const Ref<ZoneCollider> water = pool();
    ASSERT_TRUE(water);
    const Vec3 centre = water->object().position();
    player().object().setPosition(water->landingPoint->position());
    play("wait 0.1");
    const Vec2 way = GetParam();
    play(fmt::format("press 0 540 700; move 0 {} {}", 540 + 120 * way.x, 700 + 120 * way.y));
    for (int step = 0; step < 30; ++step) play("wait 0.1");
    const Vec3 at = player().object().position();
    EXPECT_GT(glm::dot(Vec2(at.x - centre.x, at.z - centre.z), way), kPoolHalf + 2) << "at " << at.x << " " << at.z;
    EXPECT_LT(at.y, 0.2f) << "back on the floor";
    play("release 0");
}

INSTANTIATE_TEST_SUITE_P(EachWay, PoolSide, testing::Values(Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)));

// Every level's pool: a body that climbs out anywhere along a side lands on open floor, clear of the furniture.
TEST_P(Rooms, LandEveryClimbOutOfThePoolOnOpenFloor) {
    open(GetParam());
    startHiding();
    const auto exits = game().levelController->itemMap->object().getAllInChildren<JumpCollider>();
    int climbs = 0;
    for (const Ref<JumpCollider>& exit : exits) {
        if (!exit->keepsAcross) continue;
        ++climbs;
        const Vec3 across = exit->object().rotation() * axis::right;
        for (const float along : {-kPoolHalf + 0.4f, 0.0f, kPoolHalf - 0.4f}) {
            const Vec3 landing = exit->landingPoint->position() + across * along + Vec3(0, 0.9f, 0);
            const auto hits = physics::overlapSphere(landing, 0.45f, QueryFilter(LayerMask{kGroundLayer}).solidOnly());
            EXPECT_TRUE(hits.empty()) << along << " meets " << hits.front()->object().name;
        }
    }
    EXPECT_EQ(climbs, 4);
}

// A newcomer walking with the stick saw HIDE IN THE ... jump up over the toy and lie across the way to the place.
TEST_F(PropHide, TheReminderKeepsOffTheWayWhileThePlayerWalks) {
    // The lesson's room, whose places lie up the screen from the others.
    open(kSecondTutorial);
    startHiding();
    const Ref<ItemReminder> reminder = inGame().reminder->get<ItemReminder>();
    ASSERT_TRUE(reminder);
    const ZoneState kind = player().itemModel->zoneState;
    play("press 0 800 592; wait 0.1");
    int watched = 0;
    for (const Ref<ZoneCollider>& from : game().levelController->itemMap->hidingZones) {
        if (from->zoneState == kind) continue;
        player().object().setPosition(from->landingPoint->position());
        play("move 0 800 640; wait 0.3");
        Ref<ZoneCollider> place;
        const Vec3 at = player().object().position();
        for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
            if (zone->zoneState == kind && (!place || maths::flatDistance(zone->object().position(), at) <
                                                          maths::flatDistance(place->object().position(), at)))
                place = zone;
        }
        ASSERT_TRUE(place);
        const Vec3 seenFrom = Camera::main()->worldToViewport(at);
        const Vec3 seenTo = Camera::main()->worldToViewport(place->object().position());
        // Where the place lies up the screen, the way ahead runs over the toy, where the reminder goes when it makes
        // way for the stick's ring.
        if (seenFrom.z <= 0 || seenTo.z <= 0 || seenTo.y <= seenFrom.y || !reminder->object().isActiveInTree())
            continue;
        ++watched;
        const Rect pill = reminder->object().get<ui::Box>()->screenRect();
        for (const float share : {0.3f, 0.5f, 0.7f}) {
            const Vec2 step = glm::mix(Vec2(seenFrom), Vec2(seenTo), share) * Screen::size();
            EXPECT_FALSE(pill.contains(step)) << "from " << from->object().name << ", " << share << " of the way";
        }
    }
    play("release 0");
    EXPECT_GT(watched, 0);
}

/// Where a thumb comes down to walk, in virtual pixels with y up, and the way it then drags.
struct WalkPress {
    Vec2 at, drag;
};

class WalkingReminder : public PropHide, public testing::WithParamInterface<std::tuple<Level, WalkPress>> {};

// A newcomer saw HIDE IN THE ... jump up the screen while walking, as it kept off the stick's ring; a mend that took
// the stick's presses only above its ring left the lower third of the screen dead. A later one saw it hold its place
// over the very place it named: it makes way for that too, and only then moves again.
TEST_P(WalkingReminder, HoldsItsPlaceAndEveryPressWalks) {
    const auto& [level, press] = GetParam();
    SCOPED_TRACE(fmt::format("level {}, press at {} {}", static_cast<int>(level), press.at.x, press.at.y));
    open(level);
    startHiding();
    const Object& pill = *inGame().reminder;
    const Vec3 from = player().object().position();
    play(fmt::format("press 0 {} {}; wait 0.05", press.at.x, press.at.y));
    std::vector<Vec2> places;
    for (int step = 1; step <= 30; ++step) {
        const Vec2 to = press.at + press.drag * std::min(1.0f, step / 4.0f);
        play(fmt::format("move 0 {} {}; wait 0.05", to.x, to.y));
        if (!pill.isActiveInTree()) continue;
        const Vec2 at = pill.get<ui::Box>()->screenRect().centre();
        if (places.empty() || glm::distance(places.back(), at) > 2) places.push_back(at);
        EXPECT_FALSE(kit::overlaps(pill.get<ui::Box>()->screenRect(), inGame().joystick->background->screenRect()))
            << "over the ring at step " << step;
    }
    play("release 0");
    EXPECT_GT(maths::flatDistance(player().object().position(), from), 2) << "the press walks";
    // Once to make way for the ring, and once more where the place it names, or that place's sign, comes under it.
    EXPECT_LE(places.size(), 3u) << "it moves twice at most, to make way for the ring and the place, and holds there";
}

INSTANTIATE_TEST_SUITE_P(
    PressesAndLevels, WalkingReminder,
    testing::Combine(testing::Values(kSecondTutorial, kNormal),
                     testing::Values(WalkPress{{800, 592}, {0, 120}}, WalkPress{{800, 592}, {-120, 60}},
                                     WalkPress{{540, 420}, {0, 120}}, WalkPress{{150, 300}, {120, 60}},
                                     WalkPress{{950, 250}, {-60, 120}}, WalkPress{{540, 900}, {0, -120}})));

// A newcomer hid in the wrong place and in the right one alike with the same banner, and learnt which only at the end;
// and on open floor the banner only repeated where to go, so that I'M HIDDEN! seemed right anywhere.
TEST_F(PropHide, TheReminderTellsARightPlaceFromAWrongOne) {
    open(kNormal);
    startHiding();
    const Ref<ItemReminder> reminder = inGame().reminder->get<ItemReminder>();
    ASSERT_TRUE(reminder && reminder->object().isActiveInTree());
    const ZoneState kind = player().itemModel->zoneState;
    const std::string name = inGame().zoneName(kind);
    Ref<ZoneCollider> right, wrong;
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        (zone->zoneState == kind ? right : wrong) = zone;
    }
    ASSERT_TRUE(right && wrong);
    const std::string hide = fmt::format("HIDE IN THE {}", name), good = fmt::format("GOOD SPOT: {}!", name),
                      notHere = fmt::format("NOT HERE! GO TO THE {}", name);
    // Before the first walk it only says where to go.
    EXPECT_EQ(reminder->line->text, hide);
    play("press 0 540 500; wait 0.1");
    const struct {
        Ref<ZoneCollider> zone;
        bool held;
        std::string says;
        Colour backing;
    } stops[] = {{wrong, true, hide, reminder->elsewhere.backing},
                 {wrong, false, notHere, reminder->notHere.backing},
                 {right, false, good, reminder->inPlace.backing},
                 {wrong, false, notHere, reminder->notHere.backing},
                 {right, true, good, reminder->inPlace.backing}};
    EXPECT_NE(reminder->notHere.backing, reminder->elsewhere.backing);
    EXPECT_NE(reminder->notHere.backing, reminder->inPlace.backing);
    bool isHeld = true;
    for (const auto& stop : stops) {
        if (stop.held != isHeld) play(stop.held ? "press 0 540 500" : "release 0");
        isHeld = stop.held;
        player().object().setPosition(stop.zone->landingPoint->position());
        play("wait 0.2");
        EXPECT_EQ(reminder->line->text, stop.says);
        EXPECT_EQ(reminder->backing->colour, stop.backing) << stop.says;
    }
}

// A newcomer in the pool of the second lesson level, where the stick goes, was told nothing of being in the right
// place.
TEST_F(PropHide, APlayerInTheLessonsPoolIsToldItIsTheRightPlace) {
    open(kSecondTutorial);
    startHiding();
    const Ref<ZoneCollider> water = pool();
    ASSERT_TRUE(water);
    ASSERT_EQ(player().itemModel->zoneState, water->zoneState) << "the lesson's toy belongs in the water";
    standOnTheWaterJump();
    play("wait 2.5");
    ASSERT_FALSE(game().hasHideEnded());
    EXPECT_FALSE(inGame().joystick->object().isActiveInTree());
    const auto reminder = inGame().reminder->get<ItemReminder>();
    EXPECT_TRUE(reminder->object().isActiveInTree());
    EXPECT_EQ(reminder->line->text, fmt::format("GOOD SPOT: {}!", inGame().zoneName(water->zoneState)));
}

// A newcomer in the lesson's pool read HIDDEN RIGHT? TAP I'M HIDDEN! run into the YOU over their toy: it keeps off YOU
// and off the line of where to hide.
TEST_F(PropHide, TheEndHideHintKeepsOffYouInThePool) {
    open(kSecondTutorial);
    startHiding();
    play("press 0 540 500; move 0 560 560; wait 0.3; release 0; wait 0.3");
    standOnTheWaterJump();
    InGameScreen& screen = inGame();
    const Ref<TagOnScreen> you = player().lessonUi->getInChildren<TagOnScreen>();
    int seen = 0;
    for (int step = 0; step < 12; ++step) {
        play("wait 0.25");
        if (!screen.endHideHint->isActiveInTree()) continue;
        const Rect line = screen.endHideHint->getInChildren<ui::Label>()->object().get<ui::Box>()->screenRect();
        if (const auto youAt = you->screenRect()) {
            ++seen;
            EXPECT_FALSE(kit::overlaps(line, *youAt)) << "over YOU at step " << step;
        }
        if (screen.reminder->isActiveInTree()) {
            EXPECT_FALSE(kit::overlaps(line, screen.reminder->get<ui::Box>()->screenRect())) << "at step " << step;
        }
    }
    EXPECT_GT(seen, 0);
}

// A newcomer could not read the names of the back row of signs over the room at the start, a third of the front's.
TEST_F(PropHide, TheBackRowOfSignsReadsAtTheStart) {
    open(kNormal);
    play("tap play; wait 2");
    float smallest = 0, largest = 0;
    int shown = 0;
    for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
        if (!sign->board->isActiveInTree()) continue;
        const float high = sign->board->get<ui::Box>()->screenRect().size().y;
        smallest = shown == 0 ? high : std::min(smallest, high);
        largest = std::max(largest, high);
        ++shown;
    }
    ASSERT_GT(shown, 3);
    // In virtual pixels, its name a band of a quarter of that: it was 85.
    EXPECT_GT(smallest, 95) << "of " << largest;
}

class PanelOverTheMenu : public PropHide, public testing::WithParamInterface<Level> {};

// A newcomer saw NEW LOOK, FREE WITH AD and its three offers through the dimmer of the lesson's panel and the spin's.
TEST_P(PanelOverTheMenu, TheSkinOffersGoWhileItIsUp) {
    open(GetParam());
    EXPECT_TRUE(menu().offers->object().isActiveInTree());
    play("tap play; wait 14");
    ASSERT_TRUE(menu().newGameLesson->isActiveInTree() || menu().spinItem->object().isActiveInTree());
    EXPECT_FALSE(menu().offers->object().isActiveInTree());
    play(GetParam() == kFirstTutorial ? "tap got_it; wait 0.5" : "tap confirm; wait 0.5");
    EXPECT_TRUE(menu().offers->object().isActiveInTree()) << "back with the touch that starts the hide";
}

INSTANTIATE_TEST_SUITE_P(LessonAndSpin, PanelOverTheMenu, testing::Values(kFirstTutorial, kSecondTutorial, kNormal));

// A newcomer let go on the pool's rim and was told NOT HERE!, then leapt on into the pool and was told GOOD SPOT.
// A newcomer saw the stick vanish from under their held thumb as they walked into the pool, and took it for broken:
// the jump takes it away, and while the thumb still holds it it stays as a faint ghost that walks nowhere.
TEST_F(PropHide, TheStickFadesUnderAHeldThumbInThePoolAndGoesAtTheLetGo) {
    // The first lesson, where the landing in the water also ends the hide.
    open(kFirstTutorial);
    startHiding();
    Object& stick = inGame().joystick->object();
    play("press 0 540 500; move 0 540 560; wait 0.3");
    standOnTheWaterJump();
    play("wait 0.1");
    ASSERT_TRUE(player().isOnJump);
    for (int step = 0; step < 60 && player().isOnJump; ++step) {
        play("wait 0.05");
        EXPECT_TRUE(stick.isActiveInTree()) << "still under the thumb, at " << step;
        ASSERT_TRUE(stick.get<ui::Group>());
        EXPECT_LT(stick.get<ui::Group>()->alpha, 0.5f) << step;
    }
    ASSERT_FALSE(player().isOnJump);
    const Vec3 at = player().object().position();
    play("move 0 300 900; wait 1");
    EXPECT_TRUE(stick.isActiveInTree()) << "landed, the thumb still down";
    EXPECT_LT(glm::distance(player().object().position(), at), 0.05f) << "the ghost walks nowhere";
    play("release 0; wait 0.1");
    EXPECT_FALSE(stick.isActiveInTree()) << "gone at the let go";
    EXPECT_EQ(stick.get<ui::Group>()->alpha, 1);
}

TEST_F(PropHide, ALetGoOnThePoolsRimIsJudgedWhereTheToyLands) {
    open(kSecondTutorial);
    startHiding();
    const Ref<ZoneCollider> water = pool();
    ASSERT_TRUE(water);
    const auto reminder = inGame().reminder->get<ItemReminder>();
    const std::string name = inGame().zoneName(water->zoneState);
    // A walk, so that a stop outside the place would be NOT HERE!, and the stick let go on the jump into the pool.
    play("press 0 540 500; wait 0.3");
    standOnTheWaterJump();
    play("wait 0.05; release 0");
    bool leapt = false;
    for (int step = 0; step < 40; ++step) {
        play("wait 0.05");
        leapt = leapt || player().isOnJump;
        EXPECT_NE(reminder->line->text, fmt::format("NOT HERE! GO TO THE {}", name)) << step;
    }
    EXPECT_TRUE(leapt);
    EXPECT_EQ(reminder->line->text, fmt::format("GOOD SPOT: {}!", name));
}

// A newcomer at the first lesson's pool saw its hand on their own toy, standing on the rim where the glove was.
TEST_F(PropHide, TheFirstLessonsHandAtThePoolKeepsOffThePlayer) {
    open(kFirstTutorial);
    startHiding();
    const Vec3 middle = game().levelController->itemMap->tutorialLine->lineTarget->position();
    const Vec3 from = player().object().position();
    // On the near rim, a little to the side, from where the player comes: the toy then leaps into the water.
    const Vec3 towards = glm::normalize(Vec3(from.x - middle.x, 0, from.z - middle.z));
    const Vec3 way = glm::angleAxis(glm::radians(15.0f), axis::up) * towards;
    player().object().setPosition(Vec3(middle.x, from.y, middle.z) + way * 5.6f);
    int watched = 0;
    for (int step = 0; step < 40 && !game().hasHideEnded(); ++step) {
        play("wait 0.05");
        const Ref<Object> hand = inGame().tapHand;
        if (!hand->isActiveInTree()) continue;
        const Camera& camera = *Camera::main();
        const Vec3 feet = camera.worldToScreen(player().object().position());
        const Vec3 head = camera.worldToScreen(player().object().position() + Vec3(0, 1.5f, 0));
        const float half = (head.y - feet.y) * 0.4f;
        const Rect body{{feet.x - half, feet.y}, {feet.x + half, head.y}};
        ASSERT_TRUE(shownRect(*hand));
        EXPECT_FALSE(shownRect(*hand)->overlaps(body)) << step;
        ++watched;
    }
    EXPECT_GT(watched, 2);
}

// A newcomer lost in the close view of the hide saw nothing of where the pool was.
TEST_P(Rooms, PointTheWayToTheHidingPlaceWhileTheViewDoesNotShowIt) {
    open(GetParam());
    startHiding();
    const auto& arrows = *inGame().wayToHidingPlace->get<kit::EdgeMarkers>();
    int pointed = 0;
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        if (zone->isOnJump) continue;
        player().object().setPosition(zone->object().position());
        play("wait 0.6");
        const std::optional<Vec3> place = inGame().hidingPlace();
        ASSERT_TRUE(place);
        const Vec3 seen = Camera::main()->worldToViewport(*place);
        const bool isShown = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
        if (!isShown) {
            EXPECT_TRUE(arrows.markFor(*place).has_value());
            EXPECT_TRUE(arrows.isPointing());
            ++pointed;
        }
    }
    EXPECT_GT(pointed, 0);
    play(fmt::format("wait {}", InGameScreen::kHideSeconds));
    ASSERT_TRUE(game().hasHideEnded());
    EXPECT_TRUE(std::ranges::none_of(arrows.arrows, [](const auto& arrow) { return arrow->object().isActiveInTree(); }))
        << "not through the seek";
}

// A newcomer saw the clock's last seconds only turn dark as its ring emptied.
TEST_F(PropHide, TheClocksLastSecondsTurnRedAndBeat) {
    open(kNormal);
    startHiding();
    play("wait 20");
    EXPECT_EQ(inGame().fill->colour, inGame().calmClock.ring);
    play(fmt::format("wait {}", InGameScreen::kHideSeconds - 20.5f - InGameScreen::kUrgentSeconds));
    float largest = 0;
    for (int step = 0; step < 20; ++step) {
        play("wait 0.05");
        largest = std::max(largest, inGame().timeGroup->localScale().x);
    }
    EXPECT_EQ(inGame().fill->colour, inGame().urgentClock.ring);
    EXPECT_EQ(inGame().clockFace->colour, inGame().urgentClock.face);
    EXPECT_NE(inGame().urgentClock.ring, inGame().calmClock.ring);
    EXPECT_GT(largest, 1.05f) << "it beats as each second goes";
}

// A newcomer found HIDE IN THE ... lying over their own toy where the camera held it low on the screen.
TEST_P(Rooms, TheReminderKeepsClearOfThePlayersToy) {
    open(GetParam());
    startHiding();
    const Ref<ItemReminder> reminder = inGame().reminder->get<ItemReminder>();
    ASSERT_TRUE(reminder);
    const auto& zones = game().levelController->itemMap->hidingZones;
    std::vector<Vec3> stands{Vec3(0, 0, -3.5f), Vec3(-20, 0, -3), Vec3(20, 0, 42)};
    for (const Ref<ZoneCollider>& zone : zones) {
        if (!zone->isOnJump) stands.push_back(zone->object().position());
    }
    int checked = 0;
    for (const Vec3& at : stands) {
        player().object().setPosition(at);
        play("wait 1.5");
        const Camera& eye = *Camera::main();
        const Vec3 feet = eye.worldToViewport(at), head = eye.worldToViewport(at + Vec3(0, 1, 0));
        if (feet.z <= 0 || feet.y < 0 || feet.y > 1) continue;
        ++checked;
        const Vec2 low = Vec2(feet) * Screen::size(), high = Vec2(head) * Screen::size();
        const Rect toy{{low.x - 40, low.y}, {low.x + 40, high.y}};
        const Rect pill = reminder->object().get<ui::Box>()->screenRect();
        EXPECT_FALSE(kit::overlaps(pill, toy)) << "at " << at.x << " " << at.z << ": toy from " << low.y << " to "
                                               << high.y << ", pill from " << pill.min.y << " to " << pill.max.y;
        EXPECT_GE(pill.min.y, reminder->lowest - 1) << "over I'M HIDDEN!";
    }
    EXPECT_GT(checked, 3);
}

// A newcomer saw the room's signs fade as they walked: the reminder of where to hide, which moves with the toy, faded
// the boards it came near as well as those it lay over. A board beside it, clear of it, stays whole.
TEST_F(PropHide, OnlyASignUnderTheReminderGivesWayToIt) {
    open(kNormal);
    startHiding();
    const Rect clock = inGame().timeGroup->get<ui::Box>()->screenRect().grown(40);
    int beside = 0, under = 0;
    for (float x = -20; x <= 20; x += 5) {
        for (float z = -5; z <= 45; z += 5) {
            player().object().setPosition({x, 0, z});
            play("wait 0.25");
            if (!inGame().reminder->isActiveInTree()) continue;
            const Rect pill = inGame().reminder->get<ui::Box>()->screenRect();
            for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
                if (!sign->board->isActiveInTree()) continue;
                const Rect board = sign->board->get<ui::Box>()->screenRect();
                if (board.overlaps(clock)) continue;
                if (board.overlaps(pill.grown(-8))) {
                    ++under;
                    EXPECT_TRUE(sign->isUnderWords()) << "at " << x << " " << z;
                } else if (!board.overlaps(pill.grown(8)) && board.overlaps(pill.grown(48))) {
                    ++beside;
                    EXPECT_FALSE(sign->isUnderWords())
                        << sign->board->getInChildren<ui::Label>()->text << " at " << x << " " << z;
                }
            }
        }
    }
    EXPECT_GT(beside, 0) << "no sign came near the reminder";
    EXPECT_GT(under, 0) << "no sign came under the reminder";
}

// A newcomer read ARDEN on the GARDEN sign cut by the home button in the corner.
TEST_P(Rooms, NoSignReadsCutByTheHomeButton) {
    open(GetParam());
    startHiding();
    const Rect home = ShellUi::instance->homeButton->box().screenRect();
    // About the whole room, as a player walks it.
    std::vector<Vec3> stands;
    for (float x = -20; x <= 20; x += 5) {
        for (float z = -5; z <= 45; z += 5) stands.emplace_back(x, 0, z);
    }
    int under = 0;
    for (const Vec3& at : stands) {
        player().object().setPosition(at);
        for (int step = 0; step < 2; ++step) {
            play("wait 0.25");
            for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
                if (!sign->board->isActiveInTree()) continue;
                if (!kit::overlaps(sign->board->get<ui::Box>()->screenRect(), home)) continue;
                ++under;
                EXPECT_LT(sign->fade->alpha, 0.5f) << "at " << at.x << " " << at.z << " step " << step;
            }
        }
    }
    EXPECT_GT(under, 0) << "no sign came under the home button";
}

// A newcomer read BOOK CORNER as "Y CORNER" under the arrow at the screen's edge that points the way to the hiding
// place: an arrow and a sign that is read never lie over each other.
TEST_P(Rooms, NoArrowAtTheEdgeCoversASign) {
    open(GetParam());
    startHiding();
    const auto& way = *inGame().wayToHidingPlace->get<kit::EdgeMarkers>();
    int pointed = 0;
    for (float x = -20; x <= 20; x += 5) {
        for (float z = -5; z <= 45; z += 5) {
            player().object().setPosition({x, 0, z});
            play("wait 0.4");
            for (const Ref<ui::Box>& arrow : way.arrows) {
                if (!arrow->object().isActiveInTree()) continue;
                ++pointed;
                for (const Ref<SignBoard>& sign :
                     game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
                    if (!sign->board->isActiveInTree() || sign->fade->alpha < 0.05f) continue;
                    EXPECT_FALSE(kit::overlaps(arrow->screenRect(), sign->board->get<ui::Box>()->screenRect()))
                        << sign->board->getInChildren<ui::Label>()->text << " at " << x << " " << z;
                }
            }
        }
    }
    EXPECT_GT(pointed, 0);
}

// A newcomer found the hide's clock and its HIDE! over the room's signs.
TEST_P(Rooms, TheClockKeepsClearOfTheSigns) {
    open(GetParam());
    startHiding();
    const auto signs = game().levelController->itemMap->object().getAllInChildren<SignBoard>();
    std::vector<Vec3> stands{Vec3(0), Vec3(-20, 0, -3), Vec3(20, 0, 42), Vec3(-15, 0, 30)};
    for (const Ref<ZoneCollider>& zone : game().levelController->itemMap->hidingZones) {
        if (!zone->isOnJump) stands.push_back(zone->object().position());
    }
    for (const Vec3& at : stands) {
        player().object().setPosition(at);
        play("wait 1.5");
        std::vector<Rect> clock;
        for (const Ref<ui::Box>& part : inGame().timeGroup->getAllInChildren<ui::Box>()) {
            clock.push_back(part->screenRect());
        }
        // The clock stays whole: the sign of the place the player's toy belongs in gives way under it too.
        EXPECT_GT(inGame().timeGroup->get<ui::Group>()->alpha, 0.99f);
        for (const Ref<SignBoard>& sign : signs) {
            if (!sign->board->isActiveInTree() || sign->fade->alpha < 0.5f) continue;
            const Rect board = sign->board->get<ui::Box>()->screenRect();
            for (const Rect& part : clock) {
                EXPECT_FALSE(kit::overlaps(part, board)) << "at " << at.x << " " << at.z;
            }
        }
    }
}

// A newcomer saw the clock fade over the signs of the room: over the sign of the place the player's toy belongs in,
// it stays whole, and the sign gives way under it as the others do.
TEST_F(PropHide, TheSignOfTheToysPlaceGivesWayUnderTheClock) {
    open(kNormal);
    startHiding();
    Ref<SignBoard> target;
    for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
        if (sign->zone == player().itemModel->zoneState) target = sign;
    }
    ASSERT_TRUE(target);
    // The player stands nearer the camera than the sign by steps, until the sign lies under the clock.
    const Vec3 at = target->object().position();
    bool isUnder = false;
    for (float nearer = 2; nearer < 24 && !isUnder; nearer += 1) {
        player().object().setPosition({at.x, player().object().position().y, at.z - nearer});
        play("wait 1.2");
        if (!target->board->isActiveInTree() || target->isCut()) continue;
        const Rect board = target->board->get<ui::Box>()->screenRect();
        for (const Ref<ui::Box>& part : inGame().timeGroup->getAllInChildren<ui::Box>())
            isUnder = isUnder || kit::overlaps(part->screenRect(), board);
    }
    ASSERT_TRUE(isUnder) << "no stand brought the sign under the clock";
    EXPECT_GT(inGame().timeGroup->get<ui::Group>()->alpha, 0.99f) << "the clock stays whole";
    EXPECT_LT(target->fade->alpha, 0.5f) << "the sign gives way";
}

TEST_F(PropHide, TheFirstTwoWinsFinishTheTutorial) {
    open(kFirstTutorial);
    play("pilot 90");
    EXPECT_EQ(setting("idTut"), 1);
    EXPECT_EQ(setting("newGame"), 0);
    play("wait 1.3; tap close; tap collect; wait 3; tap next; wait 6; pilot 90");
    EXPECT_EQ(setting("idTut"), 2);
    EXPECT_EQ(setting("newGame"), 1);
    EXPECT_EQ(setting("levelBoss"), 2);
}

TEST_F(PropHide, APlayerIsACharacterOnlyWhileTheStickIsHeld) {
    open(kNormal);
    startHiding();
    Object& item = player().itemModel->object();
    play("press 0 540 700; move 0 540 760; move 0 540 860; wait 0.5");
    EXPECT_FALSE(item.isActive());
    EXPECT_TRUE(player().isRunningSound);
    EXPECT_GT(player().object().position().z, 1);
    play("release 0; wait 0.1");
    EXPECT_TRUE(item.isActive());
    EXPECT_FALSE(player().isRunningSound);
}

// A newcomer told they were a rubber duck saw a bunny walk, and took the disguise for gone.
TEST_F(PropHide, AWalkingPlayerWearsABadgeOfItsDisguise) {
    open(kNormal);
    startHiding();
    const Object& badge = *player().disguiseBadge;
    EXPECT_FALSE(badge.isActiveInTree());
    play("press 0 540 700; move 0 540 760; move 0 540 860; wait 0.5");
    EXPECT_TRUE(badge.isActiveInTree());
    const std::vector<Item>& items = game().dataManager->levelItems();
    ASSERT_LT(player().itemId, std::ssize(items));
    EXPECT_EQ(player().disguisePicture->sprite, items[player().itemId].icon);
    play("release 0; wait 0.1");
    EXPECT_FALSE(badge.isActiveInTree());
}

// A newcomer saw YOU float well above their small toy once it hid, and over a toy box beside it: the arrow and YOU
// stand over the disguise's own top while it shows, and over the walker's head while the stick is held.
TEST_F(PropHide, YouStandsJustOverTheDisguiseWhileItShows) {
    open(kNormal);
    startHiding();
    const Object& marker = *player().lessonUi;
    const float youOverMarker = marker.getInChildren<TagOnScreen>()->localAt.y;
    const auto youOverFeet = [&] { return marker.position().y + youOverMarker - player().object().position().y; };
    int small = 0;
    for (int item = 0; item < std::ssize(game().dataManager->levelItems()); ++item) {
        player().becomeItem(item);
        play("wait 0.1");
        float top = 0;
        for (const Ref<MeshRenderer>& mesh : player().itemModel->object().getAllInChildren<MeshRenderer>())
            top = std::max(top, mesh->bounds().max.y - player().object().position().y);
        EXPECT_GT(youOverFeet() - top, 0.7f) << "clear of the toy " << item;
        if (top > 1.5f) continue;
        ++small;
        EXPECT_LT(youOverFeet() - top, 1.5f) << "YOU floats over the toy " << item;
        EXPECT_NEAR(marker.find("Ring")->position().y, player().object().position().y, 0.01f) << "ring on the floor";
    }
    EXPECT_GT(small, 0);
    play("press 0 540 700; move 0 540 760; move 0 540 860; wait 0.3");
    EXPECT_NEAR(youOverFeet(), youOverMarker, 0.01f) << "over the walker's head";
    play("release 0; wait 0.1");
    EXPECT_LT(youOverFeet(), youOverMarker - 0.5f);
}

TEST_F(PropHide, TheGoldCounterFinishesOneCountBeforeTheNext) {
    open(kNormal);
    DataManager::addCoin(50, 0, "test");
    EXPECT_EQ(setting("game_res_gold"), 50);

    CoinDisplay& display = *game().uiController->coinDisplay;
    display.initialize();
    EXPECT_EQ(display.coinText->text, "50");
    display.setCoinText(0, 100, 0);
    display.setCoinText(500, 600, 0);
    EXPECT_EQ(display.coinText->text, "100");
    play("wait 0.6");
    EXPECT_EQ(display.coinText->text, "600");
}

// A newcomer saw the hide's clock jump sideways, off the room's signs, as the toy walked past them.
TEST_F(PropHide, TheHidesClockKeepsOnePlaceWhileThePlayerWalks) {
    open(kNormal);
    startHiding();
    const Rect rest = inGame().timeGroup->get<ui::Box>()->screenRect();
    std::set<std::string> signsUnder;
    // About the room, each way in turn, past the signs at its back and sides.
    for (const auto& [x, y] : {std::pair{540, 900}, {300, 760}, {780, 760}, {540, 900}, {300, 760}}) {
        play(fmt::format("press 0 540 700; move 0 {} {}", x, y));
        for (int step = 0; step < 20; ++step) {
            play("wait 0.1");
            const Rect clock = inGame().timeGroup->get<ui::Box>()->screenRect();
            ASSERT_EQ(clock.min, rest.min) << "at step " << step << " towards " << x << ", " << y;
            for (const Ref<SignBoard>& sign : game().levelController->itemMap->object().getAllInChildren<SignBoard>()) {
                if (sign->board->isActiveInTree() && kit::overlaps(sign->board->get<ui::Box>()->screenRect(), clock))
                    signsUnder.insert(sign->board->getInChildren<ui::Label>()->text);
            }
            // They fade under it.
            EXPECT_THAT(wordsOverWords(), Each(testing::Not(testing::StartsWith("clock")))) << "at step " << step;
        }
        play("release 0; wait 0.2");
    }
    EXPECT_FALSE(signsUnder.empty()) << "the walk takes signs under the clock";
}

/// The box around all that is shown of `object`, in the world.
std::optional<Bounds> worldBounds(const Object& object) {
    std::optional<Bounds> whole;
    for (const Ref<MeshRenderer>& mesh : object.getAllInChildren<MeshRenderer>()) {
        if (!mesh->object().isActiveInTree()) continue;
        const Bounds on = mesh->bounds();
        whole = whole ? Bounds{glm::min(whole->min, on.min), glm::max(whole->max, on.max)} : on;
    }
    return whole;
}

// A newcomer saw the caught bunny's head run through the dino's, and its shadow lie apart from the dino's.
TEST_F(PropHide, TheCaughtToyHangsFromTheDinosHandBelowItsHeadAndNearTheFloor) {
    endANormalHideAtOnce();
    const BossController& boss = *game().levelController->bossController;
    const Object& dino = boss.object();
    int held = 0;
    for (int step = 0; step < 1200 && LevelLife::instance->isPlaying(); ++step) {
        play("wait 0.1");
        const Ref<Object> found = game().cameraController->found();
        if (!found || !found->isActiveInTree() || found->parent() != boss.holdPoint) continue;
        ++held;
        const auto toy = worldBounds(*found);
        ASSERT_TRUE(toy);
        const auto whole = worldBounds(dino);
        ASSERT_TRUE(whole);
        const float floor = dino.position().y, height = whole->max.y - floor;
        EXPECT_LT(toy->max.y, floor + 0.6f * height) << "under the dino's head at step " << step;
        EXPECT_LT(toy->min.y, floor + 0.5f) << "near the floor, its shadow by the dino's, at step " << step;
    }
    EXPECT_GT(held, 20);
}

// A newcomer saw the camera swing over the room as the dino came for them, and the player jump into the dino's hand.
TEST_F(PropHide, TheCatchHoldsTheViewStillWithTheDinoAndThePlayerInIt) {
    const BossController& boss = setOffForTheFoundPlayer();
    for (int step = 0; step < 100 && game().cameraController->isEndView; ++step) play("wait 0.05");
    ASSERT_FALSE(game().cameraController->isEndView) << "the cut behind the player";
    const Object& camera = Camera::main()->object();
    const Vec3 stood = player().object().position();
    // From the cut behind the player until the dino has carried the copy to its stage spot.
    float mostStep = 0;
    int inPicture = 0, grabbedAt = -1;
    Vec3 was = camera.position();
    for (int step = 0; step < 200; ++step) {
        play("wait 0.05");
        // The view of the dino's face, at its stage spot, is the next scene's.
        if (game().cameraController->isEndView) break;
        mostStep = std::max(mostStep, glm::distance(camera.position(), was));
        was = camera.position();
        const Ref<Object> copy = game().cameraController->found();
        if (copy && copy->parent() == boss.holdPoint && grabbedAt < 0) {
            grabbedAt = step;
            // Pulled in from where the player stood, in a puff there.
            EXPECT_LT(glm::distance(copy->position(), stood), 1.5f) << "not yet in the hand";
            EXPECT_TRUE(boss.grabEffect->isPlaying());
            EXPECT_FALSE(boss.foundSight->isActiveInTree()) << "the line goes once the dino has the toy";
            EXPECT_FALSE(boss.lookingAt());
        }
        inPicture += inView(boss.object()) && copy && inView(*copy);
    }
    ASSERT_GE(grabbedAt, 0);
    EXPECT_LT(mostStep, 0.05f) << "the camera keeps its place";
    EXPECT_GT(inPicture, 20) << "the dino and the player, or its copy, in the picture together";
}

// A newcomer heard FOUND YOU! said from across the room, then saw the view cut away behind them.
TEST_F(PropHide, TheDinoIsSeenHeadingForTheFoundPlayerBeforeTheCut) {
    const BossController& boss = setOffForTheFoundPlayer();
    const Object& copy = *player().cloneAnimator->object().parent();
    const float apart = maths::flatDistance(boss.object().position(), copy.position());
    int held = 0, both = 0;
    for (; held < 100 && game().cameraController->isEndView; ++held) {
        both += inView(boss.object()) && inView(copy);
        play("wait 0.05");
    }
    EXPECT_GE(held, 20) << "the view of the dino's face holds a second and more as it sets off";
    EXPECT_GE(both, held - 2) << "with the dino and the player in it";
    EXPECT_LT(maths::flatDistance(boss.object().position(), copy.position()), apart - 2)
        << "the dino is seen to come closer before the cut";
}

// A newcomer saw the dino stand still in the seek and could not tell that it was looking.
TEST_F(PropHide, TheDinoStandingInTheSeekShowsItIsLooking) {
    endANormalHideAtOnce();
    const BossController& boss = *game().levelController->bossController;
    const Object& mark = inGame().lookingMark->object();
    int standing = 0, walking = 0;
    for (int step = 0; step < 600 && LevelLife::instance->isPlaying() && !boss.isSeekingPlayer; ++step) {
        play("wait 0.1");
        if (boss.isActive) {
            ++walking;
            EXPECT_FALSE(mark.isActiveInTree()) << "walking, at step " << step;
        } else if (mark.isActiveInTree()) {
            ++standing;
            // Over its head on the screen.
            const Vec2 on = mark.get<ui::Box>()->screenRect().centre();
            const Vec2 feet = Vec2(Camera::main()->worldToScreen(boss.object().position()));
            EXPECT_GT(on.y, feet.y + 100) << "at step " << step;
            EXPECT_LT(std::abs(on.x - feet.x), 150.0f) << "at step " << step;
        }
    }
    EXPECT_GT(standing, 25) << "the three seconds after it comes in, and the pauses after each catch";
    EXPECT_GT(walking, 0);
}

/// In a tall window and in a wide one.
class PropHideOnScreen : public PropHide, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Shapes, PropHideOnScreen,
                         testing::Values(R"({"screen": [1080, 1920]})", R"({"screen": [1920, 1080]})"));

// A newcomer saw SEE DINO read EE DINO in the strip, its first letter under the seek's count: the view buttons' words
// are whole on the screen and clear of the seek's words, in either shape.
TEST_P(PropHideOnScreen, TheViewButtonsWordsAreWholeAndClearOfTheSeeksWords) {
    play(fmt::format("device {}", GetParam()));
    openTheSeeksWideView();
    InGameScreen& screen = inGame();
    // The longest count the seek says.
    screen.showSeekProgress(6);
    for (const char* tap : {"wait 0.1", "tap view_player; wait 0.1"}) {
        play(tap);
        for (const Ref<ui::Button>& button : {screen.showPlayerButton, screen.showBossButton}) {
            if (!button->object().isActiveInTree()) continue;
            const auto labels = button->object().getAllInChildren<ui::Label>();
            const auto said =
                std::ranges::find_if(labels, [](const auto& label) { return label->text.starts_with("SEE"); });
            ASSERT_NE(said, labels.end());
            const ui::Label& words = **said;
            const ui::Box& box = words.box();
            const Rect local = words.textRect();
            const Vec2 a = box.toScreen(local.min), b = box.toScreen(local.max);
            const Rect shown{glm::min(a, b), glm::max(a, b)};
            EXPECT_GE(shown.min.x, 0) << words.text;
            EXPECT_LE(shown.max.x, Screen::size().x) << words.text;
            for (const Ref<ui::Box>& part : screen.seekingNotice->getAllInChildren<ui::Box>()) {
                if (!part->object().isActiveInTree()) continue;
                EXPECT_FALSE(kit::overlaps(shown, part->screenRect()))
                    << words.text << " under " << part->object().name;
            }
        }
    }
}

// A newcomer who put the thumb on the toy to walk, as one does, saw the stick's knob, the hand that drags it and the
// walk line all lying on it.
TEST_P(PropHideOnScreen, AWalkingToyStandsClearOfTheStickTheHandAndTheLine) {
    play(fmt::format("device {}", GetParam()));
    open(kFirstTutorial);
    // Up to the touch that starts the hide, which the thumb on the toy makes and holds on as the first walk.
    for (int step = 0; step < 60 && !menu().eventTrigger->object().isActiveInTree(); ++step) {
        for (const auto& [button, name] : {std::pair{menu().menuPlayButton, "play"},
                                           {menu().closeTutorialButton, "got_it"},
                                           {spin().spinPlayButton, "confirm"}}) {
            if (button->object().isActiveInTree() && button->interactable) play(fmt::format("tap {}", name));
        }
        play("wait 0.5");
    }
    ASSERT_TRUE(menu().eventTrigger->object().isActiveInTree());
    const Camera& lens = *Camera::main();
    const Vec3 toy = lens.worldToScreen(player().object().position() + Vec3(0, 0.8f, 0));
    play(fmt::format("press 0 {} {}", toy.x, toy.y));
    int withHand = 0;
    for (int step = 0; step < 30; ++step) {
        // Up, towards the toy: the knob and the hand with it.
        play(fmt::format("move 0 {} {}; wait 0.1", toy.x + 10 * (step % 2), toy.y + 90));
        if (step < 8) continue;  // the camera tips over a moment
        ASSERT_FALSE(player().itemModel->object().isActive()) << "walking";
        const auto shown = screenRectOf(player().object(), lens);
        ASSERT_TRUE(shown);
        std::vector<std::pair<const char*, std::optional<Rect>>> others{
            {"ring", inGame().joystick->background->screenRect()},
            {"knob", inGame().joystick->knob->screenRect()},
            {"hand", shownRect(*inGame().pathHand)},
            {"line", shownRect(inGame().walkHint->getInChildren<ui::Label>()->object())}};
        for (const auto& [what, on] : others) {
            if (on) {
                EXPECT_FALSE(kit::overlaps(*shown, *on)) << what << " at step " << step;
            }
        }
        withHand += inGame().pathHand->isActiveInTree() ? 1 : 0;
    }
    EXPECT_GT(withHand, 5) << "the lesson's hand shows while the toy walks";
}

}  // namespace
}  // namespace funfair::prophide
