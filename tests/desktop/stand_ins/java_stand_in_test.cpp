/*
 * Checks how a desktop object that takes the place of a Java class is created, called and heard,
 * with a small example class. The fixture provides a constructor under the class name and then
 * creates the object with a listener. A call goes into the journal at once, but what it tells the
 * listener arrives when a frame is run.
 */
#include "desktop/stand_ins/java_stand_in.h"

#include "desktop/stand_ins/activity.h"
#include "platform/java_listener.h"
#include "platform/journal.h"
#include "support/world_fixture.h"

namespace funfair::desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kTill = "example.Till";

class Till : public JavaStandIn {
public:
    explicit Till(JavaObject listener) : JavaStandIn(kTill, "admob", std::move(listener)) {
        on("pay", {this, &Till::pay});
        // Accepted without code of its own: the call is journalled and its result is null.
        accept({"polish"});
    }

private:
    bool pay(const std::string& item, std::int64_t micros) {
        tell("onPaid", item, micros);
        return true;
    }
};

class JavaStandInTest : public WorldTest {
protected:
    JavaStandInTest() {
        installActivity();
        provideJavaConstructor(kTill, [](JavaObject /*activity*/, JavaObject listener) {
            return JavaObject(std::make_shared<Till>(std::move(listener)));
        });
        listener.on("onPaid", [this](const std::string& item, std::int64_t micros) {
            heard.push_back(fmt::format("{} {}", item, micros));
        });
        till = JavaClass(kTill).create(currentActivity(), listener);
    }

    std::vector<std::string> heard;
    JavaObject till;
    JavaListener listener{"example.TillListener"};
};

TEST_F(JavaStandInTest, JournalsEachCallAndAnswersInTheNextFrame) {
    Journal::start();
    // The amount is beyond 32 bits, so a cut to int on the way would show.
    EXPECT_TRUE(till.call<bool>("pay", "hat", std::int64_t{5'000'000'000}));
    till.call("polish", currentActivity(), true, 0.1f);
    // The activity passed to polish is left out of the arguments.
    EXPECT_EQ(Json::array(Journal::take()).dump(),
              R"([{"t":0.0,"kind":"call","target":"admob","name":"pay","args":["hat",5000000000]},)"
              R"({"t":0.0,"kind":"call","target":"admob","name":"polish","args":[true,0.1]}])");
    EXPECT_THAT(heard, ElementsAre());
    runFrames();
    EXPECT_THAT(heard, ElementsAre("hat 5000000000"));

    till.call("pay", "coat", std::int64_t{1});
    // Dropping the object before the frame also drops the answer it owed, so coat is never heard.
    till = {};
    runFrames();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(JavaStandInTest, AMismatchFailsTheCallerAndNamesTheCall) {
    // Types are matched strictly: the int 5 is not widened for pay's long, and null is not taken
    // as false.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { JavaClass("example.Missing"); }, "example.Missing"},
        {[] { JavaClass(kTill).create(); }, "example.Till.<init>: expected 2 arguments"},
        {[] { JavaClass(kTill).getStatic<int>("OPEN"); }, "no field OPEN"},
        {[] { JavaObject().call("pay"); }, "null"},
        {[&] { till.call("steal"); }, "example.Till.steal"},
        {[&] { till.call("pay", "hat", 5); }, "expected a Java long but got int"},
        {[&] { till.call<bool>("polish"); }, "expected a Java boolean but got null"},
        {[&] { listener.call("onRobbed"); }, "example.TillListener.onRobbed"},
    };
    for (const auto& [call, text] : cases) EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(text)));
}

}  // namespace
}  // namespace funfair::desktop
