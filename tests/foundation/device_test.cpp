/*
 * Checks the device layer through the platform calls it makes and the settings it stores, and the
 * language layer through labels, codes and flags. deviceCalls() returns the recorded calls as
 * text; tests that compare them call it once first, so that earlier calls are not counted. Answers
 * about the country and the id arrive some frames after they are asked for, so those tests run
 * frames before they look.
 */
#include "engine/storage/settings.h"
#include "engine/ui/build.h"
#include "foundation/device/device_client.h"
#include "foundation/device/game_helper_android.h"
#include "foundation/language/country_codes.h"
#include "foundation/language/flag_manager.h"
#include "foundation/language/translated_text.h"
#include "foundation_fixture.h"

namespace funfair {
namespace {

using namespace testing;
using DeviceTest = FoundationTest;

TEST_F(DeviceTest, AFirstRunAsksForCountryAndIdAndKeepsTheAnswers) {
    Device::describeFromText(R"({"country": "vn"})");
    EXPECT_EQ(GameHelper::instance->languageCode, "en");
    // One frame is too early for the country; two more bring the answer and store it.
    runFrames();
    EXPECT_EQ(GameHelper::instance->countryCode, "");
    runFrames(2);
    EXPECT_EQ(Settings::getString("mem_countryCode"), "vn");
    EXPECT_EQ(Settings::getString("key_ads_identify").size(), 36);
}

// Built on WorldTest so that the settings are in place before startDeviceServices reads them. The
// stored id of zeros counts as withheld: it reads as empty at first and is replaced a few frames
// later.
TEST_F(WorldTest, AKnownCountryIsNotAskedForAgainButAWithheldIdIs) {
    Settings::setString("mem_countryCode", "se");
    Settings::setString("key_ads_identify", "00000000-0000");
    startDeviceServices();
    EXPECT_EQ(GameHelper::instance->adsIdentify, "");
    runFrames(3);
    EXPECT_EQ(GameHelper::instance->countryCode, "se");
    EXPECT_NE(GameHelper::instance->adsIdentify, "");
}

TEST_F(DeviceTest, VibratesByKindUnlessSwitchedOff) {
    deviceCalls();
    GameHelper::vibrate(VibrationType::VibrationError);
    GameHelper::vibrate(VibrationType::VibrationMin);
    // A value outside the enum vibrates like VibrationMin, with 60 and 35.
    GameHelper::vibrate(static_cast<VibrationType>(-3));
    GameHelper::changeSettingVibrate(false);
    GameHelper::vibrate(VibrationType::VibrationMax);
    EXPECT_THAT(deviceCalls(), ElementsAre("vibrate[-1,70]", "vibrate[60,35]", "vibrate[60,35]"));
}

TEST_F(DeviceTest, OpensOnlyWebAndStoreLinks) {
    deviceCalls();
    // Besides other schemes, a leading space or a line break inside an http link is enough for
    // refusal, so matching the start alone would not do.
    for (const char* link : {"file:///etc/passwd", "javascript:go()", "--help", "", " http://a", "http://a\nb"}) {
        GameHelper::gotoLink(link);
    }
    EXPECT_THAT(deviceCalls(), IsEmpty());

    GameHelper::gotoLink("HTTPS://fair.example/a");
    GameHelper::gotoStore("org.example.toy");
    EXPECT_THAT(deviceCalls(),
                ElementsAre(HasSubstr("HTTPS://fair.example/a"), HasSubstr("market://details?id=org.example.toy")));
}

TEST_F(DeviceTest, SharingAttachesAnAddressAndAChooserOnlyWhenAsked) {
    deviceCalls();
    // The exact list also shows that neither parse nor createChooser was called.
    GameHelperAndroid::share("body", "subject", "", {}, "text/plain", false, "");
    EXPECT_THAT(deviceCalls(), ElementsAre(R"(setAction["ACTION_SEND"])", R"(setType["text/plain"])",
                                           R"(putExtra["EXTRA_SUBJECT","subject"])", R"(putExtra["EXTRA_TEXT","body"])",
                                           "startActivity[]"));
    GameHelperAndroid::share("body", "subject", "content://shot", {}, "image/png", true, "Send");
    EXPECT_THAT(deviceCalls(), AllOf(Contains(R"(parse["content://shot"])"), Contains(R"(createChooser["Send"])")));
}

TEST_F(DeviceTest, TheListenerRouteTellsItsSubscribersTheCountry) {
    DeviceClient client;
    std::vector<std::string> heard;
    const auto listen = [&](DeviceClient&, const GetCountryCodeArgs& args) { heard.push_back(args.countryCode); };
    client.onGetCountryCode.add(listen);
    // add returns a handle, and remove drops just that subscription. The first one uses the same
    // callable and stays, so the country is heard once, not twice.
    client.onGetCountryCode.remove(client.onGetCountryCode.add(listen));
    client.getCountryCode(false);
    runFrames();
    EXPECT_THAT(heard, ElementsAre("US"));
}

using LanguageTest = FoundationTest;

TEST_F(LanguageTest, AKeyedTextKeepsItsWordsAndTakesItsCasing) {
    using enum StateCapText;
    // FirstCap raises the first letter and leaves the rest, so hELLO becomes HELLO; FirstCapOnly
    // also lowers the rest, giving Hello.
    for (const auto& [casing, expected] : {std::pair{None, "hELLO"},
                                           {FirstCap, "HELLO"},
                                           {FirstCapOnly, "Hello"},
                                           {AllCap, "HELLO"},
                                           {AllLow, "hello"}}) {
        ui::Label& label = ui::label(Object::create("Holder"), "hELLO");
        auto& keyed = label.object().add<TranslatedText>();
        keyed.key = "greeting";
        keyed.stateCap = casing;
        runFrames();
        EXPECT_EQ(label.text, expected);

        // A label emptied by other code must stay empty when the language changes.
        label.text = "";
        MultiLanguage::instance().setLang("fr");
        EXPECT_EQ(label.text, "");
        label.object().destroy();
    }
    // The frame lets the last destroyed label leave listText, which must not keep dead entries.
    runFrames();
    EXPECT_THAT(MultiLanguage::instance().listText, IsEmpty());
}

TEST_F(LanguageTest, ConvertsCodes) {
    EXPECT_EQ(CountryCodes::convertToCountryCode("ZH-Hans"), "cn");
    EXPECT_EQ(CountryCodes::convertToCountryCode("US"), "us");
    // A country with several languages gives one fixed answer, such as de for ch. Unknown and
    // empty codes give default.
    for (const auto& [country, language] : {std::pair{"us", "en"},
                                            {"es", "ca"},
                                            {"ch", "de"},
                                            {"in", "gu"},
                                            {"a", "af"},
                                            {"xx", "default"},
                                            {"", "default"}}) {
        EXPECT_EQ(CountryCodes::getLanguageCodeFromCountryCode(country), language) << country;
    }
}

TEST_F(LanguageTest, AnUnknownCountryGetsTheDefaultFlag) {
    const FlagManager& flags = FlagManager::instance();
    // The second argument is the fallback: se has its own flag, default takes the one for us, and
    // with no match for either the sprite is empty.
    const Sprite us = flags.getFlagSprite("us", "");
    ASSERT_TRUE(us);
    EXPECT_NE(flags.getFlagSprite("se", "us"), us);
    EXPECT_EQ(flags.getFlagSprite("default", "us"), us);
    EXPECT_FALSE(flags.getFlagSprite("", "qq"));
}

}  // namespace
}  // namespace funfair
