#include "games/stealth/houseescape/narrator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace funfair::houseescape {

void Narrator::showLines(std::vector<Line> lines) {
    object().setActive(true);
    script = std::move(lines);
    lineIndex = 0;
    revealing_ = run(reveal());
}

void Narrator::showLines(const std::vector<std::string>& lines) {
    std::vector<Line> said;
    for (const std::string& text : lines) said.push_back({text, {}});
    showLines(std::move(said));
}

void Narrator::deactivate() {
    revealing_.stop();
    object().setActive(false);
}

bool Narrator::isSpeaking() const {
    return object().isActive() && lineIndex < std::ssize(script) && script[lineIndex].isSaid();
}

void Narrator::fit(const std::string& text) {
    if (!plate) return;
    if (!plateSize_) {
        plateSize_ = plate->size();
        plateAt_ = plate->anchoredPosition();
    }
    plate->setSize(*plateSize_);
    plate->setAnchoredPosition(plateAt_);
    lineLabel->text = text;
    const float needs = lineLabel->preferredSize().y;
    const float room = lineLabel->object().get<ui::Box>()->size().y;
    lineLabel->text.clear();
    grownBy_ = std::max(0.0f, needs - room);
    // Down from the top edge that it hangs from, its top staying where it was.
    plate->setSize(*plateSize_ + Vec2(0, grownBy_));
    plate->setAnchoredPosition(plateAt_ - Vec2(0, grownBy_ / 2));
}

void Narrator::showTyped(const std::string& line) {
    if (typed_.size() >= line.size()) {
        lineLabel->text = typed_;
        return;
    }
    // The rest in the label's own colour, faint: a third of its strength still reads as words to come, not as words.
    constexpr float kRestStrength = 0.3f;
    const Colour& ink = lineLabel->colour;
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    lineLabel->text =
        fmt::format("{}<color=#{:02x}{:02x}{:02x}{:02x}>{}</color>", typed_, channel(ink.r), channel(ink.g),
                    channel(ink.b), channel(ink.a * kRestStrength), std::string_view(line).substr(typed_.size()));
}

Routine Narrator::reveal() {
    // Each line is typed and stays a while; one that stops being timely meanwhile goes at once.
    for (; lineIndex < std::ssize(script); ++lineIndex) {
        const auto isSaid = [this] { return script[lineIndex].isSaid(); };
        if (!isSaid()) continue;
        const std::string& line = script[lineIndex].text;
        fit(line);
        typed_.clear();
        showTyped(line);
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (!isSaid()) break;
            typed_ += line[at];
            // A letter of several bytes is typed whole, in one step.
            const bool isLetterWhole =
                at + 1 == line.size() || (static_cast<unsigned char>(line[at + 1]) & 0xc0) != 0x80;
            if (!isLetterWhole) continue;
            showTyped(line);
            co_await seconds(kLetterSeconds);
        }
        for (float waited = 0; waited < kLinePause && isSaid(); waited += Time::delta()) co_await nextFrame();
        if (!isSaid()) {
            typed_.clear();
            lineLabel->text.clear();
        }
    }
    object().setActive(false);
}

}  // namespace funfair::houseescape
