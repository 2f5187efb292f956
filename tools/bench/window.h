#pragma once

#include <string>
#include <vector>

namespace funfair::bench {

/// What the system holds for the real program, in megabytes: the most that was ever resident (VmHWM), and what is
/// resident when it is read.
struct ProgramMemory {
    double peak = 0;
    double resident = 0;
};

/// The real program's memory as a player runs it, either in a window (under a virtual X server when there is no
/// display) or with SDL's offscreen driver, which draws the same pictures with no window.
struct WindowFigures {
    /// Twenty seconds after start, on the menu.
    ProgramMemory menu;
    /// Resident three seconds after the wheel scrolled the menu to its end and back; in a window only.
    double menuAfterScroll = 0;
    /// Each game opened straight from start-up and touched once in the middle, as a newcomer starts it, eight seconds
    /// after its first frame.
    std::vector<std::pair<std::string, ProgramMemory>> levels;
};

WindowFigures measureProgram(bool inWindow);

}  // namespace funfair::bench
