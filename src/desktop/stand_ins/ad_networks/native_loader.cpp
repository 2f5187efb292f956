/*
 * Supplies native advertisements made of fixed words and a generated poster. Loader reads the
 * outcome when the load is asked for, answers later, and hands the caller's reports on to the
 * PlaceholderAd; from then on the advertisement itself reports its payment and clicks, once the
 * game registers an area for it.
 */
#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "desktop/stand_ins/ad_networks/ad_server.h"
#include "engine/render/texture.h"
#include "engine/text/emoji.h"
#include "engine/ui/button.h"
#include "kit/palette.h"
#include "platform/device.h"
#include "platform/native_ad.h"
#include "platform/registry.h"

namespace funfair::desktop {
namespace {

constexpr const char* kNetwork = "admob";

/// Rays of two violets around a sun.
Sprite poster() {
    constexpr int kSide = 256;
    constexpr float kRays = 10;
    constexpr float kSunRadius = 0.16f;
    return Texture::generated(kSide, kSide, [](Vec2 uv) {
        const Vec2 point = uv - Vec2(0.5f);
        const float radius = glm::length(point);
        // Sine times radius times side over rays is close to the distance in pixels from the
        // nearest ray edge, so each edge blends over about one pixel. Sine changes sign twenty
        // times in a turn, giving ten light rays and ten dark.
        const float ray =
            maths::clamp01(0.5f + std::sin(std::atan2(point.y, point.x) * kRays) * radius * kSide / kRays);
        const Colour sky = palette::violet.lighter(0.3f * ray);
        // The sun's radius is 0.16 of the side, about 41 pixels, and its rim is blended over one
        // pixel.
        return palette::sun.mixed(sky, maths::clamp01(0.5f + (radius - kSunRadius) * kSide));
    });
}

class PlaceholderAd : public NativeAd, public StandIn {
public:
    PlaceholderAd(NativeAdLoader::Reports reports, Sprite poster) : StandIn(kNetwork), reports_(std::move(reports)) {
        headline = "Advertisement";
        body = fmt::format("{} - {}", kNetwork, nameOf(AdFormat::Native));
        callToAction = "OPEN";
        advertiser = kNetwork;
        starRating = 4.5f;
        icon = text::emoji("📺");
        picture = std::move(poster);
    }

    bool registerClickArea(Object& area) override {
        journalCall("registerNativeAd");
        const Ref<ui::Button> button = area.get<ui::Button>();
        if (button) button->onClick.add(this, [this] { later(reports_.clicked); });
        // It pays once, when it is first seen.
        if (const auto paid = std::exchange(reports_.paid, {})) {
            // Native falls to the default of microsPaidFor, 500. It is sent in micros, unlike the
            // plug-in's payments, which are multiplied by 1000.
            later([paid] { paid({microsPaidFor(AdFormat::Native), kEstimatedPrecision, kAdCurrency}); });
        }
        return !!button;
    }

    void destroy() override { journalCall("destroyNativeAd"); }

private:
    NativeAdLoader::Reports reports_;
};

class Loader : public NativeAdLoader, public StandIn {
public:
    Loader() : StandIn(kNetwork) {}

    void load(const std::string& unitId, Reports reports) override {
        journalCall("loadNativeAd", {unitId});
        const AdOutcome outcome = Device::outcome(kNetwork, AdFormat::Native);
        if (outcome == AdOutcome::Silent) return;
        // The game does the showing, so a network that will not be shown can only fail the load.
        const bool fills = outcome == AdOutcome::Fill || outcome == AdOutcome::Skip;
        later([=, this] {
            if (!fills) return reports.failed(kNoFillError);
            // Drawn at the first filled load and shared by the advertisements that follow.
            if (!poster_) poster_ = poster();
            reports.loaded(std::make_shared<PlaceholderAd>(reports, poster_));
        });
    }

private:
    Sprite poster_;
};

}  // namespace

void installNativeAdLoader() {
    platform::provide<NativeAdLoader, Loader>();
}

}  // namespace funfair::desktop
