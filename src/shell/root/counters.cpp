/*
 * Checks every frame whether a registered screen or prize is up and shows the counters to match,
 * so nobody has to hide them again.
 */
#include "shell/root/counters.h"

#include "shell/root/shell_ui.h"

namespace funfair {
namespace {

/// How far they step aside for the home button.
constexpr float kHomeWidth = 150;

}  // namespace

void Counters::showWith(Object& screen) {
    // Null entries are dropped here; until then isUp passes over them.
    std::erase(screens_, nullptr);
    screens_.push_back(screen);
}

void Counters::showGemsWith(Object& prize) {
    std::erase(gemPrizes_, nullptr);
    gemPrizes_.push_back(prize);
}

void Counters::onLateFrame() {
    const auto isUp = [](const Ref<Object>& screen) { return screen && screen->isActiveInTree(); };
    row->object().setActive(std::ranges::any_of(screens_, isUp));
    ShellUi::instance->gemText->object().parent()->setActive(std::ranges::any_of(gemPrizes_, isUp));
    row->setAnchoredPosition({ShellUi::instance->homeButton->object().isActiveInTree() ? kHomeWidth : 0, 0});
}

}  // namespace funfair
