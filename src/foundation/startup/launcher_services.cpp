// Launcher's popups, its more-games list and its dealings with the device.

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "foundation/download/downloader.h"
#include "foundation/download/image_loader.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/analytics_service.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/more_game_object.h"
#include "foundation/startup/popup_paths.h"
#include "foundation/startup/prompts.h"
#include "foundation/startup/stored_progress.h"
#include "foundation/util/sdk_helpers.h"
#include "platform/device.h"

namespace funfair {
namespace {

// One text holds the whole list: saveMoreGame joins the games' texts with semicolons and
// loadMoreGame splits them again, so both must keep to the same separator.
constexpr StoredText kMoreGames{"my_more_game_data_mem", ""};
const DeviceMember kTestDevices("test_devices", Json::array());

/// Shows a popup over its siblings, with its panel a little smaller on a tablet.
void present(Object& popup) {
    constexpr float kTabletScale = 0.9f;
    // Only the first child shrinks, so every template shown through here needs its panel as child
    // 0.
    if (SdkHelpers::isTablet()) popup.child(0).setLocalScale(kTabletScale);
    // Popups are kept and shown again, so the order in which they were made says nothing about
    // which belongs on top.
    popup.moveToLastSibling();
    popup.setActive(true);
}

}  // namespace

// The parent is borrowed from popupShowFirstAds, which must therefore exist before the first popup
// is made. Sharing it makes these popups siblings, as present() needs.
Object& Launcher::createPopup(std::string_view path) {
    return instantiate(path, popupShowFirstAds->parent());
}

bool Launcher::showRate() {
    // PopupRateController::onClickRate stores this 1, so once the player has pressed the rate
    // button, the popup is neither made nor shown.
    if (SharedSettings::isShowRate.get() == 1) return false;
    if (!ratePopControl_) ratePopControl_ = createPopup(popup_path::kRate);
    present(*ratePopControl_);
    return true;
}

bool Launcher::isShowRate(int level) const {
    const std::string levels = StoredText{"mem_lv_showrate", ",4,22,41,"}.get();
    // The commas on both sides make the match cover a whole number: level 22 is found in the
    // default list as ",22,", while level 2 looks for ",2," and is not. The outer pair lets a
    // stored list come without commas at its ends.
    return strings::contains(fmt::format(",{},", levels), fmt::format(",{},", level));
}

// True means that play may go on. Offline players are let through while both counts are below
// their limits: with the defaults, launch 9 at level 49 passes, but launch 10 or level 50 brings
// up the popup and gives false.
bool Launcher::checkConnection(const std::string& title, const std::string& msg) {
    constexpr StoredInt kFromLaunch{"cf_count_open_checkcon", 10};
    constexpr StoredInt kFromLevel{"cf_lv_checkcon", 50};
    if (Http::isReachable()) return true;
    if (stored::kLaunchCount.get() < kFromLaunch.get() && GameResources::levelCommon() < kFromLevel.get()) return true;
    showPopupNotConnection(title, msg);
    return false;
}

void Launcher::showPopupNotConnection(const std::string& title, const std::string& msg) {
    if (!popupLoseConnection_)
        popupLoseConnection_ = createPopup(popup_path::kNoConnection).get<PopupNoConnectionController>();
    present(popupLoseConnection_->object());
    popupLoseConnection_->show(title, msg);
}

void Launcher::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                          const std::string& title, const std::string& des) {
    // This popup hangs under canvasUpdate, not among the others, and does not go through
    // present(): the controller shows itself, and stays as it is if `verup` is too old.
    if (!updateGameController_) {
        updateGameController_ = instantiate(popup_path::kUpdate, canvasUpdate).get<UpdateGameController>();
    }
    updateGameController_->showUpdate(verup, status, gameid, link, title, des);
}

void Launcher::showNotSupportIap() {
    if (!popupNotSupportIap_) popupNotSupportIap_ = createPopup(popup_path::kNoPurchases);
    present(*popupNotSupportIap_);
}

void Launcher::loadMoreGame() {
    Log::debug("mysdk: Sdkmanager loadMoreGame");
    for (const std::string& text : strings::split(kMoreGames.get(), ";")) {
        // Games are added to those already in the list. A text that fromString refuses is dropped,
        // and is gone from the store after the next save.
        if (MoreGameObject game; game.fromString(text)) listMoreGame.push_back(std::move(game));
    }
}

void Launcher::saveMoreGame() {
    Log::debug("mysdk: Sdkmanager saveMoreGame");
    std::vector<std::string> texts;
    for (const MoreGameObject& game : listMoreGame) texts.push_back(game.toString());
    kMoreGames.set(strings::join(texts, ";"));
}

void Launcher::downMoreGame() {
    constexpr int kIconSize = 100;
    constexpr std::size_t kLongestNonAddress = 10;
    Log::debug("mysdk: Sdkmanager downMoreGame");
    const std::string button = StoredText{"my_more_game_btmore_mem", ""}.get();
    if (button.size() > kLongestNonAddress) ImageLoader::loadImageTexture(button, kIconSize, kIconSize);
    for (const MoreGameObject& game : listMoreGame) {
        // isStatic is tested first, so a game with both flags set gets the image only. With
        // neither flag, just its icon is fetched.
        if (game.isStatic == 1) {
            Downloader::downloadImage(game.playAbleAds);
        } else if (game.playOnClient == 1) {
            Downloader::downloadText(game.playAbleAds);
        }
        ImageLoader::loadImageTexture(game.icon, kIconSize, kIconSize);
    }
}

void Launcher::screenshot(Callback<std::shared_ptr<Texture>> cb) {
    Log::debug("mysdk: Sdkmanager Screenshot");
    run(captureScreen(std::move(cb)));
}

Routine Launcher::captureScreen(Callback<std::shared_ptr<Texture>> cb) {
    // The picture is taken at the end of the frame, so `cb` gets it after screenshot() has
    // returned. With an empty `cb`, no shot is taken.
    co_await endOfFrame();
    if (cb) cb(Texture::fromImage(takeShot(Screen::width(), Screen::height()).image));
}

void Launcher::onMessage(std::string_view method, const std::string& /*text*/) {
    if (method == "OnLowMemory") onLowMemory();
}

void Launcher::onLowMemory() {
    AnalyticsService::logEvent("app_low_mem");
    // The event is logged in either case, but resources are released only where the setting is 1;
    // without a stored value it counts as 0.
    if (SettingsStore::instance().getInt("is_unload_when_lowmem", 0) == 1) resources::releaseUnused();
}

bool Launcher::isDeviceTest() const {
    const Json known = kTestDevices.value();
    return std::ranges::count(known.items(), Json(Device::description().deviceId)) > 0;
}

}  // namespace funfair
