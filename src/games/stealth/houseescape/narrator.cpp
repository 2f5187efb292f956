#include "games/stealth/houseescape/narrator.h"

#include <algorithm>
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

Routine Narrator::reveal() {
    // Each line is typed and stays a while; one that stops being timely meanwhile goes at once.
    for (; lineIndex < std::ssize(script); ++lineIndex) {
        const auto isSaid = [this] { return script[lineIndex].isSaid(); };
        if (!isSaid()) continue;
        fit(script[lineIndex].text);
        lineLabel->text.clear();
        for (const char letter : script[lineIndex].text) {
            if (!isSaid()) break;
            lineLabel->text += letter;
            co_await seconds(kLetterSeconds);
        }
        for (float waited = 0; waited < kLinePause && isSaid(); waited += Time::delta()) co_await nextFrame();
        if (!isSaid()) lineLabel->text.clear();
    }
    object().setActive(false);
}

}  // namespace funfair::houseescape
