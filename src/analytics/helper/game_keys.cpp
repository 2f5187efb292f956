// FirebaseHelper: the list of more games, the plain remote keys, the region check and the product catalogue's file.

#include "ads/ads_helper.h"
#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "analytics/firebase_helper.h"
#include "analytics/helper/remote_values.h"
#include "analytics/more_game_object.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "foundation/device/game_helper.h"
#include "foundation/download/downloader.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/launcher.h"
#include "purchases/inapp_helper.h"

namespace funfair {
namespace {

using enum remote::Copy::Kind;

constexpr float kRegionCheckSeconds = 30;

// The id of the last list taken over; parseMoregame passes over a list whose id is not above it.
constexpr StoredInt kMoreGamesId{"my_more_game_id_mem"};
constexpr StoredInt kTrackingRequestLevel{"lv_show_request_idfa", 2};
/// Three characters of state, then an address.
constexpr StoredText kCatalogueLink{"mem_link_inapp"};
constexpr std::string_view kDownloadedMark = "105";

// Every member is required, so one incomplete game ends the whole hand-off through the catch in
// parseConfig.
MoreGameObject readMoreGame(const Json& game) {
    const auto text = [&](std::string_view name) { return config::text(config::required(game, name)); };
    MoreGameObject entry;
    entry.gameName = text("name");
    entry.icon = text("icon");
    entry.gameId = text("gameId");
    entry.playAbleAds = text("playAbleAds");
    entry.isStatic = config::integer(config::required(game, "isStatic"));
    entry.linkStore = text("linkStore");
    return entry;
}

/// The posters that billboards show when no network has one: "picture;link", joined by "#".
std::string postersText(const Json& posters) {
    std::vector<std::string> entries;
    for (const Json& poster : config::items(posters)) {
        const std::string picture = config::text(config::required(poster, "img"));
        const std::string link = config::text(config::required(poster, "link"));
        // A link of 5 characters or fewer counts as none: "a.png" with "none" gives "a.png", and
        // with "shop/1" gives "a.png;shop/1".
        entries.push_back(link.size() > 5 ? picture + ";" + link : picture);
    }
    return strings::join(entries, "#");
}

// The remote keys are independent: an absent one leaves its setting and the billboards as they
// were. configDefault runs whenever the defaults object is there, even if it holds no "6x5".
void parseBillboardKeys(AdCanvasHelper& billboards) {
    if (const std::optional<Json> defaults = remote::object("adcanvas_df_v1_android")) {
        if (const Json* posters = defaults->find("6x5")) {
            const std::string text = postersText(*posters);
            Log::debug("mysdk: fir adcanvas get cf5={}", text);
            Settings::setString("adcanvas_v1_6x5", text);
        }
        billboards.configDefault();
    }
    if (const auto order = remote::text("adcanvas_cf_list_show_and")) {
        Settings::setString("cf_list_adcanvas", *order);
        billboards.initListAdcanvas(*order);
    }
    if (const auto videos = remote::text("adcanvas_cf_listvideo_and")) {
        Settings::setString("cf_adcanvas_video", *videos);
        billboards.initListVideo(*videos);
    }
    remote::copyToSettings({{Integer, "cf_adcanvas_loadotherfgg"}});
}

}  // namespace

void FirebaseHelper::parseMoregame() {
    const std::optional<Json> list = remote::object("cf_more_game_android");
    if (!list) return;
    const int id = config::integer(config::required(*list, "id"));
    Log::debug("mysdk: fir parserMoregame idcf={}, idmem={}", id, kMoreGamesId.get());
    // With 4 stored, a list with id 4 or 3 is ignored and one with 5 replaces the games.
    if (kMoreGamesId.get() >= id) return;

    Launcher& sdk = *Launcher::instance;
    sdk.listMoreGame.clear();
    if (const Json* button = list->find("btMore"))
        Settings::setString("my_more_game_btmore_mem", config::text(*button));
    if (const Json* games = list->find("games")) {
        for (const Json& game : config::items(*games)) sdk.listMoreGame.push_back(readMoreGame(game));
        sdk.saveMoreGame();
        sdk.downMoreGame();
    }
    // Stored last: if a game above threw, the old id stands and the next hand-off takes the list
    // up again.
    kMoreGamesId.set(id);
}

void FirebaseHelper::parseConfigGame() {
    // A stored level of 0 or below is final here. The default of 2 lets the first remote value in;
    // once 0 has come and been stored, this key is no longer read.
    if (kTrackingRequestLevel.get() > 0) {
        if (const auto level = remote::integer("level_show_request_IDFA_iOS")) kTrackingRequestLevel.set(*level);
    }
    if (const auto rules = remote::text("cf_ads_placement")) {
        Settings::setString("cf_ads_placement", *rules);
        if (AdsHelper::instance) AdsHelper::instance->parseConfigAdsPlacement(*rules);
    }
    remote::copyToSettings({
        {Text, "LvShowRate", "mem_lv_showrate"},
        {Integer, "cf_count_open_checkcon"},
        {Integer, "cf_lv_checkcon"},
        {Integer, "cf_adcanvas_enable"},
        {Integer, "cf_adcanvas_alshow"},
        {Integer, "cf_adcanvas_click"},
        {Integer, "cf_adaudio_enable"},
        {Integer, "cf_adaudio_deltatime"},
        {Integer, "cf_adaudio_cofull"},
        {Integer, "cf_flag_mylog", "mem_flag_log"},
        {Text, "cf_url_mylog", "mem_url_log"},
        {Integer, "is_unload_when_lowmem"},
    });
    // Needed in both places: the field is what is in force now, and onFirstFrame loads the setting
    // at the next start.
    if (const auto percent = remote::integer("cf_per_post_adva")) {
        perPostAdVa = *percent;
        Settings::setInt("mem_va_of_ad_postfir", *percent);
    }
    remote::copyToSettings({
        {Integer, "time_splash_scr"},
        {Integer, "cf_show_first_open"},
    });
    if (const auto cap = remote::integer("cf_count_show_aodiomob")) {
        Settings::setInt("cf_count_show_aodiomob", *cap);
        if (AdAudioHelper::instance) AdAudioHelper::instance->configCountShowAudioMob = *cap;
    }
    remote::copyToSettings({
        {Integer, "cf_time_close_ntfull"},
        {Integer, "cf_time_close_ntfull2"},
        {Integer, "cf_show_langage"},
    });
    // Skipped as a whole without billboards: their settings are not written then either, unlike
    // those of the audio keys around it.
    if (AdCanvasHelper::instance) parseBillboardKeys(*AdCanvasHelper::instance);
    if (const auto order = remote::text("cf_list_adaudio")) {
        Settings::setString("cf_list_adaudio", *order);
        if (AdAudioHelper::instance) AdAudioHelper::instance->initListAdAu(*order);
    }
}

// The country is read when the timer fires and not here, so a code that arrives within the delay
// still counts. onFirstFrame calls this as well.
void FirebaseHelper::checkCountry() {
    after(kRegionCheckSeconds, checkCoty);
}

void FirebaseHelper::checkCoty() {
    if (GameHelper::instance && GameHelper::instance->countryCode == "cn" && AdsHelper::instance) {
        AdsHelper::instance->withdrawAds();
    }
}

// The text is a state of three characters and an address. "001" plus an address is cut to the
// address and downloaded; on state 1 the text becomes "105" plus the same address, and later calls
// return at the second test. With another outcome the text stays as it was, so the next call tries
// again. Nine characters or fewer leave at most six for an address and are taken as no link.
void FirebaseHelper::getListSkuApp() {
    const std::string link = kCatalogueLink.get();
    if (link.size() <= 9 || link.starts_with(kDownloadedMark)) return;
    const std::string address = link.substr(kDownloadedMark.size());
    const auto onDone = [address](int state) {
        if (state == 1) kCatalogueLink.set(std::string(kDownloadedMark) + address);
    };
    Downloader::downloadText(address, InappHelper::cataloguePath(), {this, onDone});
}

}  // namespace funfair
