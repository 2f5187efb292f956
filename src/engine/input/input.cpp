/*
 * Turns the reports of a host into a steady picture of fingers and keys for each frame. The
 * input_feed functions only queue reports and gather keyboard input; at the input phase beginFrame
 * applies them to the raw fingers, lets held keys steer a stick, and then derives the visible
 * fingers from the raw ones. Most queries read the visible list, which captures and withhold can
 * thin out, while the raw list stays complete for the interface.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kAxisPerPixel = 0.1f;

struct Report {
    enum class Kind { Press, Move, Release };

    Kind kind;
    int finger;
    Vec2 position;
};

struct Stick {
    Handle owner;
    std::function<std::optional<StickArea>()> area;
};

/// What is not a finger, gathered between two frames.
struct Keyboard {
    float scroll = 0;
    std::string typed;
    std::set<std::string, std::less<>> pressed;
};

// The pointer is good only until the list next gains or loses a finger.
Touch* findFinger(std::vector<Touch>& touches, int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

bool hasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended;
}

class InputState : public Service {
public:
    // Creating the state is what hooks it into the frame loop.
    InputState() { World::current().phase(Phase::Input).add(this, &InputState::beginFrame); }

    std::deque<Report> reports;
    // Both lists keep a lifted finger for one frame as Ended, and beginFrame drops it at the start
    // of the next.
    std::vector<Touch> raw;
    std::vector<Touch> visible;
    Vec2 pointer;
    bool wasHeld = false;
    bool multiTouch = true;
    int captures = 0;

    Keyboard keyboard;
    Keyboard nextKeyboard;
    std::set<std::string, std::less<>> heldKeys;
    bool debugKeys = false;
    std::vector<Stick> sticks;

private:
    void beginFrame() {
        // What was gathered since the last frame becomes current, and gathering starts afresh, so
        // scroll, text and key presses each last one frame.
        keyboard = std::exchange(nextKeyboard, {});
        std::erase_if(raw, hasEnded);
        std::erase_if(visible, hasEnded);
        // Read after the ended fingers go and before new reports come in, so it tells whether a
        // finger was still held at the end of the last frame. wasPressed and wasReleased compare
        // it with the present.
        wasHeld = !visible.empty();
        for (Touch& touch : raw) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        while (!reports.empty() && apply(reports.front())) reports.pop_front();
        // Comes after the host's reports and before updateVisible, so the finger the keys play
        // reaches the games in the same frame.
        steerStick();
        updateVisible();
        if (!raw.empty()) pointer = raw.front().position;
    }

    /// False if the report must wait for the next frame, because its finger came down or lifted in this one.
    bool apply(const Report& report) {
        Touch* touch = findFinger(raw, report.finger);
        if (!touch) {
            if (report.kind == Report::Kind::Move) pointer = report.position;
            if (report.kind == Report::Kind::Press && (multiTouch || raw.empty())) {
                raw.push_back({.finger = report.finger, .position = report.position, .origin = report.position});
            }
            // The report is used up even when it did nothing. A press ignored for want of
            // multi-touch leaves no finger, so its later moves only shift the pointer and its
            // release does nothing.
            return true;
        }
        // A press and release queued together show as Began in one frame and Ended in the next.
        // The waiting report also holds back those behind it, which keeps the order across
        // fingers.
        if (touch->phase == TouchPhase::Began || hasEnded(*touch)) return false;
        if (report.kind == Report::Kind::Release) {
            touch->phase = TouchPhase::Ended;
        } else if (report.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            // Moves within one frame add up: from 10 to 14 to 20 gives a delta of 10.
            touch->delta += report.position - std::exchange(touch->position, report.position);
        }
        return true;
    }

    void steerStick() {
        const auto held = [this](const char* a, const char* b) { return heldKeys.contains(a) || heldKeys.contains(b); };
        // Opposite keys cancel out, which counts as no push and lifts the finger. The held keys
        // are read directly, so steering works without debug keys.
        const Vec2 push(held("right", "d") - held("left", "a"), held("up", "w") - held("down", "s"));
        const Touch* touch = findFinger(raw, Input::kKeyFinger);
        const auto area = push == Vec2(0) ? std::nullopt : showingStick();
        if (area && touch) {
            // The finger lands on the centre in the first frame and is pushed from there in later
            // ones. Normalising gives diagonals the same reach: with radius 100, right and up
            // together move it about 71 each way.
            apply({Report::Kind::Move, Input::kKeyFinger, touch->origin + maths::normalised(push) * area->radius});
        } else if (area) {
            // The press goes through apply like any other, so it is ignored while multi-touch is
            // off and another finger is down. It is tried again each frame the keys are held.
            apply({Report::Kind::Press, Input::kKeyFinger, area->centre});
        } else if (touch && std::exchange(keysWereSteering_, false)) {
            // Only a finger that the keys were steering is lifted, not one the host reported under
            // the same id.
            apply({Report::Kind::Release, Input::kKeyFinger});
        }
        keysWereSteering_ = area.has_value();
    }

    std::optional<StickArea> showingStick() const {
        for (auto stick = sticks.rbegin(); stick != sticks.rend(); ++stick) {
            // The owner is checked first, so the callback of a dead owner is not called.
            if (const auto area = stick->owner.isAlive() ? stick->area() : std::nullopt) return area;
        }
        return std::nullopt;
    }

    void updateVisible() {
        for (const Touch& touch : raw) {
            if (Touch* shown = findFinger(visible, touch.finger)) {
                *shown = touch;
                // A capture makes a shown finger look lifted, and the next frame drops it. Since
                // only a finger that has just begun is added below, it cannot come back when the
                // capture ends.
                if (captures > 0) shown->phase = TouchPhase::Ended;
            } else if (touch.phase == TouchPhase::Began && captures == 0) {
                visible.push_back(touch);
            }
        }
    }

    bool keysWereSteering_ = false;
};

InputState& state() {
    return service<InputState>();
}

}  // namespace

std::span<const Touch> Input::touches() {
    return state().visible;
}

std::span<const Touch> Input::rawTouches() {
    return state().raw;
}

bool Input::wasTouched() {
    return std::ranges::any_of(rawTouches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

void Input::withhold(int finger) {
    // Works only in the frame the finger came down. Once erased it is no longer Began in later
    // frames, so updateVisible does not add it again.
    std::erase_if(state().visible,
                  [finger](const Touch& touch) { return touch.finger == finger && touch.phase == TouchPhase::Began; });
}

bool Input::isHeld() {
    // With no fingers all_of is true, so this is false.
    return !std::ranges::all_of(touches(), hasEnded);
}

bool Input::wasPressed() {
    return isHeld() && !state().wasHeld;
}

bool Input::wasReleased() {
    return !isHeld() && state().wasHeld;
}

Vec2 Input::position() {
    return state().pointer;
}

Vec2 Input::mouseAxis() {
    return touches().empty() ? Vec2(0) : touches().front().delta * kAxisPerPixel;
}

void Input::setMultiTouch(bool enabled) {
    state().multiTouch = enabled;
}

bool Input::isMultiTouch() {
    return state().multiTouch;
}

float Input::scroll() {
    return state().keyboard.scroll;
}

const std::string& Input::typedText() {
    return state().keyboard.typed;
}

bool Input::isKeyHeld(std::string_view key) {
    return state().debugKeys && state().heldKeys.contains(key);
}

bool Input::wasKeyPressed(std::string_view key) {
    return state().debugKeys && state().keyboard.pressed.contains(key);
}

void Input::offerStick(const Tracked* owner, std::function<std::optional<StickArea>()> area) {
    // Clearing out dead owners here keeps the list from growing as sticks come and go.
    std::erase_if(state().sticks, [](const Stick& stick) { return !stick.owner.isAlive(); });
    state().sticks.push_back({owner->handle(), std::move(area)});
}

InputCapture::InputCapture() {
    // Captures may overlap, so they are counted. The visible fingers change at the next
    // beginFrame, not at once.
    ++state().captures;
}

InputCapture::~InputCapture() {
    if (const Ref<InputState> input = World::running<InputState>) --input->captures;
}

namespace input_feed {
namespace {

/// Nothing that a finger does lies this far off the screen, in pixels, and what games work out from it stays finite.
constexpr float kFarthest = 1e6f;

/// A point that is not a number at all is dropped.
void report(Report::Kind kind, int finger, Vec2 position) {
    if (std::isnan(position.x) || std::isnan(position.y)) return;
    state().reports.push_back({kind, finger, glm::clamp(position, Vec2(-kFarthest), Vec2(kFarthest))});
}

}  // namespace

void press(int finger, Vec2 position) {
    report(Report::Kind::Press, finger, position);
}

void move(int finger, Vec2 position) {
    report(Report::Kind::Move, finger, position);
}

void release(int finger) {
    state().reports.push_back({Report::Kind::Release, finger});
}

void releaseAll() {
    state().heldKeys.clear();
    // Cleared before the releases are queued, so that a press still waiting cannot put a finger
    // down afterwards.
    state().reports.clear();
    for (const Touch& touch : state().raw) release(touch.finger);
}

void scroll(float notches) {
    state().nextKeyboard.scroll += notches;
}

void type(std::string_view text) {
    state().nextKeyboard.typed += text;
}

void key(std::string_view name, bool down) {
    if (!down) {
        state().heldKeys.erase(std::string(name));
    } else if (state().heldKeys.emplace(name).second) {
        // Repeated reports of a key already down fail to insert above, so a press counts once. It
        // is noted apart from the held keys, so a key tapped between two frames is still seen as
        // pressed.
        state().nextKeyboard.pressed.emplace(name);
    }
}

void enableDebugKeys() {
    state().debugKeys = true;
}

}  // namespace input_feed
}  // namespace engine
