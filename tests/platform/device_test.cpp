/*
 * Checks how a JSON text or file becomes the description of the simulated device, and how
 * advertisement outcomes are looked up in it. A description is laid over the one before, member by
 * member, and a faulty one is refused as a whole with a DeviceError. The tests therefore look both
 * at what was set and at what had to stay.
 */
#include "platform/device.h"

#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// A member declared outside the device's own code: it reads "demo" until a description names
// test_key, and accepts text but not a number.
const DeviceMember kTestKey("test_key", "demo");

using DeviceTest = WorldTest;

TEST_F(DeviceTest, SetsTheGivenMembersAndKeepsTheOthers) {
    EXPECT_EQ(kTestKey.text(), "demo");
    Device::describeFromText(R"({"country":"de","screen":[1536,2048],"online":false,"test_key":"real"})");
    // The second text leaves out country, so "de" from the first must survive it; null clears
    // consent, and remote_config keeps its members in the order given, b before a.
    Device::describeFromText(R"({"consent":null,"remote_config":{"b":"1","a":"2"}})");

    const DeviceDescription& device = Device::description();
    EXPECT_EQ(device.country, "de");
    EXPECT_EQ(device.language, "en");
    EXPECT_EQ(device.screenHeight, 2048);
    EXPECT_EQ(device.consent, std::nullopt);
    EXPECT_EQ(device.remoteConfig.dump(), R"({"b":"1","a":"2"})");
    EXPECT_EQ(kTestKey.text(), "real");
    EXPECT_FALSE(Http::isReachable());
}

TEST_F(DeviceTest, ReadsTheFormsOfAMoment) {
    // Midnight UTC on 1 January 2027, in milliseconds. A moment without a zone counts as UTC, and
    // an offset is subtracted: 20:30 at -03:30 is 24:00 UTC, the new year itself.
    constexpr std::int64_t kNewYear = 1'798'761'600'000;
    const std::pair<const char*, std::int64_t> cases[] = {
        {"2027-01-01", 0},
        {"2027-01-01T00:01", 60'000},
        {"2027-01-01T00:00:01.25Z", 1250},
        {"2027-01-01T07:00:00+07:00", 0},
        {"2026-12-31T20:30:00-0330", 0},
    };
    for (const auto& [text, millis] : cases) {
        Device::describe(Json::object({{"now", text}}));
        EXPECT_EQ(Device::description().now, kNewYear + millis) << text;
    }
}

TEST_F(DeviceTest, TheMostSpecificAdSelectorWins) {
    EXPECT_EQ(Device::outcome("admob", AdFormat::Rewarded), AdOutcome::Fill);
    EXPECT_EQ(Device::outcome("admob", AdFormat::Interstitial), AdOutcome::NoFill);

    Device::describeFromText(
        R"({"ads":{"default":"silent","admob":"refuse","native_full":"skip","admob.native_full":"fail_show"}})");
    // Network and format together win over either alone. A network's name is matched whole, so
    // admob_low does not take admob's "refuse" and falls to the default.
    EXPECT_EQ(Device::outcome("admob", AdFormat::NativeFull), AdOutcome::FailShow);
    EXPECT_EQ(Device::outcome("admob", AdFormat::Rewarded), AdOutcome::Refuse);
    EXPECT_EQ(Device::outcome("admob_low", AdFormat::Rewarded), AdOutcome::Silent);

    // A new "ads" member replaces the old one entirely: the "silent" default is gone, so yandex
    // gets NoFill again. Where network and format both match, the format wins.
    Device::describeFromText(R"({"ads":{"admob":"refuse","audio":"skip"}})");
    EXPECT_EQ(Device::outcome("admob", AdFormat::Audio), AdOutcome::Skip);
    EXPECT_EQ(Device::outcome("yandex", AdFormat::Banner), AdOutcome::NoFill);

    Device::describeAds("all");
    EXPECT_EQ(Device::outcome("yandex", AdFormat::Banner), AdOutcome::Fill);
    EXPECT_THROW(Device::describeAds("some"), DeviceError);
}

TEST_F(DeviceTest, BadInputGetsOneLineThatSaysWhereAndChangesNothing) {
    const TemporaryFolder folder;
    const std::string path = folder / "phone.json";
    const auto expectRefusal = [&](const char* where) {
        // The message has to name the file and the faulty place without a line break, even when
        // the key itself holds one, as "col\nour" does.
        EXPECT_THAT([&] { Device::describeFromFile(path); },
                    ThrowsMessage<DeviceError>(AllOf(HasSubstr(path), HasSubstr(where), Not(HasSubstr("\n")))));
    };
    expectRefusal("no such file");

    const std::pair<const char*, const char*> cases[] = {
        {"\n oops", "line 2"},
        {R"("col\nour":1)", R"("col\nour")"},
        {R"("memory_mb":"8")", "memory_mb"},
        {R"("screen":[1080])", "screen"},
        {R"("screen":[1080,0])", "screen"},
        {R"("ad_seconds":-1)", "ad_seconds"},
        {R"("remote_config":{"gap":5})", "gap"},
        {R"("ads":{"admob.bannner":"fill"})", "admob.bannner"},
        {R"("ads":{"admob":"full"})", "full"},
        {R"("now":"2026-02-30T12:00:00Z")", "now"},
        {R"("now":"2026-02-03 noon")", "now"},
        {R"("test_key":5)", "test_key"},
    };
    for (const auto& [member, where] : cases) {
        // Each faulty member follows a sound country, so a reader that applied members as it went
        // would leave "fr" behind instead of "us".
        files::write(path, fmt::format(R"({{"country":"fr",{}}})", member));
        expectRefusal(where);
    }
    EXPECT_EQ(Device::description().country, "us");
}

}  // namespace
}  // namespace funfair
