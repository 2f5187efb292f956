/*
 * Gives the player class a running activity whose resources know no names. The activity is stored
 * in its field before the class is provided, so that whoever looks up the class finds it filled.
 */
#include "desktop/stand_ins/activity.h"

#include "desktop/stand_ins/java_stand_in.h"

namespace funfair::desktop {
namespace {

class Resources : public JavaStandIn {
public:
    Resources() : JavaStandIn("android.content.res.Resources", "device") {
        on("getIdentifier", [](std::string /*name*/, std::string /*type*/, std::string /*package*/) { return kNone; });
    }

private:
    static constexpr int kNone = 0;
};

class Activity : public JavaStandIn {
public:
    Activity() : JavaStandIn("android.app.Activity", "device") {
        on("getResources", [] { return JavaObject(std::make_shared<Resources>()); });
        // The runnable is copied into the closure, which keeps it until later calls it, after this
        // method has returned.
        on("runOnUiThread", [this](JavaObject runnable) { later([runnable] { runnable.call("run"); }); });
        accept({"getWindow", "startActivity"});
    }
};

}  // namespace

void installActivity() {
    const auto player = std::make_shared<JavaStandIn>(kJavaPlayerClass, "device");
    player->setField(kJavaActivityField, JavaObject(std::make_shared<Activity>()));
    JavaClass::provide(player);
}

}  // namespace funfair::desktop
