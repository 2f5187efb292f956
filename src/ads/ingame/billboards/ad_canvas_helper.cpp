/*
 * Hands a level's billboard requests to the providers in turn and keeps what they share: camera,
 * tap settings and house advertisements. onCreate reads the house advertisements and sets up the
 * providers; onFirstFrame fixes their order and the video pattern before it starts them. genAd
 * then asks one provider after another until one delivers, while the other static calls are passed
 * on to the providers. A provider's billboard can fall back on getVtDefault for a house picture.
 */
#include "ads/ingame/billboards/ad_canvas_helper.h"

#include "ads/ads_helper.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "foundation/download/image_loader.h"
#include "foundation/settings/settings_store.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr int kVideoEntry = 1;
constexpr const char* kHouseIndexKey = "adcanvas_6x5_idx";

SettingsStore& prefs() {
    return SettingsStore::instance();
}

bool areBillboardsOn() {
    return prefs().getInt("cf_adcanvas_enable", 1) == 1;
}

/// "picture,picture;link", the link being optional.
AdCanvasHelper::HouseEntry parseHouseEntry(std::string_view text) {
    const std::vector<std::string> parts = strings::split(text, ";");
    auto entry = std::make_shared<VTAdCanvas>();
    entry->urlImgs = strings::split(parts[0], ",");
    // "a,b;link" gives two pictures and a link. With a second semicolon there are three parts, and
    // urlStore stays empty.
    if (parts.size() == 2) entry->urlStore = parts[1];
    return entry;
}

}  // namespace

int billboardClickBits() {
    return prefs().getInt("cf_adcanvas_click", 255);
}

void AdCanvasHelper::onCreate() {
    // A second service destroys its own object and leaves the first one in charge.
    if (instance) return object().destroy();
    instance = this;
    configDefault();
    setUpProviders();
}

void AdCanvasHelper::onFirstFrame() {
    initListAdcanvas(prefs().getString("cf_list_adcanvas", "0,1,4,0"));
    isDeviceStrong_ = SdkHelpers::isDevicesStrong();
    initListVideo(prefs().getString("cf_adcanvas_video", "3,0,1"));
    tellAll(&BaseAdCanvas::onStart);
}

void AdCanvasHelper::initListAdcanvas(std::string_view dataList) {
    setOrder(dataList, areBillboardsOn());
}

void AdCanvasHelper::initListVideo(std::string_view dataList) {
    listVideo_ = parseIntegers(dataList);
}

Ref<BaseAdCanvasObject> AdCanvasHelper::genAd(AdCanvasSize type, const std::string& placement, Vec3 pos,
                                              bool isDisableObject, Vec3 forward, Ref<Object> target, int stateLookat,
                                              bool isFloowY, int typeExclude) {
    if (!instance || instance->listTypeAdUse.empty() || !areBillboardsOn() || AdsHelper::areAdsWithdrawn()) return {};
    BillboardRequest request{type, placement, pos, isDisableObject, forward, target, stateLookat, isFloowY};
    // The number of providers limits the attempts, so the search ends when none can deliver. An
    // excluded provider uses up an attempt too.
    for (std::size_t attempt = 0; attempt < instance->listAdUse.size(); ++attempt) {
        auto& provider = dynamic_cast<BaseAdCanvas&>(instance->takeTurn(instance->indexListUse_));
        if (provider.typeNumber() == typeExclude) continue;
        // Worked out from the level's own size each time, so a video size chosen for one provider
        // is not carried over to the next.
        request.type = instance->sizeToAsk(type, provider.typeAdCanvas);
        if (const Ref<BaseAdCanvasObject> billboard = provider.genAd(request)) return billboard;
    }
    return {};
}

AdCanvasSize AdCanvasHelper::sizeToAsk(AdCanvasSize wanted, AdCanvasType provider) {
    const bool hasVideos =
        provider == AdCanvasType::GadsMe || provider == AdCanvasType::AdVerty || provider == AdCanvasType::Google;
    if (wanted != AdCanvasSize::Size6x5 || !hasVideos || !isDeviceStrong_ || listVideo_.empty()) return wanted;
    // The pattern moves on only for requests that pass the checks above. With "3,0,1", one such
    // request in three asks for a video and the others keep the 6x5 size.
    return takeInTurn(listVideo_, indexVideo_) == kVideoEntry ? AdCanvasSize::Size4x3Video : wanted;
}

void AdCanvasHelper::initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
    if (!instance) return;
    // The stored switch outranks the level: at 0, isClick true still leaves taps off and the old
    // ray length stands. The providers are told the result either way, so that they also learn of
    // a switch-off.
    const bool allowed = billboardClickBits() > 0;
    instance->isEnableClick_ = allowed && isClick;
    if (allowed) instance->lenghtRayClick_ = lenghtRay;
    if (instance->isEnableClick_) instance->nameUiObjectIgnore_ = nameUiIgnore;
    instance->tellAll(&BaseAdCanvas::initClick, instance->isEnableClick_);
}

void AdCanvasHelper::freeAd(Ref<BaseAdCanvasObject> adrm) {
    if (!instance || !adrm || !adrm->adCanvasHelper) return;
    if (const auto* provider = instance->listAdUse.find(adrm->adCanvasHelper->typeNumber())) {
        provider->as<BaseAdCanvas>()->freeAd(adrm);
    }
}

void AdCanvasHelper::freeAll() {
    if (instance) instance->tellAll(&BaseAdCanvas::freeAll);
}

void AdCanvasHelper::clear() {
    if (instance) instance->tellAll(&BaseAdCanvas::clear);
}

void AdCanvasHelper::onChangeCamera(Ref<Camera> newCamera) {
    if (!instance) return;
    // Kept as well as passed on, because a provider that starts later reads it from here.
    instance->mainCam = newCamera;
    instance->tellAll(&BaseAdCanvas::onChangeCamera, newCamera);
}

void AdCanvasHelper::configDefault() {
    dictionaryDefault_.clear();
    if (const std::string text = prefs().getString("adcanvas_v1_6x5", ""); !text.empty()) {
        VTWithTypeAdcanvas& house = dictionaryDefault_[AdCanvasSize::Size6x5];
        // "a,b;link#c" makes two entries: one of two frames with a link, and one still picture.
        for (const std::string& piece : strings::split(text, "#")) house.list.push_back(parseHouseEntry(piece));
        // The stored index lets the rotation go on where the last run left it.
        house.idx = prefs().getInt(kHouseIndexKey, 0);
    }
    // Without house advertisements there is nothing to fill an empty board, so boards then wait
    // for their provider.
    alwaysShow = dictionaryDefault_.empty() ? 0 : prefs().getInt("cf_adcanvas_alshow", 1);
}

AdCanvasHelper::HouseEntry AdCanvasHelper::getVtDefault(AdCanvasSize type, HouseCallback cb) {
    VTWithTypeAdcanvas* house = dictionaryDefault_.find(type);
    if (!house) return {};
    const HouseEntry entry = takeInTurn(house->list, house->idx);
    if (type == AdCanvasSize::Size6x5) prefs().setInt(kHouseIndexKey, house->idx);

    // A picture that is already there reaches cb before this method returns; otherwise cb runs
    // when the download delivers it.
    if (!entry->textures.empty() && entry->textures.front()) {
        cb(entry, entry->textures.front());
        return entry;
    }
    // The copied shared pointer keeps the entry alive during the download, even if configDefault
    // rebuilds the lists meanwhile.
    const auto keepFirst = [entry, cb](const Sprite& texture) {
        // The list may already have been sized for all frames, so only the first slot is written
        // and later frames survive.
        if (entry->textures.empty()) entry->textures.emplace_back();
        entry->textures.front() = texture;
        cb(entry, texture);
    };
    ImageLoader::loadImageTexture(entry->urlImgs.front(), 60, 50, {this, keepFirst});
    return entry;
}

}  // namespace funfair
