// Remote values, stored texts and the plug-in's messages are outside input. Whatever they hold, nothing may crash, hang
// or log an error. This is most telling under the sanitizers.

#include "ads/support/sdk_fixture.h"
#include "analytics/apps_flyer_helper_script.h"
#include "analytics/firebase_helper.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"

namespace funfair {
namespace {

// Shared by both loops of damage. The bounds on completed are taken from it: more than 15 and
// fewer than 135 of 150.
constexpr int kRounds = 150;

// The sound values from which the damage starts. DamagedSettingsAreSurvived also launches with
// them to fill the store, so a key added to kStoredTexts needs something here, or a step in
// useEverything(), that gets it written.
const char* const kRemote = R"({
    "ads_region_android": {"default": {"maskAdsStatus": 15, "fullTotalOfday": 50, "fullTimeStart": 0, "fullDeltatime": 1,
        "defaultFullNumover": 1, "giftDeltatime": 1, "ad_va_divide": 1000, "interval_showfull": "1,10,1;10,100,3",
        "interval_showcl": "1,10,3", "steplevel_showfull": "1;5;cir:0,20#re:10&6;20;cir:3,0", "fullExcluseRun": "1,2",
        "step_show_banner": "cir:3,8#re:0", "step_show_full": "cir:8,3#re:0,60", "step_show_gift": "cir:3#re:0",
        "special_con": {"type": 0, "data": [{"start": 1, "end": 300, "delta": 600, "full": "cir:3#re:0"}]}}},
    "ads_region2_android": {"us": {"full2TypeShow": 3, "full2Deltatime": 0, "full2Step": "cir:20,21#re:60,61,10"}},
    "admob_defaultid_android": {"admob": {"cf_full": "unit-1"}, "iron": {"cf_gift": "unit-2"}},
    "cf_ids_placement": {"cf_full": {"full_a;full_b": {"idx_high_priority": 1, "list": "unit01;unit02"}}},
    "cf_game_promo_android": {"ver": 2, "games": [
        {"name": "a", "pkg": "com.fair.a", "appid": "1", "icon": "i1,i2", "link": "", "ad_h": "wide", "des": "d"},
        {"name": "b", "pkg": "com.fair.b", "appid": "2", "icon": "i3", "link": "https://b.example", "des": "d"}]},
    "cf_game_update_android": {"status": 1, "version": 29, "day": 3},
    "cf_more_game_android": {"id": 1, "games": [
        {"name": "m", "icon": "i", "gameId": "g", "playAbleAds": "p", "isStatic": 1, "linkStore": "l"}]},
    "cf_ads_placement": {"full_Next,cl_home": {"flag": 1, "lv": 0, "num": 2, "del_time": 0, "apply_interval": 1}},
    "adcanvas_df_v1_android": {"6x5": [{"img": "poster", "link": "https://p.example"}]},
    "cf_per_post_adva": "90"})";

// Settings whose sound text is read back from the store after a launch and then damaged. Each must
// hold something by then, or the test stops at its assertion.
const char* const kStoredTexts[] = {
    "cf_step_full",          "cf_step_gift",     "cf_step_banner",       "cf_full2StepShow",   "cf_fullNumover",
    "cf_clNumover",          "cf_fullsteplevel", "cf_special_data",      "cf_placement_full",  "cf_ads_placement",
    "my_more_game_data_mem", "cf_game_promo",    "mem_game_promo_click", "mem_game_will_promo"};
// Settings that get an extreme whole number. They share no key with kStoredTexts, so a round never
// stores one key twice.
const char* const kStoredNumbers[] = {"cf_fullTimeStart",   "mem_topen_game",      "mem_ads_count_showFull",
                                      "mem_count_to_show",  "count_gift_4_point",  "count_full_4_point",
                                      "mem_idx_promo_ed",   "ad_va_divide",        "key_mem_rm_time_ads",
                                      "update_day_install", "update_memtime_show", "mem_mediatype"};

class MutationTest : public SdkTest {
protected:
    // Makes one or two changes, each putting a piece in place of a run of digits or of up to three
    // characters. It works on its own copy, so the sound text can be used again in the next round.
    std::string mutated(std::string text) {
        // The order matters: places 1 to 7 are the numbers that may stand in for digits, so a new
        // piece belongs after them. The last one is built by length, because a literal would end
        // at the zero byte.
        static const Texts pieces{"",
                                  "-1",
                                  "0",
                                  "2147483647",
                                  "-2147483648",
                                  "9223372036854775807",
                                  "1e308",
                                  "0.5",
                                  "null",
                                  "[]",
                                  "{}",
                                  "\"",
                                  ",",
                                  ";",
                                  "#",
                                  "&",
                                  "cir:",
                                  "\xff",
                                  std::string(1, '\0')};
        for (int changes = random.inclusive(1, 2); changes > 0; --changes) {
            std::size_t at = random.inclusive(0, text.size());
            std::size_t length = random.inclusive(0, 3);
            // Changing a whole number leaves the text well formed, and so gets further.
            if (random.chance(0.7f) && (at = text.find_first_of("0123456789", at)) != text.npos) {
                // In "1;USD;25000" a start at 2 finds the digits at 6 and may give "1;USD;-1".
                // When the digits reach the end of the text the length comes out far too large,
                // and replace() cuts it to what is there.
                text.replace(at, text.find_first_not_of("0123456789", at) - at, pieces[random.inclusive(1, 7)]);
            } else {
                // If no digit followed, the search has set at to npos. Taking the smaller of the
                // two turns that into an append instead of an exception from replace().
                text.replace(std::min(at, text.size()), length, random.pick(pieces));
            }
        }
        return text;
    }

    // Drives the code that reads the settings and remote values after a launch: shows, a banner,
    // placements, promotions and the plug-in's messages. It needs a running app, so install() has
    // to come first.
    void useEverything() {
        Http::setReachable(false);
        ads->onAdsInitSuc();
        for (int id : {0, 10, 3, 60, 8}) {
            // Leaves each network empty about half of the time, so that both a show and a search
            // through the whole order take place.
            if (random.chance(0.5f)) net(id).ready = {"Full", "Gift", "NativeFull", "OpenAd", "CollapseBanner"};
        }
        for (const bool isFull : {true, false}) {
            isFull ? showFull("Next", random.inclusive(1, 12)) : showGift();
            // Nothing tells here which network took the show, or whether one did, so all five are
            // told of a close. Without it the lock could keep the reward from being tried.
            for (int id : {0, 10, 3, 60, 8}) net(id).shown.callOnce(AdClose);
        }
        ads->showBannerCollapse("home", "home", BannerPosition::Bottom, {}, 320);
        try {
            ScriptedAdapter::addAdPlacement(net(0).dictionaryPlacementFull, ads->currentConfig.adConfigPlacementFull,
                                            true);
        } catch (const std::invalid_argument&) {
            // A priority that is not a number is the adapter's to log.
        }

        FirebaseHelper& fir = *FirebaseHelper::instance;
        // The click is also what writes mem_game_promo_click, one of the texts that
        // DamagedSettingsAreSurvived expects in the store.
        if (const auto game = fir.nextGamePromo()) fir.onClickPromoGame(*game);
        fir.getListGamePromo(3);
        fir.getGameHasIcon();
        fir.nextPromo4Native();
        scenes::sendMessage("GameAdsHelperBridge", "onOpenAdPaidEvent", mutated("1;USD;25000"));
        AppsFlyerHelperScript::instance->onConversionDataSuccess(mutated(R"({"media_source": "a_int", "n": 1})"));
        // Gives work that was put off a chance to run, so that a failure shows in the round that
        // caused it.
        runFrames(10);
    }

    // The seed is fixed and each test gets a fixture of its own, so a failing round comes back at
    // the same place on the next run. An extra draw anywhere shifts all the damage after it.
    RandomStream random{6};
};

TEST_F(MutationTest, DamagedRemoteValuesAreSurvived) {
    const Json sound = *Json::parse(kRemote);
    int completed = 0;
    Tracked owner;
    // callbackGetconfig is static, so adding to it once counts the hand-offs of all rounds, though
    // each round builds a new app.
    FirebaseHelper::callbackGetconfig.add(&owner, [&] { ++completed; });
    for (int round = 0; round < kRounds; ++round) {
        Json remote;
        for (const auto& [key, value] : sound.members()) {
            // The large region value is damaged in about half of the rounds and the others more
            // rarely, so that some rounds still get through to the end.
            const bool isDamaged = random.chance(key == "ads_region_android" ? 0.5f : 0.15f);
            // The damage is done inside the text of one value. The object around it stays well
            // formed, so the values reach the code that takes them apart.
            remote.set(key, isDamaged ? mutated(value.toText()) : value.toText());
        }
        Device::describe(Json::object({{"remote_config", remote}}));
        // Empties the store as well, so a round cannot inherit what the last one left in it.
        install();
        useEverything();
    }
    // Both ends of the hand-off have to be reached for this test to mean anything.
    EXPECT_GT(completed, kRounds / 10);
    EXPECT_LT(completed, kRounds * 9 / 10);
}

TEST_F(MutationTest, DamagedSettingsAreSurvived) {
    setRemote(kRemote);
    install();
    useEverything();
    Stored sound;
    for (const char* key : kStoredTexts) {
        ASSERT_NE(Settings::getString(key), "") << key;
        sound.emplace_back(key, Settings::getString(key));
    }

    // Has no members, so nothing remote is served that could replace the damaged settings during
    // the launch.
    setRemote("null");
    const int extremes[] = {INT_MIN, -1, 0, INT_MAX};
    for (int round = 0; round < kRounds; ++round) {
        Stored stored = sound;
        // Has to run before the numbers are added: std::get throws on an entry that holds an int.
        for (auto& [key, value] : stored) {
            if (random.chance(0.4f)) value = mutated(std::get<std::string>(value));
        }
        for (const char* key : kStoredNumbers) {
            if (random.chance(0.2f)) stored.emplace_back(key, random.pick(extremes));
        }
        install(stored);
        useEverything();
    }
}

TEST_F(MutationTest, AnEndlessOrderIsCutShort) {
    std::string order = "cir:3";
    // Makes 200,001 steps, all for network 3, which has nothing ready.
    for (int i = 0; i < 200000; ++i) order += ",3";
    install({{"cf_full2StepShow", order}});
    ads->loadFull2("Next", 5, listener());
    // No frames run in between, so the search must give up within the call itself, and with a
    // single report.
    EXPECT_EQ(heard, States{AdLoadFail});
}

}  // namespace
}  // namespace funfair
