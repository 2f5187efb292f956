#include "engine/animation/clip_player.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "journey_support/journey.h"
#include "shell/game_host.h"
#include "shell/game_table.h"
#include "shell/util/clear_sight.h"

namespace funfair::boxrace {
namespace {

class BoxRace : public Journey {
protected:
    /// Past the pre-start panel; `countdown` also waits for the countdown to end.
    void open(int level = 1, bool countdown = true, std::string_view device = "") {
        if (!device.empty()) play(fmt::format("device {}", device));
        play(fmt::format("set is_show_rate int 1; level boxrace {}; boot; open boxrace; wait 0.5; tap play", level));
        if (countdown) play("wait 10.5");
    }

    static GameManager& game() { return *GameManager::instance; }
    static Hud& hud() { return *game().hud; }
    static LevelManager& level() { return *game().levelManager; }
    std::vector<std::string> reports() { return Journey::reports(game_table::kDedizAzido); }

    /// Runs the clock down to the time-out panel.
    void runOutOfTime() {
        hud().secondsLeft = 0.2f;
        play("wait 0.5");
        ASSERT_TRUE(hud().timeOutPanel->object().isActive());
    }

    /// Stacks every box that is not stacked yet, as carriers would.
    static void stackAll() {
        GreenArea& green = *level().currentMap->greenArea;
        for (const Ref<MysteryBox>& box : level().object().getAllInChildren<MysteryBox>(Search::IncludeInactive)) {
            if (!box->object().isWithin(green.object())) green.stackBox(box);
        }
    }

    /// Leaves the player alone on the map.
    static void sendBotsAway() {
        for (const Ref<Bot>& bot : level().livingBots) bot->object().setActive(false);
    }
};

TEST_F(BoxRace, TheFirstEndingCountsAndClosesThePanelsWhileLaterOnesDoNothing) {
    open();
    runOutOfTime();
    // The last boxes are stacked under the time-out panel: the level is won, and the panel's own countdown, which
    // would lose it, is gone with it.
    stackAll();
    EXPECT_TRUE(game().isOver());
    EXPECT_TRUE(game().isWon);
    EXPECT_FALSE(hud().timeOutPanel->object().isActive());
    game().finish(false);
    play("wait 8");
    EXPECT_EQ(reports(), std::vector<std::string>{"win"});
}

TEST_F(BoxRace, BeingCaughtUnderTheTimeOutPanelLosesOnce) {
    open(3);
    runOutOfTime();
    game().player->caught();
    stackAll();
    play("wait 8");
    EXPECT_TRUE(game().isOver());
    EXPECT_FALSE(game().isWon);
    EXPECT_EQ(reports(), std::vector<std::string>{"lose"});
}

TEST_F(BoxRace, TheViewOfBeingCaughtLooksUpAtTheBossFromAboveTheFloor) {
    open(2);
    game().player->caught();
    play("wait 2.5");
    const Object& camera = *game().cameraHandle->mainCamera;
    EXPECT_GT(camera.position().y, 0.2f);
    EXPECT_GT(camera.forward().y, 0) << "the view should tip up at the boss";
}

TEST_F(BoxRace, TheCameraStaysOverTheMapWhenThePlayerWalksAlongItsEdge) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    // Against the south wall, seen from the north as at the start, and against the north wall, seen from the south.
    for (const auto& [z, yaw] : {std::pair{-26.0f, 0.0f}, std::pair{26.0f, 180.0f}}) {
        view.lookAngle = yaw;
        player.object().setPosition({-21, player.walkHeight, z});
        play("wait 1.5");
        const Vec3 at = view.mainCamera->position();
        EXPECT_LT(std::abs(at.z), 29.5f) << "beyond the edge at z " << z;
    }
}

TEST_F(BoxRace, TheCameraKeepsThePlayerInSightAgainstWallsAndFurnitureWhereverTheViewIsTurned) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    // Against the wall of the start room, before the bookcase, beside a wardrobe, behind the table, in a corner.
    const Vec3 places[] = {{0, 0, -13.5f}, {23, 0, -6}, {-12, 0, 8}, {-6, 0, -21.5f}, {-26.5f, 0, 26.5f}};
    for (const Vec3& at : places) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            for (const float pitch : {-CameraRig::kPitchLimit, 0.0f, 30.0f}) {
                player.object().setPosition({at.x, player.walkHeight, at.z});
                view.lookAngle = yaw;
                view.pivotAngle = pitch;
                // It comes in at once in front of a wall on its boom, and within a moment where one would hide.
                play("wait 0.1");
                EXPECT_GT(view.mainCamera->position().y, 0.1f) << "under the floor at once";
                play("wait 0.4");
                const Vec3 eye = view.mainCamera->position();
                const std::string where = fmt::format("at ({}, {}) looking {} tipped {}", at.x, at.z, yaw, pitch);
                EXPECT_GT(eye.y, 0.1f) << "under the floor " << where;
                EXPECT_LT(std::max(std::abs(eye.x), std::abs(eye.z)), 29.5f) << "beyond the map " << where;
                EXPECT_TRUE(view.clearance.seesTarget(eye, player.object().position())) << "hidden " << where;
            }
        }
    }
}

TEST_F(BoxRace, AWardrobeFadesWhileThePlayerHidesInItSoThatThePlayerStillShows) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    for (const Ref<HidingPlace>& wardrobe : level().currentMap->object().getAllInChildren<HidingPlace>()) {
        const Vec3 inside = wardrobe->hidingPoint->position();
        player.object().setPosition({inside.x, player.walkHeight, inside.z});
        play("wait 1");
        EXPECT_TRUE(player.isHidden);
        EXPECT_TRUE(wardrobe->object().get<SeeThrough>()->isFaded())
            << "a wardrobe at " << inside.x << ", " << inside.z;
        player.object().setPosition(Player::kStart);
        play("wait 1");
        EXPECT_FALSE(wardrobe->object().get<SeeThrough>()->isFaded());
    }
}

TEST_F(BoxRace, ADoorThatShutsOnThePlayerInItsDoorwayOpensAgain) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    Door* entry = nullptr;
    Door* exit = nullptr;
    for (const Ref<Door>& volume : level().currentMap->object().getAllInChildren<Door>()) {
        if (exit && entry) break;
        (volume->isExit ? exit : entry) = volume.get();
        if (exit && entry && exit->door != entry->door) exit = nullptr;
    }
    ASSERT_TRUE(entry && exit);
    const Vec3 doorway = entry->object().position();
    player.object().setPosition({doorway.x, player.walkHeight, doorway.z});
    play("wait 1");
    ASSERT_FALSE(entry->colliders.front()->isEnabled()) << "it opens for the player";
    // Another walker leaves the exit volume while the player stands in the doorway.
    exit->onTriggerExit(*player.characterController);
    play("wait 1.5");
    EXPECT_FALSE(entry->colliders.front()->isEnabled()) << "shut on the player for good";
    EXPECT_GT(std::abs(maths::yawOf(entry->door->localRotation() * axis::forward)), 45);
}

TEST_F(BoxRace, AFindABoxTapThatNoAdvertisementAnswersSaysSo) {
    open(1, true, R"({"ads": {"default": "no_fill"}})");
    play("tap find_box; wait 0.2");
    EXPECT_TRUE(GameHost::instance->noAds->isPlaying()) << "the tap went unanswered";
    EXPECT_FALSE(level().currentMap->boxes.front()->isMarked);
}

TEST_F(BoxRace, TheTimeOutPanelStandsWhileTheAdvertisementShowsAndTheRewardBuysThirtySeconds) {
    open(1, true, R"({"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 3})");
    runOutOfTime();
    play("tap more_seconds; wait 1");
    // The show has begun, and said so: the panel must not count down beneath it.
    EXPECT_TRUE(hud().timeOutPanel->isStopped);
    play("wait 4");
    EXPECT_FALSE(hud().timeOutPanel->object().isActive());
    EXPECT_GT(hud().secondsLeft, GameManager::kMoreSeconds - 5);
    EXPECT_FALSE(game().isOver());
    EXPECT_FALSE(game().isPaused);
}

TEST_F(BoxRace, RefusingTheInPlayOfferLeavesTheThirtySecondsToBeBoughtAtTheTimeOut) {
    play(R"(device {"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 3})");
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 0.5; tap play");
    // Under the disguise, out of the boss's reach: the clock, not the boss, is to end this level.
    game().inputHandle->toggleDisguise();
    play("wait 14");
    ASSERT_TRUE(hud().boosterOffer->object().isActive());
    play("tap no_thanks; wait 0.5");
    hud().boostersOffered = {kMoreBots};
    runOutOfTime();
    play("tap more_seconds; wait 5");
    EXPECT_FALSE(hud().timeOutPanel->object().isActive());
    EXPECT_GT(hud().secondsLeft, GameManager::kMoreSeconds - 5);
    EXPECT_FALSE(game().isOver());
}

TEST_F(BoxRace, AnAdvertisementClosedBeforeItsRewardLetsTheTimeOutPanelCountAgain) {
    open(1, true, R"({"ads": {"default": "no_fill", "rewarded": "skip"}, "ad_seconds": 3})");
    runOutOfTime();
    play("tap more_seconds; wait 1");
    EXPECT_TRUE(hud().timeOutPanel->isStopped);
    play("tap ad_close; wait 1");
    EXPECT_TRUE(hud().timeOutPanel->object().isActive());
    EXPECT_FALSE(hud().timeOutPanel->isStopped);
    play("wait 6");
    EXPECT_EQ(reports(), std::vector<std::string>{"lose"});
}

TEST_F(BoxRace, TheClockWritesMinutesAndSecondsWithTheirNoughtsAndTurnsRedAtTheEnd) {
    open();
    hud().secondsLeft = 4 * 60 + 5.5f;
    play("wait 0.1");
    EXPECT_EQ(hud().minuteText->text, "04");
    EXPECT_EQ(hud().secondText->text, "05");
    EXPECT_FALSE(hud().warning->isActive());
    hud().secondsLeft = 9.6f;
    play("wait 0.1");
    EXPECT_EQ(hud().minuteText->text, "00");
    EXPECT_EQ(hud().secondText->text, "09");
    EXPECT_EQ(hud().secondText->colour, Colour(1, 0, 0, 1));
    EXPECT_TRUE(hud().warning->isActive());
}

TEST_F(BoxRace, ThePreStartPanelHoldsTheCountdownAndTheBotsAndTheOfferWaitsForTheStart) {
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 5");
    EXPECT_TRUE(game().startBoosters->object().isActive());
    EXPECT_FLOAT_EQ(hud().countdownLeft, Hud::kCountdownSeconds);
    for (const Ref<Bot>& bot : level().livingBots) EXPECT_EQ(bot->agent->speed, 0);

    play("tap play; wait 8");
    EXPECT_FALSE(game().isStartGame);
    EXPECT_FALSE(hud().boosterOffer->object().isActive()) << "the offer's timer ran during the countdown";
    play("wait 5");
    EXPECT_TRUE(game().isStartGame);
    EXPECT_TRUE(hud().boosterOffer->object().isActive());
    EXPECT_TRUE(game().isPaused);
}

TEST_F(BoxRace, TheBotsWaitForTheEndOfTheCountdownAndTakeNoBoxBeforeIt) {
    open(1, false);
    std::vector<Vec3> places;
    for (const Ref<Bot>& bot : level().livingBots) places.push_back(bot->object().position());
    play("wait 9.6");
    ASSERT_FALSE(game().isStartGame);
    EXPECT_EQ(level().currentMap->greenArea->nextSlot, 0) << "a box was stacked during the countdown";
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Bot& bot = *level().livingBots.at(i);
        EXPECT_FALSE(bot.isFull) << bot.botName << " took a box during the countdown";
        EXPECT_LT(maths::flatDistance(bot.object().position(), places[i]), 0.1f) << bot.botName << " set off early";
    }
    play("wait 4");
    ASSERT_TRUE(game().isStartGame);
    float furthest = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        furthest = std::max(furthest, maths::flatDistance(level().livingBots.at(i)->object().position(), places[i]));
    }
    EXPECT_GT(furthest, 2) << "no bot set off once the race began";
}

TEST_F(BoxRace, BeyondTheAuthoredMapsAnyMapComesWithNineToEighteenBoxesTenBotsAndFiveMinutes) {
    open(5, false);
    const int boxes = hud().boxesAtStart;
    EXPECT_GE(boxes, LevelManager::kFewestBoxes);
    EXPECT_LE(boxes, LevelManager::kMostBoxes);
    EXPECT_EQ(level().botCount, LevelManager::kBotsBeyond);
    EXPECT_EQ(static_cast<int>(level().livingBots.size()), LevelManager::kBotsBeyond);
    EXPECT_FLOAT_EQ(hud().secondsLeft, LevelManager::kSecondsBeyond);
    EXPECT_EQ(level().currentMap->greenArea->slotCount(), boxes);
}

TEST_F(BoxRace, TheDisguiseKeepsBoxesOutOfReachAndACarriedBoxIsStackedAtATouchOfTheGreenArea) {
    open();
    sendBotsAway();
    Player& player = *game().player;
    const auto boxAt = [](int i) { return level().currentMap->boxes.at(i); };
    // Beside a box, inside its reach and clear of its body.
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x + 0.9f, player.walkHeight, at.z});
        play("wait 0.2");
    };
    // Clear of every box.
    const Vec3 away = Player::kStart;

    game().inputHandle->toggleDisguise();
    ASSERT_TRUE(player.isHidden);
    const Ref<MysteryBox> first = boxAt(0);
    stand(first->object().position());
    EXPECT_FALSE(first->isTaken) << "picked up in the disguise";
    stand(away);
    game().inputHandle->toggleDisguise();
    EXPECT_FALSE(player.isHidden);

    stand(first->object().position());
    EXPECT_TRUE(first->isTaken);
    EXPECT_EQ(game().carriedCount, 1);
    EXPECT_TRUE(hud().icon->object().isActive());

    const int stacked = level().currentMap->greenArea->nextSlot;
    stand(kGreenAreaPoint);
    EXPECT_EQ(level().currentMap->greenArea->nextSlot, stacked + 1);
    EXPECT_EQ(game().carriedCount, 0);
}

TEST_F(BoxRace, WithTheDoubleCarryTheSecondBoxTakesTheSecondSlotAndOneTouchDeliversBoth) {
    open();
    sendBotsAway();
    Player& player = *game().player;
    game().doubleCarry();
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x + 0.9f, player.walkHeight, at.z});
        play("wait 0.2");
    };
    // Clear of every box.
    const Vec3 away = Player::kStart;
    std::vector<Ref<MysteryBox>> taken;
    for (int i = 0; i < 2; ++i) {
        taken.push_back(level().currentMap->boxes.at(0));
        stand(taken.back()->object().position());
        stand(away);
    }
    EXPECT_TRUE(taken[0]->isTaken && taken[1]->isTaken);
    EXPECT_EQ(game().carriedCount, 2);
    EXPECT_TRUE(player.isFull);
    EXPECT_TRUE(hud().icon->object().isActive() && hud().secondIcon->object().isActive());

    // A third is refused.
    const Ref<MysteryBox> third = level().currentMap->boxes.at(0);
    stand(third->object().position());
    EXPECT_FALSE(third->isTaken);

    const int stacked = level().currentMap->greenArea->nextSlot;
    stand(kGreenAreaPoint);
    EXPECT_EQ(level().currentMap->greenArea->nextSlot, stacked + 2);
    EXPECT_EQ(game().carriedCount, 0);
    EXPECT_FALSE(player.isFull);
}

}  // namespace
}  // namespace funfair::boxrace
