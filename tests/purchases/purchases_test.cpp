/*
 * Checks the shop's facade, InappHelper, and the subscription books, HandleSub, without a store. A
 * test usually writes settings, opens a new facade over a downloaded catalogue and then moves the
 * simulated clock or the online time. Rewards are announced through two callbacks, which both
 * append the day's number to one list, days. Since open() destroys the facade before it, what is
 * to survive a restart has to come from settings or files.
 */
#include "ads/support/sdk_fixture.h"
#include "analytics/config_values.h"
#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/startup/launcher.h"
#include "platform/device.h"
#include "purchases/content/purchases_setup.h"
#include "purchases/handle_sub.h"
#include "purchases/inapp_helper.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

// "note" is not a list and must be passed over. "club" and "week" run for three days. The package
// and price of "quiet" hold quotes and a backslash, to try the price cache: its price reads 2\"
// once parsed.
constexpr const char* kTwoCountries = R"({
  "default": {
    "note": "not a list of products",
    "sub": [{"id": "club", "pkg": "s.club", "price": "$5", "period": 3, "vip": 20, "receiver": {"removeads": 4}}],
    "consum": [{"id": "week", "pkg": "s.week", "price": "$1", "period": 3, "mem_price": 1,
                "receiver": {"money": "gold:100,gem:5", "items": "key:2", "equipments": "sword:1#2#3", "other": 1}}],
    "non_consum": [{"id": "quiet", "pkg": "s.\"quiet", "price": "2\\\"", "period": 9, "receiver": {"removeads": 1}}]
  },
  "vn": {"consum": [{"id": "dong", "pkg": "s.dong", "price": "9000"}]}
})";

class Purchases : public SdkTest {
protected:
    Purchases() {
        install();
        InappHelper::subCallback.add(&listener_, [this](const std::string&, int day) { days.push_back(day); });
        InappHelper::fakeSubDailyCallback.add(&listener_, [this](const std::string&, int day) { days.push_back(day); });
    }

    /// A new facade, as after a restart with this catalogue downloaded.
    InappHelper& open(std::string_view downloaded = kTwoCountries) {
        if (InappHelper::instance) InappHelper::instance->object().destroy();
        runFrames();
        files::write(InappHelper::cataloguePath(), downloaded);
        instantiate(addPurchases);
        return *InappHelper::instance;
    }

    /// What a store would write for "club", bought now.
    HandleSub& subscribe(std::int64_t lasting = 30 * kDay) {
        const std::int64_t now = realUnixSeconds();
        Settings::setInt("club_status", SubResultOb::kAwaitingFirstReward);
        Settings::setInt("club_countRcv", 0);
        Settings::setString("club_date", fmt::format("{},{},{}", now, now + lasting, now));
        open().subscriptionHandler->checkStartSub();
        return *HandleSub::instance;
    }

    // Fails the test if it is ever called; tests look at the facade's callback to see whether a
    // request was accepted.
    InappHelper::ResultCallback answer() {
        return {&listener_, [](const PurchaseCallback&) { ADD_FAILURE() << "there is no store to answer"; }};
    }

    /// Of the rewards that were announced.
    std::vector<int> days;

private:
    // Declared after days and so destroyed before it, as the handlers bound to it write into days.
    Tracked listener_;
};

TEST_F(Purchases, TheBuiltInCatalogueStandsInForAnUnsoundDownload) {
    // Empty, cut off twice, without a default, and with a product that lacks its package and
    // price. In the last, "week" is sound but has to go as well: the built-in catalogue replaces
    // the download and is not mixed with it.
    for (const char* file : {"", "{\"default", R"({"default": {"sub": [)", R"({"fr": {}, "vn": {}})",
                             R"({"default": {"consum": [{"id": "week", "pkg": "p", "price": ""}, {"id": "b"}]}})"}) {
        const InappHelper& shop = open(file);
        EXPECT_TRUE(shop.getRemoveAdsFull(products::kRemoveAds)) << file;
        EXPECT_FALSE(shop.getReceiver("week"));
        for (const char* pack : products::kGemPacks) EXPECT_GT(shop.getMoneyReceive(pack, "gold"), 0);
        for (const char* bundle : products::kBundles) EXPECT_TRUE(shop.getReceiver(bundle));
    }
}

TEST_F(Purchases, ADownloadWithTheDevicesCountryButNoDefaultIsKept) {
    constexpr const char* kOneCountry = R"({"vn": {"consum": [{"id": "dong", "pkg": "s.dong", "price": "9000"}]}})";
    // The stored code VI selects the catalogue's "vn". With "se" neither the country nor a default
    // is found, so the same download gives way to the built-in catalogue.
    Settings::setString("mem_countryCode", "VI");
    const InappHelper& kept = open(kOneCountry);
    EXPECT_EQ(kept.listCurrent().countryCode, "vn");
    EXPECT_TRUE(kept.getReceiver("dong"));

    Settings::setString("mem_countryCode", "se");
    const InappHelper& builtIn = open(kOneCountry);
    EXPECT_EQ(builtIn.listCurrent().countryCode, "default");
    EXPECT_FALSE(builtIn.getReceiver("dong"));
    EXPECT_TRUE(builtIn.getRemoveAdsFull(products::kRemoveAds));
}

TEST_F(Purchases, TheStoredCountryChoosesTheProducts) {
    for (const auto& [stored, chosen] : {std::pair{"VI", "vn"}, {"se", "default"}, {"", "default"}}) {
        Settings::setString("mem_countryCode", stored);
        EXPECT_EQ(open().listCurrent().countryCode, chosen);
    }
}

TEST_F(Purchases, ProductsTellWhatTheyGrant) {
    const InappHelper& shop = open();
    EXPECT_EQ(shop.getMoneyReceive("week", "gold"), 100);
    // "key" is an item and not money, so asking for it as money gives 0.
    EXPECT_EQ(shop.getMoneyReceive("week", "key"), 0);
    EXPECT_EQ(shop.getItemReceive("week", "key"), 2);
    EXPECT_THAT(shop.getEquipmentReceive("week", "sword")->listValue, ElementsAre(1, 2, 3));
    EXPECT_EQ(shop.getReceiver("week")->countAllItemReceive(), 3);
    EXPECT_EQ(shop.getPointVip("club"), 20);
    EXPECT_EQ(shop.getDayReward("club"), 3);
    // Its period of 9 does not count, as it is not a product that pays by the day.
    EXPECT_EQ(shop.getDayReward("quiet"), 0);
    // A removeads of 4 takes away all advertisements, while the 1 of "quiet" does not.
    EXPECT_TRUE(shop.getRemoveAllAds("club"));
    EXPECT_FALSE(shop.getRemoveAllAds("quiet"));

    // "dong" is sold only in the "vn" list and the default one is in use, so each lookup comes
    // back empty or 0.
    EXPECT_FALSE(shop.getReceiver("dong"));
    EXPECT_FALSE(shop.getEquipmentReceive("dong", "sword"));
    EXPECT_EQ(shop.getPurchaseDate("dong"), 0);
}

TEST_F(Purchases, UnsoundTextsKeepWhatCameBeforeTheFault) {
    // Reading stops at the first bad entry: "odd" has no amount and the second "a" is a duplicate,
    // so only a:1 remains and the sound d:4 is not reached.
    for (const char* money : {"a:1,odd,b:2:3,c:x,d:4", "a:1,a:2,d:4"}) {
        EXPECT_TRUE(InappReceiveObject{.money = money}.getMoneys() == InappReceiveObject::Amounts({{"a", 1}})) << money;
    }
    // A repeated id, a repeated package, a receiver that is a list, and a product that is no
    // object.
    for (const char* second : {R"({"id": "a", "pkg": "q", "price": ""})", R"({"id": "b", "pkg": "p", "price": ""})",
                               R"({"id": "b", "pkg": "q", "price": "", "receiver": []})", "7"}) {
        ProductCatalogue all{{"old", {}}};
        const std::string text =
            fmt::format(R"({{"se": {{"sub": [{{"id": "a", "pkg": "p", "price": ""}}, {}]}}}})", second);
        EXPECT_THROW(InappParser::parseDataSkus(text, all), config::Error) << second;
        // The parser throws but leaves the first product in place, and the earlier content of the
        // catalogue, "old", has been cleared. A caller that catches the error has to deal with a
        // half-filled catalogue.
        EXPECT_EQ(all["se"].listWithId.size(), 1u);
        EXPECT_FALSE(all.contains("old"));
    }
}

TEST_F(Purchases, ARequestIsCheckedAndKeptButNeverAnswered) {
    InappHelper& shop = open();
    // Empties the warnings from opening the shop, so that the check below sees those of the three
    // requests. The empty id is turned down without one.
    takeWarnings();
    shop.buyPackage("", "Shop", answer());
    shop.buyPackage("dong", "Shop", answer());
    shop.currentStatePurchase = 1;
    // A pending purchase blocks others for 1200 seconds. At 1199 the request is refused; the skip
    // of one second below reaches the limit and the next is taken.
    shop.tCurrentPurchase = realUnixSeconds() - 1199;
    shop.buyPackage("week", "Shop", answer());
    EXPECT_THAT(takeWarnings(), ElementsAre("mysdk: IAP err dong", "mysdk: IAP err in pre processing"));
    EXPECT_FALSE(shop.callback);

    skip(1);
    EXPECT_FALSE(shop.buyPackage("week", "main_screen", answer()));
    EXPECT_TRUE(shop.callback);
    EXPECT_EQ(shop.buyWhere, "main_screen");
    // Gives a wrongly sent answer five seconds to arrive, which would fail the test.
    runSeconds(5);
}

TEST_F(Purchases, PricesComeFromTheSettingsAndSurviveTheCacheWhateverTheyHold) {
    // Looks the product up anew on each call, so it stays valid after open() has replaced the
    // facade.
    const auto price = [](const char* id) -> std::string& {
        return (*InappHelper::instance->listCurrent().listWithId.find(id))->price;
    };
    open();
    EXPECT_EQ(price("week"), "$1");
    // The setting is named after the package, not the id. It replaces the price of "week", but
    // that of the subscription "club" stays as the catalogue has it.
    Settings::setString("s.week", "9 kr");
    Settings::setString("s.club", "ignored");
    open().savePrices();
    EXPECT_EQ(price("week"), "9 kr");
    EXPECT_EQ(price("club"), "$5");

    // Blanked in memory only, so the price can come back from nowhere but the cache, with its
    // backslash and quote intact.
    price("quiet") = "";
    InappHelper::instance->loadPrices();
    EXPECT_EQ(price("quiet"), "2\\\"");
    // A damaged cache must leave the prices in memory as they are.
    files::write(DataFolder::path() + "/files/mem_iap_price.txt", "{damaged");
    InappHelper::instance->loadPrices();
    EXPECT_EQ(price("club"), "$5");
}

TEST_F(Purchases, ASubscriptionPaysOnceOnEachLocalDayOfItsPeriod) {
    // At +9 the start is 15:30 UTC on the day before, so a count by UTC days would pay again at
    // hour 9 instead of hour 24.
    for (const int offsetHours : {0, 9, -8}) {
        // Half an hour after local midnight.
        Time::simulateWallClock(
            Calendar{.year = 2026, .month = 3, .day = 2, .minute = 30}.toUnixMillis(offsetHours * 60),
            offsetHours * 60);
        days.clear();
        HandleSub& books = subscribe();
        for (int hour = 0; hour < 5 * 24; ++hour) {
            books.checkHandSub();
            // Hours 0 to 23 expect one reward, 24 to 47 two, and from 48 on it stays at three.
            ASSERT_EQ(std::ssize(days), std::min(hour / 24 + 1, 3)) << "hour " << hour << " at " << offsetHours;
            // Starting the subscription again in mid-period must neither pay twice nor begin the
            // count anew.
            if (hour % 7 == 0) books.checkStartSub();
            Time::simulateWallClock(Time::unixMillis() + kHour * 1000, offsetHours * 60);
        }
        EXPECT_THAT(days, ElementsAre(1, 2, 3));
        // The dates still run for weeks; it is the period of three days that has ended.
        EXPECT_FALSE(books.hasSub("club"));
    }
}

TEST_F(Purchases, ASubscriptionHoldsOffAdvertisementsUntilItExpires) {
    HandleSub& books = subscribe(kDay);
    AdsHelper::setRemoveAds(AdsHelper::kRemovedBySubscription);
    books.checkHasSubContainRemoveAds();
    EXPECT_TRUE(AdsHelper::isRemoveAds(0));
    EXPECT_FALSE(books.isExpired("club"));
    // While "club" is active, buying it again is not accepted, so no callback is kept.
    InappHelper::instance->buySubscription("club", "Shop", answer());
    EXPECT_FALSE(InappHelper::instance->callback);

    // This reaches the expiry itself, which already counts as expired.
    skip(kDay);
    EXPECT_TRUE(books.isExpired("club"));
    books.checkStartSub();
    books.checkHasSubContainRemoveAds();
    EXPECT_FALSE(AdsHelper::isRemoveAds(0));
    EXPECT_EQ(Settings::getInt("club_status", -1), SubResultOb::kEnded);
}

TEST_F(Purchases, DamagedDatesAreNoSubscription) {
    HandleSub& books = subscribe();
    // No dates, two numbers instead of three, a third that is no number, and one so low that
    // subtracting it from the present time would overflow. The expiry lies far ahead in the last
    // three, so it is not what rules them out.
    for (const char* dates : {"", "1,9999999999", "1,9999999999,x", "1,9999999999,-9223372036854775807"}) {
        Settings::setString("club_date", dates);
        books.checkStartSub();
        EXPECT_FALSE(books.hasSub("club")) << dates;
    }
}

TEST_F(Purchases, ADailyPackPaysByTheOnlineDateUntilItsPeriodIsOver) {
    // A date is stored as year * 365 + day of the year; 2 March 2026 is day 31 + 28 + 2 = 61.
    Settings::setInt("iap_week_daypur", 2026 * 365 + 61);
    for (int halfDay = 0; halfDay < 8; ++halfDay) {
        const std::int64_t midnight = Calendar{.year = 2026, .month = 3, .day = 2}.toUnixMillis() / 60'000;
        // The online time is in minutes. Eight half days run from 2 March 00:00 to 5 March 12:00:
        // the first three dates pay once each, though every step opens a new facade, and the
        // fourth is past the period.
        Launcher::instance->timeOnline = static_cast<int>(midnight) + halfDay * 12 * 60;
        open().checkTime4FakeSub();
    }
    EXPECT_THAT(days, ElementsAre(1, 2, 3));
    EXPECT_EQ(Settings::getInt("iap_week_dayrcv", 0), 3);
    EXPECT_EQ(open().getPurchaseDate("week"), 0);
}

TEST_F(Purchases, TheOnlineClockIsAskedFourTimesAtMost) {
    LoopbackServer server;
    Device::describe(Json::object({{"clock_url", server.url("/clock")}}));
    Settings::setInt("iap_week_daypur", 2026 * 365 + 61);
    const auto checkFor = [&](int minutes) {
        open().checkTime4FakeSub();
        for (int minute = 0; minute < minutes; ++minute) {
            Http::waitForReplies(10);
            runSeconds(61);
        }
    };
    // The server has no answer set for /clock yet, so asking has to stop at four requests although
    // the rounds go on.
    checkFor(5);
    EXPECT_THAT(server.requests(), SizeIs(4));
    EXPECT_THAT(days, IsEmpty());

    server.answer("/clock", {.headers = {{"Date", "Tue, 03 Mar 2026 08:00:00 GMT"}}});
    // A new facade asks again in spite of the four failures. The reply's date is one day after the
    // purchase, so day 2 is announced and the missed day 1 is not made up.
    checkFor(1);
    EXPECT_THAT(days, ElementsAre(2));
}

}  // namespace
}  // namespace funfair
