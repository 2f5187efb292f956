// SDKManager's popups, its more-games list and its dealings with the device.

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "foundation/download/down_load_util.h"
#include "foundation/download/image_loader.h"
#include "foundation/settings/game_res.h"
#include "foundation/startup/analytics_service.h"
#include "foundation/startup/more_game_ob.h"
#include "foundation/startup/popup_paths.h"
#include "foundation/startup/prompts.h"
#include "foundation/startup/sdk_manager.h"
#include "foundation/startup/stored_progress.h"
#include "foundation/util/sdk_util.h"
#include "platform/device.h"

namespace funfair {
namespace {

// Games are kept as one text with semicolons between them. Changing the separator in saveMoreGame
// means changing it in loadMoreGame as well.
constexpr StoredText kMoreGames{"my_more_game_data_mem", ""};
const DeviceMember kTestDevices("test_devices", Json::array());

/// Shows a popup over its siblings, with its panel a little smaller on a tablet.
void present(Object& popup) {
    constexpr float kTabletScale = 0.9f;
    // The scale goes to the first child and not to the popup itself, so a template has to keep its
    // panel in that place.
    if (SdkUtil::isiPad()) popup.child(0).setLocalScale(kTabletScale);
    // This is repeated at every showing, because a popup made earlier may have to appear above one
    // made since.
    popup.moveToLastSibling();
    popup.setActive(true);
}

}  // namespace

// New popups go beside PopupShowFirstAds, under the same parent. That object has to be set before
// this is called.
Object& SDKManager::createPopup(std::string_view path) {
    return instantiate(path, PopupShowFirstAds->parent());
}

bool SDKManager::showRate() {
    Log::debug("aaaaa showRate0");
    // A stored 1 turns the request down before anything is made. The result tells the caller
    // whether the popup was shown.
    if (PlayerPrefsUtil::isShowRate.get() == 1) return false;
    Log::debug("aaaaa showRate1");
    if (!ratePopControl) ratePopControl = createPopup(popup_path::kRate);
    present(*ratePopControl);
    return true;
}

bool SDKManager::isShowRate(int level) const {
    const std::string levels = StoredText{"mem_lv_showrate", ",4,22,41,"}.get();
    // Wrapping both sides in commas compares whole numbers: level 41 matches ",41," in the default
    // list, but level 1 looks for ",1," and finds nothing. A stored list such as "4,22" works too,
    // since it becomes ",4,22,".
    return strings::contains(fmt::format(",{},", levels), fmt::format(",{},", level));
}

// Gives false only when the device is offline and at least one limit has been reached. With the
// default limits, launch 3 at level 50 is stopped with the popup, while launch 3 at level 49 may
// go on without a connection.
bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    constexpr StoredInt kFromLaunch{"cf_count_open_checkcon", 10};
    constexpr StoredInt kFromLevel{"cf_lv_checkcon", 50};
    if (Http::isReachable()) return true;
    if (stored::kLaunchCount.get() < kFromLaunch.get() && GameRes::LevelCommon() < kFromLevel.get()) return true;
    showPopupNotConnection(title, msg);
    return false;
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
    // The controller is looked up once and kept. Later calls reuse it, and show() then sets both
    // texts anew, so nothing is left of an earlier message.
    if (!PopupLoseConnection) PopupLoseConnection = createPopup(popup_path::kNoConnection).get<PopupNoConnectionCtr>();
    present(PopupLoseConnection->object());
    PopupLoseConnection->show(title, msg);
}

void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
    // The update popup has its own parent, canvasUpdate. Its controller decides whether to appear
    // and activates itself and that parent, which is why present() is not called.
    if (!updateGameController) {
        updateGameController = instantiate(popup_path::kUpdate, canvasUpdate).get<UpdateGameController>();
    }
    updateGameController->showUpdate(verup, status, gameid, link, title, des);
}

void SDKManager::showNotSupportIAP() {
    if (!PopupNotSupportIAP) PopupNotSupportIAP = createPopup(popup_path::kNoPurchases);
    present(*PopupNotSupportIAP);
}

void SDKManager::loadMoreGame() {
    Log::debug("mysdk: Sdkmanager loadMoreGame");
    for (const std::string& text : strings::split(kMoreGames.get(), ";")) {
        // Each readable game is appended, and the list is not emptied first. Texts that fromString
        // turns down are skipped.
        if (MoreGameOb game; game.fromString(text)) listMoreGame.push_back(std::move(game));
    }
}

void SDKManager::saveMoreGame() {
    Log::debug("mysdk: Sdkmanager saveMoreGame");
    std::vector<std::string> texts;
    for (const MoreGameOb& game : listMoreGame) texts.push_back(game.ToString());
    // This replaces the whole stored text, so a game removed from the list also disappears from
    // the store.
    kMoreGames.set(strings::join(texts, ";"));
}

void SDKManager::downMoreGame() {
    constexpr int kIconSize = 100;
    constexpr std::size_t kLongestNonAddress = 10;
    Log::debug("mysdk: Sdkmanager downMoreGame");
    const std::string button = StoredText{"my_more_game_btmore_mem", ""}.get();
    // A text of ten characters or fewer is taken to be no address, and nothing is fetched for the
    // button.
    if (button.size() > kLongestNonAddress) ImageLoader::loadImageTexture(button, kIconSize, kIconSize);
    for (const MoreGameOb& game : listMoreGame) {
        // At most one playable ad is fetched for a game: an image if isStatic is 1, otherwise a
        // text if playOnClient is 1. The icon is fetched regardless.
        if (game.isStatic == 1) {
            DownLoadUtil::downloadImg(game.playAbleAds);
        } else if (game.playOnClient == 1) {
            DownLoadUtil::downloadText(game.playAbleAds);
        }
        ImageLoader::loadImageTexture(game.icon, kIconSize, kIconSize);
    }
}

void SDKManager::Screenshot(Callback<std::shared_ptr<Texture>> cb) {
    Log::debug("mysdk: Sdkmanager Screenshot");
    run(captureScreen(std::move(cb)));
}

Routine SDKManager::captureScreen(Callback<std::shared_ptr<Texture>> cb) {
    // Waiting for the end of the frame means that the caller gets its picture through `cb` and not
    // before Screenshot() returns.
    co_await endOfFrame();
    if (cb) cb(Texture::fromImage(takeShot(Screen::width(), Screen::height()).image));
}

void SDKManager::onMessage(std::string_view method, const std::string& /*text*/) {
    // Other messages are ignored, and the text that comes with this one is not used.
    if (method == "OnLowMemory") OnLowMemory();
}

void SDKManager::OnLowMemory() {
    AnalyticsService::logEvent("app_low_mem");
    // Releasing resources has to be switched on by a stored 1; by default only the event is
    // logged.
    if (PlayerPrefsBase::Instance().getInt("is_unload_when_lowmem", 0) == 1) resources::releaseUnused();
}

bool SDKManager::isDeviceTest() const {
    const Json known = kTestDevices.value();
    return std::ranges::count(known.items(), Json(Device::description().deviceId)) > 0;
}

}  // namespace funfair
