#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

/// The box that types hint lines, letter by letter.
class Narrator : public Component {
public:
    static constexpr float kLetterSeconds = 0.05f;
    static constexpr float kLinePause = 3;

    /// A line, and when it is still worth saying: a line with a condition is skipped, or cut short, once the
    /// condition no longer holds, so that it never tells the player to do what they have done.
    struct Line {
        std::string text;
        std::function<bool()> isTimely;

        bool isSaid() const { return !isTimely || isTimely(); }
    };

    Ref<ui::Label> lineLabel;
    /// The box round the line, which grows down to hold a line that wraps onto two at its full size: shrunk to one,
    /// a long rule was typed too small to read at a glance.
    Ref<ui::Box> plate;
    std::vector<Line> script;
    int lineIndex = 0;

    void showLines(std::vector<Line> lines);
    void showLines(const std::vector<std::string>& lines);
    void deactivate();
    /// Whether the box shows a line that is still worth saying, typing it or holding it: while it does, it is the
    /// game's one voice.
    bool isSpeaking() const;
    /// How far the box has grown down for the line it says.
    float grownBy() const { return grownBy_; }
    /// The words typed so far: the label holds the whole line from its first letter, the rest of it faint, so that
    /// the box is read whole and where the line ends is seen while it is typed.
    const std::string& typed() const { return typed_; }

private:
    Routine reveal();
    /// Grows the box to hold `text` whole at the line's full size.
    void fit(const std::string& text);
    /// Sets the label to the typed words in full colour and the rest of `line` faint after them, laid out as the
    /// whole line is.
    void showTyped(const std::string& line);

    RoutineSlot revealing_;
    std::optional<Vec2> plateSize_;
    Vec2 plateAt_{0};
    float grownBy_ = 0;
    std::string typed_;
};

}  // namespace funfair::houseescape
