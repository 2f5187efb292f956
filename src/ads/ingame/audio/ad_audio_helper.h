#pragma once

#include <cstdint>
#include <string_view>

#include "ads/ingame/audio/base_ad_audio.h"
#include "ads/ingame/provider_service.h"

namespace funfair {

/// Plays short audio advertisements over levels. The static calls do nothing while there is no service.
class AdAudioHelper : public ProviderService {
public:
    static inline Ref<AdAudioHelper> instance;

    /// Offers a place for one: an empty box of about 200 by 200 that is a direct child of the level's canvas, clear of
    /// its controls. A level calls this once, when its screen starts. One plays only if they are switched on, enough
    /// interstitials have been seen and the last one is long enough ago.
    static void show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf);
    /// The same at an offset from the centre of the screen.
    static void show(int xOffset, int yOffset, int size);
    static void hide();
    static void close();

    /// How many the provider with the companion picture may play in one run.
    int configCountShowAudioMob = 3;

    /// Rebuilds the rotation of providers.
    void initListAdAu(std::string_view dataList);

    /// For providers: the gap before the next advertisement counts from the later of these.
    void onShowAd();
    void onCloseAd() { onShowAd(); }

private:
    void onCreate() override;
    void onFirstFrame() override;

    /// The provider to play now, if the gates are open and there is one.
    static Ref<BaseAdAudio> pick(int defaultThreshold);
    bool isOverTimeShow() const;
    Ref<BaseAdAudio> getAd();

    int indexShow_ = 0;
    std::int64_t tShowAd_ = 0;
};

/// A flag as the audio advertisements' log lines spell it.
constexpr std::string_view spelled(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace funfair
