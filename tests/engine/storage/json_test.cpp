/*
 * Holds the text side of storage to its promises. Json is tested on its own for order, range and
 * error messages; records are then sent through Settings as text, using the fields method in which
 * a type lists its members. Two kinds of reading are compared: parseRecord refuses a text with a
 * member it cannot read, while loadRecord keeps the rest, warns and sets the damaged text aside
 * under a key of its own.
 */
#include "engine/storage/base64.h"
#include "engine/storage/record.h"
#include "engine/storage/settings_watch.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Json, KeepsOrderAndValuesThroughText) {
    // 9007199254740993 is 2^53 + 1, which no double can hold, so integers must not pass through
    // one; 1.0 must keep its fraction to stay a float.
    const std::string text = R"({"z":1,"a":[true,null,{},[],-2.5,"é\n\"\u0000"],"m":{"big":9007199254740993,"f":1.0}})";
    EXPECT_EQ(Json::parse(text)->dump(), text);
    // A repeated name keeps its first place and takes its last value.
    EXPECT_EQ(Json::parse(R"({"a":1, "b":2, "a":[3]})")->dump(), R"({"a":[3],"b":2})");
}

TEST(Json, WritesWhatJsonCannotHoldWithoutFailing) {
    EXPECT_EQ(Json::array({"a\xff", NAN, INFINITY, 0.1f}).dump(), "[\"a\uFFFD\",null,null,0.1]");
}

TEST(Json, WhatIsMissingOrDoesNotFitReadsAsTheFallback) {
    const Json json = *Json::parse(R"({"list":[7.9],"text":"5","wide":3000000000,"huge":1e300})");
    EXPECT_EQ(json["list"][0].asInt(), 7);
    EXPECT_TRUE(json["list"][1]["deeper"].isNull());
    // The string "5" is not converted, 3000000000 is above the int limit of 2147483647, and 1e300
    // is beyond float as well as int.
    for (const char* name : {"absent", "text", "wide", "huge"}) EXPECT_EQ(json[name].asInt(-1), -1) << name;
    EXPECT_EQ(json["huge"].asFloat(-1), -1);
}

TEST(Json, BadTextGetsOneShortLineThatSaysWhere) {
    // Columns count from 1: in the second case the comma is the eighth character of its line, and
    // the unclosed string of 1001 characters fails at 1002, just past its end.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1: "},
        {"{\n  \"a\": ,\n}", "line 2, column 8: "},
        {"[1] x", "line 1, column 5: "},
        {"[1e999]", "line 1, column 6: "},
        {"\"\xff\"", "line 1, column 2: "},
        {"\"" + std::string(1000, 'x'), "line 1, column 1002: "},
        {std::string(1'000'000, '['), "nested more than 64 deep"},
    };
    for (const auto& [text, start] : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error));
        EXPECT_THAT(error, StartsWith(start));
        EXPECT_LT(error.size(), 120u);
        EXPECT_THAT(error, testing::Not(HasSubstr("\n")));
    }
}

TEST(Base64, PadsEachLength) {
    // The last three bytes are above 0x7f, negative in a signed char, and split into the values 63
    // and 62, the digits / and +.
    EXPECT_THAT((std::array{toBase64(""), toBase64("a"), toBase64("ab"), toBase64("abc\xff\xef\xfe")}),
                ElementsAre("", "YQ==", "YWI=", "YWJj/+/+"));
}

// Stored as its number, Rare as 1, so reordering the values changes the meaning of saved records.
enum class Rarity { Common, Rare };

struct Skin {
    std::string name;
    Rarity rarity = Rarity::Common;

    void fields(auto& f) {
        f("name", name);
        f("rarity", rarity);
    }
    bool operator==(const Skin&) const = default;
};

struct Profile {
    int level = 1;
    float speed = 0;
    std::vector<bool> seen;
    std::vector<Skin> skins;
    Vec3 at;
    Colour tint;

    // One template serves reading and writing, and the order of these calls is the order in the
    // stored text.
    void fields(auto& f) {
        f("level", level);
        f("speed", speed);
        f("seen", seen);
        f("skins", skins);
        f("at", at);
        f("tint", tint);
    }
    bool operator==(const Profile&) const = default;
};

using RecordTest = WorldTest;

TEST_F(RecordTest, IsStoredCompactlyInFieldOrder) {
    const Profile profile{3, 0.3f, {true, false}, {{"fox", Rarity::Rare}}, {1, 2, 3}, colours::red};
    saveRecord("profile", profile);
    EXPECT_EQ(Settings::getString("profile"),
              R"({"level":3,"speed":0.3,"seen":[true,false],"skins":[{"name":"fox","rarity":1}],)"
              R"("at":{"x":1.0,"y":2.0,"z":3.0},"tint":{"r":1.0,"g":0.0,"b":0.0,"a":1.0}})");
    EXPECT_EQ(loadRecord<Profile>("profile"), profile);
}

TEST_F(RecordTest, IgnoresUnknownMembersAndKeepsTheDefaultsOfMissingOnes) {
    EXPECT_EQ(parseRecord<Profile>(R"({"later":[1],"speed":2,"skins":null})"), Profile{.speed = 2});
}

TEST_F(RecordTest, DamagedTextReadsAsAbsentWithAWarning) {
    EXPECT_FALSE(loadRecord<Profile>("profile"));
    EXPECT_THAT(takeWarnings(), ElementsAre());
    for (const char* text : {R"({"level":3)", "[]", "null", "7"}) {
        Settings::setString("profile", text);
        EXPECT_FALSE(loadRecord<Profile>("profile")) << text;
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("profile"))) << text;
        EXPECT_EQ(Settings::getString("profile.damaged"), text);
        // Frees the name for the next text, which would otherwise be kept under a numbered one.
        Settings::remove("profile.damaged");
    }
}

TEST_F(RecordTest, AMemberThatCannotBeReadTakesItsDefaultAndTheRestAreKept) {
    const Skin fox{"fox", Rarity::Rare};
    // A list keeps the place of an element it cannot read: "zz" becomes false between its
    // neighbours. A nested struct loses just the failing member: y is 0 while x and z stay. A tint
    // that is no object at all falls back whole.
    const struct {
        const char* text;
        Profile read;
    } cases[] = {
        {R"({"level":"3","speed":0.5})", {.speed = 0.5f}},
        {R"({"level":3000000000,"speed":0.5})", {.speed = 0.5f}},
        {R"({"level":3,"speed":1e300})", {.level = 3}},
        {R"({"level":3,"seen":true})", {.level = 3}},
        {R"({"seen":[true,"zz",false]})", {.seen = {true, false, false}}},
        {R"({"level":3,"skins":[{"name":"fox","rarity":1},{"name":4,"rarity":1},{"name":"fox","rarity":"x"}]})",
         {.level = 3, .skins = {fox, {"", Rarity::Rare}, {"fox", Rarity::Common}}}},
        {R"({"level":3,"at":{"x":1,"y":"up","z":3},"tint":"red"})", {.level = 3, .at = {1, 0, 3}}},
    };
    for (const auto& [text, read] : cases) {
        Settings::setString("profile", text);
        EXPECT_EQ(loadRecord<Profile>("profile"), read) << text;
        // One warning per load, even for the last text, where both at.y and tint fail.
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("profile"))) << text;
        // Strict readers still refuse it whole.
        EXPECT_FALSE(parseRecord<Profile>(text)) << text;
    }
}

TEST_F(RecordTest, AWatchedReadOfAnAbsentRecordIsShownEveryMemberItCanHold) {
    const Tracked watcher;
    std::vector<std::string> shown;
    settingsWatch().beforeRead.add(&watcher, [&](std::string_view key, const Settings::Value& fallback) {
        if (key != "profile") return;
        shown.push_back(std::get<std::string>(fallback));
        // What a watcher stores is what the read sees.
        if (shown.size() == 1) Settings::setString(key, R"({"level":"zz","skins":[{"name":"fox","rarity":1}]})");
    });
    const Profile read{.skins = {{"fox", Rarity::Rare}}};
    EXPECT_EQ(loadRecord<Profile>("profile"), read);
    ASSERT_FALSE(shown.empty());
    // The default record has empty lists, yet each is shown with one default element, so a watcher
    // can see the members an element has.
    EXPECT_EQ(shown.front(), R"({"level":1,"speed":0.0,"seen":[false],"skins":[{"name":"","rarity":0}],)"
                             R"("at":{"x":0.0,"y":0.0,"z":0.0},"tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})");
    takeWarnings();
    shown.clear();
    loadRecord<Profile>("profile");
    EXPECT_THAT(shown, ElementsAre("")) << "a stored record is read as it stands";
}

TEST_F(RecordTest, EachDamagedTextIsKeptBesideItOnce) {
    // The third text equals the first, which is already kept, so it takes no new name; all four
    // loads warn all the same.
    for (const char* text : {R"({"level":"a"})", R"({"level":"b"})", R"({"level":"a"})", R"({"level":"c"})"}) {
        Settings::setString("profile", text);
        loadRecord<Profile>("profile");
        saveRecord("profile", Profile{});
    }
    EXPECT_EQ(Settings::getString("profile.damaged"), R"({"level":"a"})");
    EXPECT_EQ(Settings::getString("profile.damaged-2"), R"({"level":"b"})");
    EXPECT_EQ(Settings::getString("profile.damaged-3"), R"({"level":"c"})");
    EXPECT_FALSE(Settings::has("profile.damaged-4"));
    EXPECT_THAT(takeWarnings(), testing::SizeIs(4));
}

}  // namespace
}  // namespace engine
