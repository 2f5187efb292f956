#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/promo_game_ob.h"
#include "platform/analytics.h"
#include "prelude/prelude.h"

namespace funfair {

/// The analytics object: events, advertisement revenue, remote configuration and the choice of promoted games. Each
/// duty below has a file of its own in helper/. Main thread only.
class FIRhelper : public Component {
public:
    static inline Ref<FIRhelper> Instance;

    // ---- Events

    /// The last push token.
    std::string gcm_id;

    /// Waits in memory until the service is ready. Parameters are sent as texts.
    static void logEvent(const std::string& name, const EventParams& dicParams = {});
    /// Dropped while the service is not ready.
    static void setUserProperty(const std::string& name, const std::string& property);

    // ---- Revenue of one impression

    /// `typeAds`: 0 banner, 1 collapsible, 2 rectangle, 3 native interstitial, 4 interstitial, 5 rewarded,
    /// 10 app-open, 11 native. `rvalueMicros` is in units of 1 / AdmobRevenewDivide.
    static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, std::int64_t rvalueMicros);
    /// These two are in US dollars.
    static void logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                    const std::string& adunitName, const std::string& adformat, double rrevenue,
                                    const std::string& countrycode, const std::string& netplacement);
    static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat, double rrevenue,
                                   const std::string& countrycode, const std::string& netplacement);

    // ---- Remote configuration

    /// Raised after a hand-off that met no error.
    static inline Event<> CBGetconfig;
    /// 1 once the hand-off has begun.
    static inline int isFetchConfig = 0;

    /// Hands the fetched values to the game. An unsound value ends it there, and what went before stays.
    void parserConfig();
    /// A remote value, or `vdef` if there is none yet or it is not of that type.
    static std::string FirConfigGet(const std::string& key, std::string vdef);
    static std::int64_t FirConfigGet(const std::string& key, std::int64_t vdef);
    static double FirConfigGet(const std::string& key, double vdef);

    /// Opens the update prompt if the stored values ask for it.
    void checkUpdate();
    /// Checks the region 30 seconds from now. Called when the country becomes known.
    void checkcounty();
    /// Downloads the product catalogue, if a link to a new one is stored.
    void getListSkuApp();

    // ---- Promoted games

    /// The game for the promotion button; the same one until `nextGamePromo`.
    std::optional<PromoGameOb> getGamePromo();
    std::optional<PromoGameOb> nextGamePromo();
    /// A game whose icon is in the cache, if possible one that has not been clicked.
    std::optional<PromoGameOb> getGameHasIcon() const;
    /// Up to `num` games for a grid, going on from where the last grid stopped.
    std::vector<PromoGameOb> getListGamePromo(int num);
    /// A game that has a picture of this shape.
    std::optional<PromoGameOb> getGame4Native(MyAdNativeOrient orient);
    std::optional<PromoGameOb> nextPromo4Native();
    /// These record the click and open the game's page.
    void onClickPromoGame(PromoGameOb game);
    void onclickNativePromo(PromoGameOb game);

private:
    void onCreate() override;
};

}  // namespace funfair
