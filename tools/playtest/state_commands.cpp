/*
 * Driver commands that read or change the running app's state, from the device and the settings to
 * levels, pausing, object messages, pictures and counters. Each handler takes its words from the
 * arguments in order and gives back named JSON values, or an empty answer when it only changes
 * something. Where the argument list is fixed, end() comes after the last word and before the
 * action. Commands that finish with free text read it with rest() instead.
 */
#include <limits>

#include "app/catalogue.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "platform/device.h"
#include "playtest/arguments.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"

namespace funfair::playtest {

Driver::Answer Driver::device(Arguments& arguments) {
    // A copy, because the description is about to change and the old clock and offset are needed
    // for the comparison.
    const DeviceDescription before = Device::description();
    Device::describeFromText(arguments.rest());
    const DeviceDescription& after = Device::description();
    // Changing the date of a running app is the user setting the device's clock.
    if (after.now != before.now || after.utcOffsetMinutes != before.utcOffsetMinutes) {
        // When only the offset differs, the clock keeps its present time: going from 0 to 120
        // minutes passes unixMillis() along with 120.
        Time::simulateWallClock(after.now != before.now ? after.now : Time::unixMillis(), after.utcOffsetMinutes);
    }
    return {};
}

Driver::Answer Driver::set(Arguments& arguments) {
    using Limits = std::numeric_limits<int>;
    const std::string key = arguments.word("KEY");
    const std::string kind = arguments.oneOf({"int", "float", "text"});
    if (kind == "text") {
        Settings::setString(key, arguments.rest());
    } else if (kind == "int") {
        const int value = arguments.integer("VALUE", Limits::min(), Limits::max());
        arguments.end();
        Settings::setInt(key, value);
    } else {
        const float value = arguments.number("VALUE");
        arguments.end();
        Settings::setFloat(key, value);
    }
    return {};
}

Driver::Answer Driver::get(Arguments& arguments) {
    const auto value = Settings::find(arguments.restOfWords("KEY"));
    // A missing key is answered with a default Json value, not an error. A stored one keeps its
    // own type, as visit builds the Json from whichever alternative is held.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Driver::Answer Driver::games(Arguments& arguments) {
    arguments.end();
    Json list = Json::array();
    for (const CatalogueEntry& game : catalogue()) {
        list.push(Json::object({{"name", game.name},
                                {"id", game.id},
                                {"in_menu", game.isInMenu()},
                                {"levels", pilotOf(game.name).levels}}));
    }
    return {{"games", list}};
}

Driver::Answer Driver::level(Arguments& arguments) {
    const PilotEntry& entry = pilotOf(findGame(arguments.word("NAME")).name);
    // Games go on beyond their authored levels, so any level may be asked for.
    constexpr int kHighest = 1'000'000;
    const int number = arguments.integer("N", 1, kHighest);
    arguments.end();
    entry.storeLevel(number);
    return {};
}

Driver::Answer Driver::pause(Arguments& arguments) {
    arguments.end();
    World::current().setPaused(true);
    return {};
}

Driver::Answer Driver::resume(Arguments& arguments) {
    arguments.end();
    World::current().setPaused(false);
    return {};
}

Driver::Answer Driver::message(Arguments& arguments) {
    const std::string object = arguments.word("OBJECT");
    const std::string method = arguments.word("METHOD");
    if (!scenes::sendMessage(object, method, arguments.rest())) {
        throw std::invalid_argument(fmt::format("there is no active object \"{}\"", object));
    }
    return {};
}

Driver::Answer Driver::journal(Arguments& arguments) {
    arguments.end();
    return {{"entries", Json::array(simulation_.takeJournal())}};
}

Driver::Answer Driver::shot(Arguments& arguments) {
    const std::string file = arguments.word("FILE");
    // The quality word is optional, so isEmpty() is asked before oneOf() reads: "a.png" alone
    // gives High, "a.png low" gives Low.
    const bool low = !arguments.isEmpty() && arguments.oneOf({"high", "low"}) == "low";
    arguments.end();
    // Half the screen each way, so a 1080 by 1920 screen gives a 540 by 960 picture.
    const Shot shot = takeShot(Screen::width() / 2, Screen::height() / 2, low ? Tier::Low : Tier::High);
    files::write(file, shot.image.encodePng());
    return {{"draw_calls", shot.stats.drawCalls}, {"triangles", shot.stats.triangles}};
}

Driver::Answer Driver::stats(Arguments& arguments) {
    arguments.end();
    // Keeps four decimals: 16.66667 becomes 166666.7, then 166667, then 16.6667.
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4; };
    // Taken once, so that the mean and the 99th percentile describe the same frames.
    const FrameTimes times = simulation_.takeFrameTimes();
    return {
        {"objects", World::current().objectCount()}, {"tweens", tween::count()},
        {"routines", World::current().taskCount()},  {"bodies", physics::bodyCount()},
        {"sounds", audio::playingCount()},           {"rss_mb", rounded(residentMegabytes())},
        {"frame_ms_mean", rounded(times.mean)},      {"frame_ms_p99", rounded(times.percentile99)},
    };
}

}  // namespace funfair::playtest
