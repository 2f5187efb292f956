#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in this frame, in virtual pixels. However quick a tap is, its Began and Ended fall in different frames.
struct Touch {
    /// The mouse is finger 0. The interface uses the same ids for its pointers.
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// Where it came down.
    Vec2 origin;
};

/// Where the arrow keys put their finger down, and how far they push it.
struct StickArea {
    Vec2 centre;
    float radius = 0;
};

/// The state of the fingers and keys in this frame. It takes no notice of the interface.
class Input {
public:
    /// The finger that the arrow keys and WASD play.
    static constexpr int kKeyFinger = 9;

    /// In the order they came down. A finger that lifted is listed once more, as Ended.
    static std::span<const Touch> touches();

    /// Whether any finger is down.
    static bool isHeld();
    /// Whether a finger came down in this frame on a screen that had none.
    static bool wasPressed();
    /// Whether the last finger lifted in this frame.
    static bool wasReleased();
    /// Where the oldest finger is; with none, where the pointer last was.
    static Vec2 position();
    /// How far the oldest finger moved in this frame, at 0.1 a pixel.
    static Vec2 mouseAxis();

    /// While off, a finger that comes down beside another is ignored.
    static void setMultiTouch(bool enabled);
    static bool isMultiTouch();

    /// Notches of the wheel in this frame, positive away from the user.
    static float scroll();
    /// The UTF-8 text typed in this frame. Backspace is '\b' and Enter is '\n'.
    static const std::string& typedText();

    /// For the games' debugging aids; always false unless debug keys are on. Names are lower case: "a", "space", "up".
    static bool isKeyHeld(std::string_view key);
    static bool wasKeyPressed(std::string_view key);

    /// Lets the arrow keys work an on-screen stick for as long as `owner` lives. `area` answers none while the stick is
    /// not showing; of several that show, the one offered last is used.
    static void offerStick(const Tracked* owner, std::function<std::optional<StickArea>()> area);

    /// The fingers even while an InputCapture hides them: for the interface's pointer routing.
    static std::span<const Touch> rawTouches();
    /// Whether a finger came down in this frame, on the interface too: for what goes once the user acts.
    static bool wasTouched();
    /// Hides a finger that came down in this frame from `touches` and all that is worked out from it, until it lifts:
    /// the interface keeps a touch that lands on one of its controls, so that nothing behind it answers as well.
    static void withhold(int finger);
};

/// While one exists, Input shows no fingers except through `rawTouches`. Those that were down appear to lift, and stay
/// hidden until they really do.
class InputCapture {
public:
    InputCapture();
    InputCapture(const InputCapture&) = delete;
    InputCapture& operator=(const InputCapture&) = delete;
    ~InputCapture();
};

/// How a host reports what the user does. It takes effect from the next frame, in order. A point far off the screen
/// is brought within a million pixels of it, and one that is not a number is ignored.
namespace input_feed {

void press(int finger, Vec2 position);
/// For a finger that is not down, this only moves the pointer.
void move(int finger, Vec2 position);
void release(int finger);
/// Lifts every finger and key: for when the window loses the focus.
void releaseAll();
void scroll(float notches);
void type(std::string_view text);
void key(std::string_view name, bool down);
void enableDebugKeys();

}  // namespace input_feed
}  // namespace engine
