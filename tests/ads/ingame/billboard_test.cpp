/*
 * Drives billboards in the game world through the static calls of AdCanvasHelper and checks which
 * provider serves a request, when a board is seen, how it turns, how a tap becomes a click and
 * where consent and remote settings end up. A launch builds the service from the stored settings,
 * so most settings and the described device come before it. Requests then take providers in turn,
 * and freed boards wait to be used again. Boards fill during the following frames, which is why
 * many checks run two frames first.
 */
#include "ads/game_ads_helper_bridge.h"
#include "ads/ingame/billboards/ad_test_helper.h"
#include "ads/ingame/billboards/bidstack_helper.h"
#include "ads/ingame/billboards/google_helper.h"
#include "ads/ingame/billboards/house_billboards.h"
#include "ads/ingame/content/hoarding.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/build.h"
#include "foundation/device/game_helper.h"
#include "ingame_fixture.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

using testing::_, testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::SizeIs;
using enum AdCanvasSize;

constexpr Vec2 kMiddle{540, 960};

class Billboards : public InGameTest {
protected:
    // The false asks for a board with its frame; a test that passes true there gets a bare one.
    static Ref<Billboard> place(Vec3 at = Vec3(0), Ref<Object> target = {}, int look = kLookNever,
                                bool climbs = false) {
        return AdCanvasHelper::genAd(Size6x5, "Test", at, false, Vec3(0), target, look, climbs).as<Billboard>();
    }

    /// For each request, the type that served it, with "v" for a video; or "-".
    static std::string serve(int requests) {
        std::string served;
        for (int i = 0; i < requests; ++i) {
            const Ref<Billboard> board = place();
            served += board ? std::to_string(board->adCanvasHelper->typeNumber()) : "-";
            if (board && board->adType == Size4x3Video) served += "v";
        }
        return served;
    }

    static bool shows(Ref<Billboard> board) { return board->listAdInfo[0].mesh->isActiveAndEnabled(); }
    static bool isFramed(Ref<Billboard> board) { return board->listObjectBoard[0]->isActiveInTree(); }
    static Sprite pictureOf(Ref<Billboard> board) { return board->listAdInfo[0].mesh->shownMaterial().texture; }
    static bool allowsOpenAd() { return GameHelper::instance->isAlowShowOpen; }

    /// A board of the provider that takes taps, in the middle of the screen and 10 away.
    void standBeforeBoard() {
        // Taps are cast as rays from the camera that the service was told about, so without this
        // call there would be nothing to aim from. The board needs the two frames below to fill.
        AdCanvasHelper::onChangeCamera(Object::create("Camera", {.at = {0, 2.3f, -10}}).add<Camera>());
        place();
        AdCanvasHelper::initClick(true, 100, "");
        runFrames(2);
    }

    template <class Board, class Provider, class... Args>
    static Provider& addProvider(AdCanvasHelper& service, Args... args) {
        auto& provider = service.object().addChild("Provider").add<Provider>(args...);
        provider.adsPrefabs = {[](Object& root) { buildHoarding(root.add<Board>(), Size6x5); }};
        service.listAdResource.push_back(provider);
        return provider;
    }

    /// The providers that the game itself does not register, the one for tests taking type 0.
    static void buildOthers(Object& root) {
        auto& service = root.add<AdCanvasHelper>();
        service.textureDefault = Texture::forCamera(1, 1);
        addProvider<GoogleObject, GoogleHelper>(service);
        addProvider<AdTestObject, AdTestHelper>(service, AdCanvasType::GadsMe);
        addProvider<HouseBillboard, HouseBillboards>(service);
        addProvider<BidstackObject, BidstackHelper>(service);
    }
};

TEST_F(Billboards, TheFacadesDoNothingWithoutTheirServices) {
    AdCanvasHelper::freeAll();
    AdCanvasHelper::onChangeCamera({});
    AdCanvasHelper::initClick(true, 100, "");
    AdAudioHelper::show({}, {});
    AdAudioHelper::hide();
    AdAudioHelper::close();
    EXPECT_FALSE(place());
}

TEST_F(Billboards, ProvidersAndVideosTakeTurnsAsTheSettingsSay) {
    // The first answer reads 0, 1, 0v, 0, 1, 0v. In the second list x, the empty entry and 9 are
    // dropped, which leaves the turns 1, 1, 0. A list of bare commas falls back to 0 and 1 in
    // turn, but a list with just the unknown 9 serves nothing.
    const std::pair<Stored, std::string> cases[] = {
        {{}, "010v010v"},
        {{{"cf_list_adcanvas", "1,x,,9,1,0"}, {"cf_adcanvas_video", ""}}, "110110"},
        {{{"cf_list_adcanvas", ",,"}, {"cf_adcanvas_video", "1,x,2"}}, "0v10v10v1"},
        {{{"cf_list_adcanvas", "9"}}, "------"},
        {{{"cf_adcanvas_enable", 2}}, "------"},
    };
    for (const auto& [stored, expected] : cases) {
        launch(stored);
        EXPECT_EQ(serve(6), expected);
    }
    // With 3999 MB of memory the third request gets no video, where the first case above gave it
    // one.
    Device::describeFromText(R"({"memory_mb": 3999})");
    launch();
    EXPECT_EQ(serve(3), "010");
    Settings::setInt("cf_adcanvas_enable", 0);
    EXPECT_EQ(serve(1), "-");
}

TEST_F(Billboards, AFullProviderPassesTheRequestOnAndFreedBoardsAreUsedAgain) {
    launch({{"cf_list_adcanvas", "0,0,0,1"}, {"cf_adcanvas_video", ""}});
    serve(20);
    // Type 0 has its fifteen. Two providers make two attempts, so only every second request reaches type 1.
    EXPECT_EQ(serve(4), "-1-1");

    Object& service = AdCanvasHelper::instance->object();
    const std::size_t made = service.getAllInChildren<Billboard>(Search::IncludeInactive).size();
    AdCanvasHelper::freeAll();
    EXPECT_THAT(service.getAllInChildren<Billboard>(), IsEmpty());
    EXPECT_THAT(serve(20), Not(HasSubstr("-")));
    // The count includes inactive boards, so an unchanged number shows that the twenty new
    // requests made no board.
    EXPECT_EQ(service.getAllInChildren<Billboard>(Search::IncludeInactive).size(), made);
}

TEST_F(Billboards, ALeftGameTakesItsBoardsAndTheProvidersKeepOneOfEachSize) {
    // Two providers with three turns between them, so that each level's four boards fall to them differently.
    launch({{"cf_list_adcanvas", "0,1,0"}, {"cf_adcanvas_video", ""}});
    Object& service = AdCanvasHelper::instance->object();
    const auto boards = [&] { return service.getAllInChildren<Billboard>(Search::IncludeInactive).size(); };
    std::vector<std::size_t> left;
    // The three turns run on over the visits: 0,1,0,0 on the first, then 1,0,0,1, so type 0 gets
    // three boards and then two.
    for (int visit = 0; visit < 4; ++visit) {
        EXPECT_THAT(serve(4), Not(HasSubstr("-")));
        AdCanvasHelper::clear();
        runFrames();
        left.push_back(boards());
    }
    EXPECT_THAT(service.getAllInChildren<Billboard>(), IsEmpty());
    EXPECT_THAT(left, testing::Each(left.front()));
}

TEST_F(Billboards, ShowOnceFilledAndAFilledOneIsUsedFirst) {
    for (const char* type : {"0", "1"}) {
        launch({{"cf_list_adcanvas", type}, {"cf_adcanvas_video", ""}});
        Device::describeAds("none");
        const Ref<Billboard> empty = place({20, 0, 0});
        runFrames(2);
        Device::describeAds("all");
        const Ref<Billboard> filled = place();
        EXPECT_FALSE(shows(filled));
        runFrames(2);
        EXPECT_TRUE(shows(filled) && isFramed(filled));
        EXPECT_NE(pictureOf(filled), blankPoster());
        EXPECT_FALSE(shows(empty) || isFramed(empty));
        EXPECT_FALSE(physics::raycast({{20, 2, -5}})) << "an unseen board stops no ray";

        // A scale left behind by a game must be gone when the board is handed out again.
        filled->object().setLocalScale(3);
        AdCanvasHelper::freeAd(empty);
        AdCanvasHelper::freeAd(filled);
        // A second free must not enter the board twice, or two later requests would share it; the
        // last line of the loop gets the other board.
        AdCanvasHelper::freeAd(filled);
        // Both boards are free and the empty one was freed first, yet the filled one comes, and it
        // shows at once with no frames between.
        EXPECT_EQ(AdCanvasHelper::genAd(Size6x5, "Bare", Vec3(0), true), filled);
        EXPECT_TRUE(shows(filled));
        EXPECT_EQ(filled->object().localScale(), Vec3(1));
        runFrames(2);
        EXPECT_FALSE(isFramed(filled));
        EXPECT_EQ(place(), empty);
    }
}

TEST_F(Billboards, TurnToTheirTargetAndFollowItsHeight) {
    launch();
    Object& target = Object::create("Target", {.at = {10, 5, 0}});
    const Ref<Billboard> never = place(Vec3(0), target), once = place(Vec3(0), target, kLookOnce),
                         always = place(Vec3(0), target, kLookAlways, true);
    runFrames();
    // The target crosses to the other side, while the board that looked once keeps facing +x. The
    // rise of 0.8 is too small to lift a board.
    target.setPosition({-10, 5.8f, 0});
    runSeconds(1);
    EXPECT_NEAR(never->object().forward().z, 1, 1e-4);
    EXPECT_NEAR(once->object().forward().x, 1, 1e-4);
    EXPECT_NEAR(always->object().forward().x, -1, 1e-4);
    EXPECT_EQ(always->object().position().y, 0);

    // Three above the height of 5 that the target had at the start. The board is halfway, at 1.5,
    // after 0.2 seconds and ends at 3.
    target.setPosition({-10, 8, 0});
    runSeconds(0.2);
    EXPECT_NEAR(always->object().position().y, 1.5f, 0.01f);
    target.setPosition({-10, 5, 0});
    runSeconds(1);
    EXPECT_NEAR(always->object().position().y, 3, 0.01f) << "it is not followed back down";
    EXPECT_EQ(once->object().position().y, 0);
}

TEST_F(Billboards, NothingCollidesWithThem) {
    struct Bumper : Component {
        int bumps = 0;
        void onTriggerEnter(Collider&) override { ++bumps; }
        void onCollisionEnter(const Collision&) override { ++bumps; }
    };
    launch();
    standBeforeBoard();
    Object& ball = Object::create("Ball", {.at = {0, 5, 0}});
    ball.add<SphereCollider>();
    ball.add<Rigidbody>();
    auto& bumper = ball.add<Bumper>();
    runSeconds(1.5);
    EXPECT_LT(ball.position().y, 0);
    EXPECT_EQ(bumper.bumps, 0);
}

TEST_F(Billboards, OnlyAShortStillUncoveredTapIsAClick) {
    launch();
    standBeforeBoard();
    // The default press is a good one: it strays by 5, -3 and lasts 0.3 seconds. The client has to
    // hear of a click exactly as often as the analytics event is sent.
    const auto clicks = [&](Vec2 strayed = {5, -3}, double seconds = 0.3) {
        press(kMiddle, kMiddle + strayed, seconds);
        const std::size_t events = takeEvents("Gadsme_onclick").size();
        EXPECT_EQ(callsTo("gadsme", "interact").size(), events);
        return events == 1;
    };
    EXPECT_TRUE(clicks());
    EXPECT_FALSE(clicks({0, 11}));
    EXPECT_FALSE(clicks({}, 2.1));
    // The board is 10 away, so a ray of 5 ends before it.
    AdCanvasHelper::initClick(true, 5, "");
    EXPECT_FALSE(clicks()) << "beyond the ray";

    // The touch area covers the screen and stops the tap, until its name is given to initClick as
    // one to look through.
    ui::touchArea(ui::canvas(Object::create("Screen"), "Canvas"), "Joystick");
    AdCanvasHelper::initClick(true, 100, "");
    EXPECT_FALSE(clicks());
    AdCanvasHelper::initClick(true, 100, "Joystick");
    EXPECT_TRUE(clicks());
    AdCanvasHelper::initClick(false, 100, "Joystick");
    EXPECT_FALSE(clicks());
    Settings::setInt("cf_adcanvas_click", 0);
    AdCanvasHelper::initClick(true, 100, "Joystick");
    EXPECT_FALSE(clicks());
}

TEST_F(Billboards, AClickBansTheOpenAdUntilNoPageOpensOrThePlayerIsBack) {
    launch();
    standBeforeBoard();
    press(kMiddle, kMiddle);
    // With no pause of the app the ban runs out between 3.3 and 3.6 seconds.
    runSeconds(3.3);
    EXPECT_FALSE(allowsOpenAd());
    runSeconds(0.3);
    EXPECT_TRUE(allowsOpenAd());

    press(kMiddle, kMiddle);
    setPaused(true);
    // Five seconds paused do not use up the ban; it ends 0.3 to 0.4 seconds after the return.
    runSeconds(5);
    setPaused(false);
    runSeconds(0.3);
    EXPECT_FALSE(allowsOpenAd());
    runSeconds(0.1);
    EXPECT_TRUE(allowsOpenAd());

    // With this value the click still counts, as the three events below show, but no ban follows.
    Settings::setInt("cf_adcanvas_click", 16);
    press(kMiddle, kMiddle);
    EXPECT_TRUE(allowsOpenAd());
    EXPECT_THAT(takeEvents("Gadsme_onclick"), SizeIs(3));
}

TEST_F(Billboards, ConsentReachesTheClientsIfItIsLongEnough) {
    // Ten characters are too few for the stored text and eleven are enough; the client that starts
    // without it gets null.
    launch({{"mem_iab_tcv2", "0123456789"}});
    EXPECT_THAT(callsTo("gadsme", "setConsent"), IsEmpty());
    EXPECT_THAT(callsTo("adverty", "start"), ElementsAre("[null]"));
    launch({{"mem_iab_tcv2", "01234567890"}});
    EXPECT_THAT(callsTo("gadsme", "setConsent"), ElementsAre(R"(["01234567890"])"));
    EXPECT_THAT(callsTo("adverty", "start"), ElementsAre(R"(["01234567890"])"));

    GameAdsHelperBridge::callbackRequestGdpr(1, "agreed");
    // A fresh answer has a lower bar: the six letters of agreed pass and the five of short do not.
    // State 0 carries no consent, however long its text.
    GameAdsHelperBridge::callbackRequestGdpr(1, "short");
    GameAdsHelperBridge::callbackRequestGdpr(0, "a description");
    EXPECT_EQ(Settings::getString("mem_iab_tcv2", ""), "agreed");
    EXPECT_THAT(callsTo("gadsme", "setConsent"), ElementsAre(R"(["agreed"])"));
    EXPECT_THAT(callsTo("adverty", "replaceUserData"), ElementsAre(R"(["agreed"])"));
    // It came before this client had finished starting.
    EXPECT_THAT(callsTo("odeeo", "setPrivacyString"), IsEmpty());
    runFrames(2);
    EXPECT_THAT(callsTo("odeeo", "setPrivacyString"), ElementsAre(R"(["agreed"])"));
}

TEST_F(Billboards, HouseAdvertisementsTakeTurnsFromTheStoredPosition) {
    const auto next = [] { return *AdCanvasHelper::instance->getVtDefault(Size6x5, {}); };
    // Both positions lie outside the list of three, so the turn starts at the first, a and b, and
    // the next position, 1, is stored.
    for (const int stored : {-1, 7}) {
        // Advertisements are parted by #, pictures by a comma and the link by a semicolon. The
        // last one, d;x;y, has one part too many and gets no link.
        launch({{"adcanvas_v1_6x5", "a,b;link#c#d;x;y"}, {"adcanvas_6x5_idx", stored}});
        EXPECT_THAT(next(), FieldsAre(ElementsAre("a", "b"), "link", _));
        EXPECT_EQ(Settings::getInt("adcanvas_6x5_idx", -1), 1);
    }
    EXPECT_THAT(next(), FieldsAre(ElementsAre("c"), "", _));
    EXPECT_THAT(next(), FieldsAre(ElementsAre("d"), "", _));
    EXPECT_FALSE(AdCanvasHelper::instance->getVtDefault(Size32x5, {}));
    EXPECT_TRUE(shows(place())) << "with house advertisements a board shows before it is filled";
}

TEST_F(Billboards, AHouseAdvertisementRunsThroughItsFramesAndRests) {
    LoopbackServer server;
    server.answer("/1.png", {.body = Image(1, 1).encodePng()});
    server.answer("/2.png", {.body = Image(2, 2).encodePng()});
    Device::describeAds("none");
    launch({{"adcanvas_v1_6x5", server.url("/1.png") + "," + server.url("/2.png")}, {"cf_adcanvas_alshow", 0}});
    const Ref<Billboard> board = place();
    runFrames(2);
    board->setTextDefault();

    // The 0 stands for a board not seen yet. The run goes through widths 1 and 2, returns to 1 and
    // then stays there for the rest of the 180 frames.
    std::vector<int> widths{0};
    for (int frame = 0; frame < 180; ++frame) {
        Http::waitForReplies(10);
        runFrames();
        if (shows(board) && pictureOf(board)->width() != widths.back()) widths.push_back(pictureOf(board)->width());
    }
    EXPECT_THAT(widths, ElementsAre(0, 1, 2, 1));
}

TEST_F(Billboards, DormantProvidersCostAnAttemptAndTheTestProviderShowsAtOnce) {
    launch({{"cf_list_adcanvas", "3,5,2,0"}, {"cf_adcanvas_video", ""}}, buildOthers);
    // Types 3, 5 and 2 have no board to give, so both requests try them in vain and end at type 0.
    EXPECT_EQ(serve(2), "00");
    const Ref<Billboard> board = place();
    EXPECT_TRUE(shows(board));
    EXPECT_EQ(pictureOf(board), AdCanvasHelper::instance->textureDefault);
    EXPECT_FALSE(AdCanvasHelper::genAd(Size6x5, "Test", Vec3(0), false, Vec3(0), {}, kLookNever, false, 0));
}

TEST_F(Billboards, DormantProvidersKeepTheirOwnRules) {
    launch({{"mem_list_immirsive", "a;b#c"}, {"cf_adcanvas_click", 1}}, buildOthers);
    GoogleHelper& google = *GoogleHelper::instance;
    EXPECT_THAT(google.listIds, ElementsAre(FieldsAre(ElementsAre("a", "b")), FieldsAre(ElementsAre("c"))));
    EXPECT_EQ(google.getAdsWithType({.type = Size32x5})->stateLookAt, kLookAlways);
    EXPECT_FALSE(google.getAdsWithType({}));
    google.onclickGoogle();
    EXPECT_TRUE(allowsOpenAd());

    HouseBillboards& house = *HouseBillboards::instance;
    AdCanvasHelper::onChangeCamera(Object::create("Camera").add<Camera>());
    // The camera stands at the origin and looks along +z, so -10 is behind it and refused, while a
    // place 10 in front is taken and raised to height 7.
    EXPECT_FALSE(house.getAdsWithType({.pos = {0, 0, -10}}));
    EXPECT_EQ(house.getAdsWithType({.pos = {0, 0, 10}})->object().position(), Vec3(0, 7, 10));
    // The value that kept a provider's click from banning the open ad in an earlier test does not
    // prevent the ban here.
    Settings::setInt("cf_adcanvas_click", 16);
    house.onClickHouseAd();
    EXPECT_FALSE(allowsOpenAd());

    auto& bidstack = *AdCanvasHelper::instance->object().getInChildren<BidstackHelper>();
    bidstack.listPlacementsWithType = {{Size6x5, {"a", "b"}}};
    for (const char* id : {"a", "b", "a"}) EXPECT_EQ(bidstack.getPlacementId(Size6x5), id);
    EXPECT_FALSE(bidstack.getPlacementId(Size32x5));
}

TEST_F(Billboards, AHouseFrameFitsItsFace) {
    Object& root = Object::create("Face");
    auto& face = root.add<HouseAdFrame>();
    for (Ref<Object>* piece : {&face.center, &face.cornerTopLeft, &face.cornerTopRight, &face.cornerBottomLeft,
                               &face.cornerBottomRight, &face.top, &face.buttom, &face.left, &face.right}) {
        *piece = root.addChild("Piece");
    }
    // Set before the first frame, which lays the pieces out. Corners sit an eighth inside the half
    // size: 1 - 0.125 and 0.5 - 0.125. Left lies at positive x, right at negative.
    face.sizeAd = {2, 1};
    runFrames();
    EXPECT_EQ(face.cornerTopLeft->localPosition(), Vec3(0.875f, 0.375f, 0));
    EXPECT_EQ(face.center->localScale(), Vec3(3, 1, 0.2f));
    EXPECT_EQ(face.right->localPosition(), Vec3(-0.875f, 0, 0));
    EXPECT_EQ(face.right->localScale(), Vec3(1, 1, 0.2f));
}

TEST_F(Billboards, RemoteConfigurationTakesEffectAtOnce) {
    launch();
    setRemote(R"({"adcanvas_cf_list_show_and": "1", "adcanvas_cf_listvideo_and": "1,0",
                  "adcanvas_df_v1_android": {"6x5": [{"img": "poster", "link": ""}]},
                  "cf_list_adaudio": "1,1", "cf_count_show_aodiomob": 7})");
    relaunch();
    runSeconds(5);
    // In the video list 1 gives a video and 0 none, so the three turns read 1v, 1, 1v.
    EXPECT_EQ(serve(3), "1v11v");
    EXPECT_TRUE(AdCanvasHelper::instance->getVtDefault(Size6x5, {}));
    EXPECT_THAT(AdAudioHelper::instance->listTypeAdUse, ElementsAre(1, 1));
    EXPECT_EQ(AdAudioHelper::instance->configCountShowAudioMob, 7);
}

TEST_F(Billboards, GoWhenAdvertisementsAreWithdrawn) {
    launch();
    const Ref<Billboard> board = place();
    ads->withdrawAds();
    EXPECT_FALSE(board->object().isActive());
    EXPECT_FALSE(place());
}

}  // namespace
}  // namespace funfair
