#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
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
    std::vector<Line> script;
    int lineIndex = 0;

    void showLines(std::vector<Line> lines);
    void showLines(const std::vector<std::string>& lines);
    void deactivate();
    /// Whether the box shows a line that is still worth saying, typing it or holding it: while it does, it is the
    /// game's one voice.
    bool isSpeaking() const;

private:
    Routine reveal();

    RoutineSlot revealing_;
};

}  // namespace funfair::houseescape
