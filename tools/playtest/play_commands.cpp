/*
 * Carries out the commands that pass time, touch the screen or list what is on it. Arguments are
 * read before the app is touched or stepped, and touches go to the input feed first, for the
 * frames that follow to act on. Commands that wait hand a condition to `stepUntil`; where that is
 * an event or a record, a watch subscribes before the first frame. The commands that play with
 * `Hands` lift their fingers and settle before they answer, while `press` and `move` leave a
 * finger down for later commands.
 */
#include "app/app.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "playtest/arguments.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/pilot.h"

namespace funfair::playtest {
namespace {

/// How long `open` waits for the menu, and `start` for play to begin.
constexpr int kPatienceFrames = 60 * Time::kFramesPerSecond;

/// Notes which of some analytics events is logged first, from now on.
class EventWatch : public Tracked {
public:
    EventWatch(Simulation& simulation, std::vector<std::string> names) {
        // `names` is captured by copy, since the parameter is gone by the time an event fires.
        simulation.onAnalyticsEvent.add(this, [this, names](const std::string& name) {
            if (!seen && std::ranges::count(names, name) > 0) seen = name;
        });
    }

    std::optional<std::string> seen;
};

/// The first end of a level that is added to one game's record, whether or not the game went through the shell's
/// panels to get there.
class RecordWatch : public Tracked {
public:
    RecordWatch(Simulation& simulation, int game) {
        simulation.onGameRecord.add(this, [this, game](int id, const std::string& result) {
            // Ends of other games pass by, and a later end of this one does not replace the first.
            if (!seen && id == game) seen = result;
        });
    }

    std::optional<std::string> seen;
};

const CatalogueEntry& runningGame() {
    const CatalogueEntry* game = app::runningGame();
    if (!game) throw std::logic_error("no game is open");
    return *game;
}

int readFinger(Arguments& arguments) {
    return arguments.integer("a finger", 0, Input::kKeyFinger);
}

}  // namespace

Driver::Answer Driver::boot(Arguments& arguments) {
    arguments.end();
    simulation_.boot();
    return {};
}

Driver::Answer Driver::wait(Arguments& arguments) {
    const int frames = arguments.frames();
    arguments.end();
    for (int i = 0; i < frames; ++i) simulation_.step();
    return {};
}

Driver::Answer Driver::until(Arguments& arguments) {
    const std::string event = arguments.word("EVENT");
    const int frames = arguments.frames();
    arguments.end();
    // Starts empty, so an event that fired during an earlier command does not count.
    const EventWatch watch(simulation_, {event});
    if (!simulation_.stepUntil(frames, [&] { return watch.seen.has_value(); })) {
        throw std::runtime_error(fmt::format("\"{}\" was not logged in time", event));
    }
    return {};
}

Driver::Answer Driver::open(Arguments& arguments) {
    const CatalogueEntry& game = findGame(arguments.word("NAME"));
    arguments.end();
    // The condition is asked before each frame, so a menu that is already up costs none.
    if (!simulation_.stepUntil(kPatienceFrames, app::canOpenGame)) throw std::runtime_error("the menu did not come up");
    app::open(game);
    simulation_.step();
    return {};
}

Driver::Answer Driver::start(Arguments& arguments) {
    arguments.end();
    const auto pilot = pilotOf(runningGame().name).make();
    Hands hands;
    const bool began = simulation_.stepUntil(kPatienceFrames, [&] { return pilot->start(hands); });
    // Comes before the throw, so that a failed start leaves no finger down either. The destructor
    // would lift them too, but only after the settling frames had run.
    hands.letGo();
    settleTouches();
    if (!began) throw std::runtime_error("play did not begin");
    return {};
}

Driver::Answer Driver::pilot(Arguments& arguments) {
    const int frames = arguments.frames();
    arguments.end();
    const CatalogueEntry& game = runningGame();
    const RecordWatch end(simulation_, game.id);
    const auto pilot = pilotOf(game.name).make();
    Hands hands;
    bool began = false;
    // The condition also does the playing: it touches, then answers false so that a frame runs.
    // The end is looked for first, so no touch is made once it has been seen. With 100 frames it
    // can be asked 101 times, the last to notice an end in the final frame.
    simulation_.stepUntil(frames, [&] {
        if (end.seen) return true;
        // Once `start` has answered true it is not asked again, and `play` begins before the same
        // frame.
        began = began || pilot->start(hands);
        if (began) pilot->play(hands);
        return false;
    });
    hands.letGo();
    settleTouches();
    // Read after the settling frames, so an end recorded in those two counts as well. Running out
    // of frames is an answer, not a failed command.
    return {{"result", end.seen.value_or("timeout")}};
}

Driver::Answer Driver::monkey(Arguments& arguments) {
    const int frames = arguments.frames();
    const bool inTheGame = !arguments.isEmpty() && arguments.oneOf({"game"}) == "game";
    arguments.end();
    // Called only for its throw when no game is open.
    if (inTheGame) runningGame();
    {
        // The block destroys the monkey, whose `Hands` then lift its fingers, before the settling
        // frames run. The luck belongs to the driver, so a second command goes on with the stream
        // instead of repeating the first one's gestures.
        Monkey monkey(monkeyLuck_, inTheGame ? Monkey::Reach::InTheGame : Monkey::Reach::Anywhere);
        for (int i = 0; i < frames; ++i) {
            monkey.act();
            simulation_.step();
        }
    }
    settleTouches();
    return {};
}

// Runs no frame, so the answer shows the screen as the last command left it.
Driver::Answer Driver::ui(Arguments& arguments) {
    arguments.end();
    Json texts = Json::array();
    for (const std::string& text : engine::ui::visibleTexts()) texts.push(text);
    Json controls = Json::array();
    for (const engine::ui::Control& control : engine::ui::reachableControls()) {
        controls.push(Json::object({{"name", control.name},
                                    {"label", control.label},
                                    {"x", maths::roundHalfAway(control.point.x)},
                                    {"y", maths::roundHalfAway(control.point.y)}}));
    }
    return {{"texts", texts}, {"controls", controls}};
}

Driver::Answer Driver::tap(Arguments& arguments) {
    const std::string words = arguments.restOfWords("NAME, or X Y,");
    const auto pieces = strings::split(words, " ");
    Vec2 point;
    // Two words of which the first is a number are a point, and anything else is a control's name:
    // "30 40" is a place, "level 3" a name.
    if (pieces.size() == 2 && strings::toFloat(pieces[0])) {
        point = Arguments(words).point();
    } else if (const auto control = engine::ui::reach(words)) {
        point = control->point;
    } else {
        throw std::runtime_error(fmt::format("no finger can reach a control named \"{}\"", words));
    }
    // Long enough to span a physics step, where some games look for a held finger.
    constexpr int kFramesDown = 3;
    // Goes straight to the input feed, so the pause that `Hands` keeps between taps does not
    // apply.
    input_feed::press(0, point);
    for (int i = 0; i < kFramesDown; ++i) simulation_.step();
    input_feed::release(0);
    settleTouches();
    return {};
}

Driver::Answer Driver::press(Arguments& arguments) {
    const int finger = readFinger(arguments);
    const Vec2 point = arguments.point();
    arguments.end();
    input_feed::press(finger, point);
    simulation_.step();
    return {};
}

Driver::Answer Driver::move(Arguments& arguments) {
    const int finger = readFinger(arguments);
    const Vec2 point = arguments.point();
    arguments.end();
    input_feed::move(finger, point);
    simulation_.step();
    return {};
}

Driver::Answer Driver::release(Arguments& arguments) {
    const int finger = readFinger(arguments);
    arguments.end();
    input_feed::release(finger);
    simulation_.step();
    return {};
}

Driver::Answer Driver::type(Arguments& arguments) {
    input_feed::type(arguments.rest());
    simulation_.step();
    return {};
}

Driver::Answer Driver::key(Arguments& arguments) {
    const std::string name = arguments.word("a key");
    arguments.end();
    // A key is seen only by the games' debugging checks, which the driver always lets through.
    input_feed::enableDebugKeys();
    input_feed::key(name, true);
    // One frame has the key down and the next has it up; without this step both changes would fall
    // in the same frame.
    simulation_.step();
    input_feed::key(name, false);
    simulation_.step();
    return {};
}

void Driver::settleTouches() {
    // A finger that has only just come down lifts a frame later than the others.
    simulation_.step();
    simulation_.step();
}

}  // namespace funfair::playtest
