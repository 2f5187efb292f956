/*
 * Checks the promotion of other games: the order in which they are offered, how long a clicked one
 * rests, how icons are fetched, and the button, grid and popups that show them. Games have names
 * of one letter, so an order reads as a string such as "bcab". promote() sets the list on offer
 * and a launch picks it up, hence the install() or relaunch() after it. relaunch() keeps the
 * stored list, place and clicks, which several tests rely on.
 */
#include "analytics/content/promotion.h"

#include "ads/support/promotion_fixture.h"
#include "analytics/firebase_helper.h"
#include "analytics/promotion/house_popups.h"
#include "engine/ui/inspect.h"
#include "foundation/views/popup_manager.h"

namespace funfair {
namespace {

std::string nameOf(const std::optional<PromoGameObject>& game) {
    // The dash keeps a missing game visible in a joined string, where an empty name would go
    // unnoticed.
    return game ? game->name : "-";
}

std::string nextGames(int count) {
    std::string names;
    while (count-- > 0) names += nameOf(FirebaseHelper::instance->nextGamePromo());
    // Each call moves the place in the list on, so asking is itself a step that later checks have
    // to count in.
    return names;
}

std::string grid(int count) {
    std::string names;
    for (const PromoGameObject& game : FirebaseHelper::instance->getListGamePromo(count)) names += game.name;
    return names;
}

ui::Canvas& screen() {
    // Makes a new object at each call, separate from the SDK's own, so what is put on it outlives
    // a relaunch.
    return ui::canvas(Object::create("Menu"), "Canvas");
}

void click(std::string_view name) {
    // value() fails when the control cannot be reached, so a click also proves that the player
    // could have made it.
    ui::reach(name).value().object->get<ui::Button>()->onClick();
}

TEST_F(PromotionTest, TheButtonsGamesGoRoundAndAClickedOneRestsForADay) {
    promote("abc");
    install();
    // Starts at b, as a is already the current game after the launch. The fourth step ends on b
    // again, which makes b the game clicked next.
    EXPECT_EQ(nextGames(4), "bcab");
    FirebaseHelper::instance->onClickPromoGame(*FirebaseHelper::instance->getGamePromo());
    EXPECT_EQ(nameOf(FirebaseHelper::instance->getGamePromo()), "c");
    EXPECT_EQ(takeEntries("attribution").at(0)["params"]["app_id"], "id-b");
    EXPECT_THAT(takeEntries("call").back().dump(), testing::HasSubstr("id=com.fair.b"));

    // An hour short of a day b is still left out, so the steps go between a and c. One more hour
    // brings it back into the round.
    skip(23 * 3600);
    relaunch();
    EXPECT_EQ(nextGames(3), "aca");
    skip(3600);
    relaunch();
    EXPECT_EQ(nextGames(3), "cab");
}

TEST_F(PromotionTest, IconsArePreloadedFiveStepsAheadGoingRoundAShortList) {
    const auto requestsFor = [&](std::string_view path) {
        return std::ranges::count(server.requests(), path, &LoopbackServer::Request::path);
    };
    promote("a");
    server.answer("/a1.png", {.status = 404});
    install();
    finishDownloads();
    // The one game is met at each of the five steps. Its icon fails to load each time, so it is
    // asked for again.
    EXPECT_EQ(requestsFor("/a1.png"), 5);

    promote("bc", 2);
    relaunch();
    finishDownloads();
    // Five steps over two games meet them again and again, but an icon that has arrived is not
    // fetched twice: one request each.
    EXPECT_EQ(requestsFor("/b1.png") + requestsFor("/c1.png"), 2);
}

TEST_F(PromotionTest, AGameIsDroppedFromTheStoredListOnlyByANewVersionOrANewGame) {
    // The rows build on each other through the stored list. The second lacks c at the same version
    // and changes nothing, the third drops c for its higher version, and the fourth replaces the
    // list because d is new.
    const std::tuple<const char*, int, const char*> fetches[] = {
        {"abc", 1, "abc"}, {"ab", 1, "abc"}, {"ab", 2, "ab"}, {"bd", 2, "bd"}};
    for (const auto& [remote, version, stored] : fetches) {
        promote(remote, version);
        relaunch();
        // Asking for nine, more than there are, returns the whole list once.
        EXPECT_EQ(grid(9), stored);
    }
}

TEST_F(PromotionTest, EachGridGoesOnFromTheLastAndPutsClickedGamesLast) {
    promote("abcde");
    install({{"mem_game_promo_click", fmt::format(";com.fair.b,{}", Time::unixMillis())}});
    // The games not clicked form the ring a, c, d, e. Three are taken here, then e and a, and the
    // last grid goes on with c, d, e, a and adds b at the end.
    EXPECT_EQ(grid(3), "acd");
    EXPECT_EQ(grid(2), "ea");
    EXPECT_EQ(grid(5), "cdeab");
}

TEST_F(PromotionTest, NativeSlotsNeedAPictureOfTheirShapeAndStartAfreshWhenAllWereClicked) {
    promote("ab");
    install();
    FirebaseHelper& fir = *FirebaseHelper::instance;
    const auto wide = [&] { return fir.getGame4Native(NativeOrientation::Horizontal); };
    EXPECT_EQ(nameOf(wide()), "a");
    // Asked again at once, the slot keeps its game; ten seconds later it moves on to the next.
    EXPECT_EQ(nameOf(wide()), "a");
    skip(10);
    EXPECT_EQ(nameOf(wide()), "b");

    fir.onclickNativePromo(*wide());
    EXPECT_EQ(nameOf(wide()), "b");
    fir.onclickNativePromo(*wide());
    EXPECT_EQ(Settings::getString("mem_game_ntpromo_click"), "");
    // No game in this list has an upright picture, so the slot stays empty instead of taking one
    // of the wrong shape.
    EXPECT_EQ(nameOf(fir.getGame4Native(NativeOrientation::Vertical)), "-");
}

TEST_F(PromotionTest, TheButtonShowsAGameWithSeveralPicturesInTurnAndMovesOnAfterNinetySeconds) {
    promote("ab");
    install();
    finishDownloads();
    auto& button = promotionButton(screen(), ui::centre());
    // Switching the button off and on makes it choose again. The game is read from the newest
    // attribution entry, and taking it clears the way for the next look.
    const auto shownGame = [&] {
        button.object().setActive(false);
        button.object().setActive(true);
        finishDownloads();
        return takeEntries("attribution").back()["params"]["app_id"];
    };
    EXPECT_EQ(shownGame(), "id-a");

    // The pictures are told apart by their widths of 1, 2 and 3. The counts 18 + 18 + 228 make up
    // all 264 frames, so the third picture stays far longer than the others.
    std::map<int, int> framesByPicture;
    for (int frame = 0; frame < 264; ++frame) {
        runFrames();
        ++framesByPicture[button.gameOther->uiImage->sprite->width()];
    }
    EXPECT_EQ(framesByPicture, (std::map<int, int>{{1, 18}, {2, 18}, {3, 228}}));

    // Together with the time the 264 frames took, this stays just short of ninety seconds; the two
    // seconds after it go past.
    skip(84);
    EXPECT_EQ(shownGame(), "id-a");
    skip(2);
    EXPECT_EQ(shownGame(), "id-b");
    runSeconds(1);
    click("promoted_game");
    EXPECT_THAT(Settings::getString("mem_game_promo_click"), testing::StartsWith(";com.fair.b,"));
}

TEST_F(PromotionTest, AGridShowsAsManyTilesAsThereAreGames) {
    install();
    auto& games = promotionGrid(screen(), ui::centre());
    runFrames(2);
    EXPECT_FALSE(games.objectList->isActive());

    promote("ab");
    relaunch();
    // The grid is not part of the SDK object, so it is still there after the relaunch and has to
    // be told to read the new list.
    games.showListOther();
    finishDownloads();
    EXPECT_EQ(ui::reachableControls().size(), 2u);
}

TEST_F(PromotionTest, TheHousePopupsCanBeClosedAfterThreeSeconds) {
    install();
    std::vector<int> states;
    Object& openAd = instantiate(HouseOpenAdPopup::kTemplatePath, screen().object());
    openAd.get<HouseOpenAdPopup>()->initAds({.gameId = "com.fair.a"},
                                            {&openAd, [&](int state) { states.push_back(state); }});
    openAd.setActive(true);
    runSeconds(2.9);
    EXPECT_FALSE(ui::reach("close"));
    // Takes the total to 3.1 seconds, just past the point where the close control appears.
    runSeconds(0.2);
    click("close");
    EXPECT_EQ(states, (std::vector{1, 2}));

    const auto poster = views::PopupManager::instance().showPopup<OpenAdsStaticController>();
    poster->initAds(true, server.url("/poster.png"), "https://games.example/a");
    finishDownloads();
    EXPECT_EQ(poster->imageBg->sprite->width(), 8);
    EXPECT_FALSE(ui::reach("close"));
    runSeconds(3);
    EXPECT_TRUE(ui::reach("close"));
    // Following the link also closes the poster: a second later its reference is empty and the
    // journal holds the call with the link.
    click("promoted_game");
    runSeconds(1);
    EXPECT_FALSE(poster);
    EXPECT_THAT(takeEntries("call", "open").at(0).dump(), testing::HasSubstr("https://games.example/a"));
}

}  // namespace
}  // namespace funfair
