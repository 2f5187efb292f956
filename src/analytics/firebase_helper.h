#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/promo_game_object.h"
#include "foundation/startup/analytics_service.h"
#include "platform/analytics.h"
#include "prelude/prelude.h"

namespace engine {
class Json;
}

namespace funfair {

/// The analytics object: events, advertisement revenue, remote configuration and the choice of promoted games. Each
/// duty below has a file of its own in helper/. Main thread only.
class FirebaseHelper : public Component, public AnalyticsService {
public:
    static inline Ref<FirebaseHelper> instance;

    // ---- Events

    /// The last push token.
    std::string gcmId;

    /// Waits in memory until the service is ready. Parameters are sent as texts.
    static void logEvent(const std::string& name, const EventParams& dictionaryParams = {});
    /// Dropped while the service is not ready.
    static void setUserProperty(const std::string& name, const std::string& property);

    // ---- Revenue of one impression

    /// `typeAds`: 0 banner, 1 collapsible, 2 rectangle, 3 native interstitial, 4 interstitial, 5 rewarded,
    /// 10 app-open, 11 native. `rvalueMicros` is in units of 1 / admobRevenueDivide.
    static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, std::int64_t rvalueMicros);
    /// These two are in US dollars.
    static void logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                    const std::string& adunitName, const std::string& adFormat, double revenue,
                                    const std::string& countryCode, const std::string& netPlacement);
    static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adFormat, double revenue,
                                   const std::string& countryCode, const std::string& netPlacement);

    // ---- Remote configuration

    /// Raised after a hand-off that met no error.
    static inline Event<> callbackGetconfig;
    /// 1 once the hand-off has begun.
    static inline int isFetchConfig = 0;

    /// Hands the fetched values to the game. An unsound value ends it there, and what went before stays.
    void parseConfig();
    /// A remote value, or `vdef` if there is none yet or it is not of that type.
    static std::string firebaseConfigGet(const std::string& key, std::string vdef);
    static std::int64_t firebaseConfigGet(const std::string& key, std::int64_t vdef);
    static double firebaseConfigGet(const std::string& key, double vdef);

    /// Opens the update prompt if the stored values ask for it.
    void checkUpdate();
    /// Checks the region 30 seconds from now. Called when the country becomes known.
    void checkCountry();
    /// Downloads the product catalogue, if a link to a new one is stored.
    void getListSkuApp();

    // ---- Promoted games

    /// The game for the promotion button; the same one until `nextGamePromo`.
    std::optional<PromoGameObject> getGamePromo();
    std::optional<PromoGameObject> nextGamePromo();
    /// A game whose icon is in the cache, if possible one that has not been clicked.
    std::optional<PromoGameObject> getGameHasIcon() const;
    /// Up to `num` games for a grid, going on from where the last grid stopped.
    std::vector<PromoGameObject> getListGamePromo(int num);
    /// A game that has a picture of this shape.
    std::optional<PromoGameObject> getGame4Native(NativeOrientation orient);
    std::optional<PromoGameObject> nextPromo4Native();
    /// These record the click and open the game's page.
    void onClickPromoGame(PromoGameObject game);
    void onclickNativePromo(PromoGameObject game);

    // ---- What the foundation asks, which stands below and asks through AnalyticsService

    void log(const std::string& name, const EventParams& params) override { logEvent(name, params); }
    void countryKnown() override { checkCountry(); }

private:
    struct QueueLogFirebase {
        std::string nameEvent;
        EventParams memoryDictionary;
    };
    struct Impression;

    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override;

    // Events.
    static bool isReady() { return instance && instance->statusInitFirebase_ == 1; }
    void initializeFirebase();
    void takeToken(const std::string& token);

    /// 1 once the service is ready.
    int statusInitFirebase_ = 0;
    static inline std::vector<QueueLogFirebase> listWaitLog;

    // Revenue.
    static void setRevenueDivisor(int divisor);
    static void logMediatedRevenue(const Impression& impression, const std::string& adunitId, const std::string& adType,
                                   const std::string& countryCode, const std::string& netPlacement);
    static void logEventAdsPaid(const Impression& impression);
    static void addUpAndLog(const Impression& impression);
    static void logEventTroasAdrevenue(double ltv);

    /// The per cent of the revenue that is reported.
    static inline int perPostAdVa = 100;
    /// How many of AdMob's units make a dollar. Always above 0.
    static inline std::int64_t admobRevenueDivide = 1'000'000'000;
    /// Whether the attribution service hears of AdMob's revenue: of its own, and of what it earns through mediation.
    static inline int isLogAdmobRevenueAppsFlyer = 1;
    static inline int isLogAdmobRevenueAppsFlyerinMe = 1;

    // Remote configuration.
    void fetchRemote();
    void activateRemote();
    /// True if any of the advertising keys applied.
    static bool parseAdKeys();
    static void parseRevenueKeys(const Json& entry);
    void parseUpdateGame();
    static void parseMoregame();
    static void parseConfigGame();
    static void checkCoty();

    // Promoted games.
    void parsePromo();
    static void checkOvertimePromoClick();

    std::optional<PromoGameObject> gamePromoCurrent_, gameNativePromoCurrent_;
    /// When a native slot first asked for a game, in Unix milliseconds.
    std::int64_t tMemPromo4Native_ = -1;
};

}  // namespace funfair
