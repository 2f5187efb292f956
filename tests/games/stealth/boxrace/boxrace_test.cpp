#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "journey_support/journey.h"
#include "shell/game_table.h"

namespace funfair::D {
namespace {

class BoxRace : public Journey {
protected:
    /// Past the pre-start panel; `countdown` also waits for the countdown to end.
    void open(int level = 1, bool countdown = true, std::string_view device = "") {
        if (!device.empty()) play(fmt::format("device {}", device));
        play(fmt::format("set is_show_rate int 1; level boxrace {}; boot; open boxrace; wait 0.5; tap play", level));
        if (countdown) play("wait 10.5");
    }

    static D_GameManager& game() { return *D_GameManager::instance; }
    static D_ItemUI& hud() { return *game().itemUI; }
    static D_LevelManager& level() { return *game().levelManager; }
    std::vector<std::string> reports() { return Journey::reports(game_table::kDedizAzido); }

    /// Runs the clock down to the time-out panel.
    void runOutOfTime() {
        hud().timeState = 0.2f;
        play("wait 0.5");
        ASSERT_TRUE(hud().secondChance->object().isActive());
    }

    /// Stacks every box that is not stacked yet, as carriers would.
    static void stackAll() {
        D_PosCube& green = *level().currentMap->posCube;
        for (const Ref<D_ItemController>& box :
             level().object().getAllInChildren<D_ItemController>(Search::IncludeInactive)) {
            if (!box->object().isWithin(green.object())) green.parentCube(box);
        }
    }

    /// Leaves the player alone on the map.
    static void sendBotsAway() {
        for (const Ref<D_AiCharacter>& bot : level().aiCharacters) bot->object().setActive(false);
    }
};

TEST_F(BoxRace, TheFirstEndingCountsAndClosesThePanelsWhileLaterOnesDoNothing) {
    open();
    runOutOfTime();
    // The last boxes are stacked under the time-out panel: the level is won, and the panel's own countdown, which
    // would lose it, is gone with it.
    stackAll();
    EXPECT_EQ(game().gameState, GameState::WinGame);
    EXPECT_FALSE(hud().secondChance->object().isActive());
    game().finish(false);
    play("wait 8");
    EXPECT_EQ(reports(), std::vector<std::string>{"win"});
}

TEST_F(BoxRace, BeingCaughtUnderTheTimeOutPanelLosesOnce) {
    open(3);
    runOutOfTime();
    game().player->playerDead();
    stackAll();
    play("wait 8");
    EXPECT_EQ(game().gameState, GameState::LoseGame);
    EXPECT_EQ(reports(), std::vector<std::string>{"lose"});
}

TEST_F(BoxRace, TheViewOfBeingCaughtLooksUpAtTheBossFromAboveTheFloor) {
    open(2);
    game().player->playerDead();
    play("wait 2.5");
    const Object& camera = *game().cameraHandle->mainCamera;
    EXPECT_GT(camera.position().y, 0.2f);
    EXPECT_GT(camera.forward().y, 0) << "the view should tip up at the boss";
}

TEST_F(BoxRace, TheCameraStaysOverTheMapWhenThePlayerWalksAlongItsEdge) {
    open(1);
    sendBotsAway();
    D_Player& player = *game().player;
    D_CameraHandle& view = *game().cameraHandle;
    // Against the south wall, seen from the north as at the start, and against the north wall, seen from the south.
    for (const auto& [z, yaw] : {std::pair{-26.0f, 0.0f}, std::pair{26.0f, 180.0f}}) {
        view.lookAngle = yaw;
        player.object().setPosition({-21, player.posY, z});
        play("wait 1.5");
        const Vec3 at = view.mainCamera->position();
        EXPECT_LT(std::abs(at.z), 29.5f) << "beyond the edge at z " << z;
    }
}

TEST_F(BoxRace, TheTimeOutPanelStandsWhileTheAdvertisementShowsAndTheRewardBuysThirtySeconds) {
    open(1, true, R"({"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 3})");
    runOutOfTime();
    play("tap more_seconds; wait 1");
    // The show has begun, and said so: the panel must not count down beneath it.
    EXPECT_TRUE(hud().secondChance->isStop);
    play("wait 4");
    EXPECT_FALSE(hud().secondChance->object().isActive());
    EXPECT_GT(hud().timeState, D_GameManager::kMoreSeconds - 5);
    EXPECT_FALSE(game().isOver());
    EXPECT_FALSE(game().isPause);
}

TEST_F(BoxRace, RefusingTheInPlayOfferLeavesTheThirtySecondsToBeBoughtAtTheTimeOut) {
    play(R"(device {"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 3})");
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 0.5; tap play");
    play("wait 14");
    ASSERT_TRUE(hud().showAdsInGame->object().isActive());
    play("tap no_thanks; wait 0.5");
    hud().idSupports = {kMoreBots};
    runOutOfTime();
    play("tap more_seconds; wait 5");
    EXPECT_FALSE(hud().secondChance->object().isActive());
    EXPECT_GT(hud().timeState, D_GameManager::kMoreSeconds - 5);
    EXPECT_FALSE(game().isOver());
}

TEST_F(BoxRace, AnAdvertisementClosedBeforeItsRewardLetsTheTimeOutPanelCountAgain) {
    open(1, true, R"({"ads": {"default": "no_fill", "rewarded": "skip"}, "ad_seconds": 3})");
    runOutOfTime();
    play("tap more_seconds; wait 1");
    EXPECT_TRUE(hud().secondChance->isStop);
    play("tap ad_close; wait 1");
    EXPECT_TRUE(hud().secondChance->object().isActive());
    EXPECT_FALSE(hud().secondChance->isStop);
    play("wait 6");
    EXPECT_EQ(reports(), std::vector<std::string>{"lose"});
}

TEST_F(BoxRace, TheClockWritesMinutesAndSecondsWithTheirNoughtsAndTurnsRedAtTheEnd) {
    open();
    hud().timeState = 4 * 60 + 5.5f;
    play("wait 0.1");
    EXPECT_EQ(hud().minuteTxt->text, "04");
    EXPECT_EQ(hud().seconsTxt->text, "05");
    EXPECT_FALSE(hud().deathObj->isActive());
    hud().timeState = 9.6f;
    play("wait 0.1");
    EXPECT_EQ(hud().minuteTxt->text, "00");
    EXPECT_EQ(hud().seconsTxt->text, "09");
    EXPECT_EQ(hud().seconsTxt->colour, Colour(1, 0, 0, 1));
    EXPECT_TRUE(hud().deathObj->isActive());
}

TEST_F(BoxRace, ThePreStartPanelHoldsTheCountdownAndTheBotsAndTheOfferWaitsForTheStart) {
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 5");
    EXPECT_TRUE(game().supportItem->object().isActive());
    EXPECT_FLOAT_EQ(hud().timeStartGame, D_ItemUI::kCountdownSeconds);
    for (const Ref<D_AiCharacter>& bot : level().aiCharacters) EXPECT_EQ(bot->navMeshAgent->speed, 0);

    play("tap play; wait 8");
    EXPECT_FALSE(game().isStartGame);
    EXPECT_FALSE(hud().showAdsInGame->object().isActive()) << "the offer's timer ran during the countdown";
    play("wait 5");
    EXPECT_TRUE(game().isStartGame);
    EXPECT_TRUE(hud().showAdsInGame->object().isActive());
    EXPECT_TRUE(game().isPause);
}

TEST_F(BoxRace, BeyondTheAuthoredMapsAnyMapComesWithNineToEighteenBoxesTenBotsAndFiveMinutes) {
    open(5, false);
    const int boxes = hud().countBoxStart;
    EXPECT_GE(boxes, D_LevelManager::kFewestBoxes);
    EXPECT_LE(boxes, D_LevelManager::kMostBoxes);
    EXPECT_EQ(level().countCharacter, D_LevelManager::kBotsBeyond);
    EXPECT_EQ(static_cast<int>(level().aiCharacters.size()), D_LevelManager::kBotsBeyond);
    EXPECT_FLOAT_EQ(hud().timeState, D_LevelManager::kSecondsBeyond);
    EXPECT_EQ(level().currentMap->posCube->slotCount(), boxes);
}

TEST_F(BoxRace, TheDisguiseKeepsBoxesOutOfReachAndACarriedBoxIsStackedAtATouchOfTheGreenArea) {
    open();
    sendBotsAway();
    D_Player& player = *game().player;
    const auto boxAt = [](int i) { return level().currentMap->itemControllers.at(i); };
    // Beside a box, inside its reach and clear of its body.
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x + 0.9f, player.posY, at.z});
        play("wait 0.2");
    };
    // Clear of every box.
    const Vec3 away = D_Player::kStart;

    game().inputHandle->hide();
    ASSERT_TRUE(player.isHide);
    const Ref<D_ItemController> first = boxAt(0);
    stand(first->object().position());
    EXPECT_FALSE(first->took) << "picked up in the disguise";
    stand(away);
    game().inputHandle->hide();
    EXPECT_FALSE(player.isHide);

    stand(first->object().position());
    EXPECT_TRUE(first->took);
    EXPECT_EQ(game().countItem, 1);
    EXPECT_TRUE(hud().icon->object().isActive());

    const int stacked = level().currentMap->posCube->idcubeNext;
    stand(kGreenAreaPoint);
    EXPECT_EQ(level().currentMap->posCube->idcubeNext, stacked + 1);
    EXPECT_EQ(game().countItem, 0);
}

TEST_F(BoxRace, WithTheDoubleCarryTheSecondBoxTakesTheSecondSlotAndOneTouchDeliversBoth) {
    open();
    sendBotsAway();
    D_Player& player = *game().player;
    game().doubleItem();
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x + 0.9f, player.posY, at.z});
        play("wait 0.2");
    };
    // Clear of every box.
    const Vec3 away = D_Player::kStart;
    std::vector<Ref<D_ItemController>> taken;
    for (int i = 0; i < 2; ++i) {
        taken.push_back(level().currentMap->itemControllers.at(0));
        stand(taken.back()->object().position());
        stand(away);
    }
    EXPECT_TRUE(taken[0]->took && taken[1]->took);
    EXPECT_EQ(game().countItem, 2);
    EXPECT_TRUE(player.isHold);
    EXPECT_TRUE(hud().icon->object().isActive() && hud().icon2->object().isActive());

    // A third is refused.
    const Ref<D_ItemController> third = level().currentMap->itemControllers.at(0);
    stand(third->object().position());
    EXPECT_FALSE(third->took);

    const int stacked = level().currentMap->posCube->idcubeNext;
    stand(kGreenAreaPoint);
    EXPECT_EQ(level().currentMap->posCube->idcubeNext, stacked + 2);
    EXPECT_EQ(game().countItem, 0);
    EXPECT_FALSE(player.isHold);
}

}  // namespace
}  // namespace funfair::D
