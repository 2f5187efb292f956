/*
 * Builds the level's bridge, shows its safe path and runs its collapse. The first frame stores the
 * number of pairs, has both rows spawn that many panels and draws the safe side of each pair.
 * safePanels and breakingPanels stay aligned, so one index names both panels of a pair. The
 * flashes and the collapse walk these lists, and the collapse finishes by ending the bots' run.
 */
#include "games/party/glass_bridge/bridge.h"

#include "games/party/glass_bridge/bots.h"
#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/keys.h"
#include "games/party/glass_bridge/screens.h"
#include "shell/shell.h"

namespace funfair::glass_bridge {
namespace {

constexpr int kFewestPairs = 5;
constexpr int kMostPairs = 9;

}  // namespace

void PanelRow::spawn() {
    const int count = Bridge::pairCount();
    for (int i = 0; i < count; ++i) {
        Object& panel = instantiate(panelTemplate, holder);
        // With a distance of 1.5, panel 0 is at the holder's origin and panel 2 at z 3.
        panel.setLocalPosition(axis::forward * bridge->distance * static_cast<float>(i));
        auto glass = panel.get<Panel>();
        glass->id = i;
        panels.push_back(glass);
    }
}

int Bridge::pairCount() {
    // A damaged setting must still give a bridge that the timer and the bots can cope with.
    return std::clamp(pairCountKey.get(), kFewestPairs, kMostPairs);
}

// Stores the number as given; the limits apply on reading, where 0 becomes 5 and 40 becomes 9.
void Bridge::setPairCount(int count) {
    pairCountKey.set(count);
}

int Bridge::pairsForLevel(int level) {
    switch (level) {
        case 1: return 5;
        case 2: return 6;
        case 3: return 7;
        case 4:
        case 5: return Random::inclusive(5, 7);
        case 6: return Random::inclusive(5, 8);
        default: return Random::inclusive(kFewestPairs, kMostPairs);
    }
}

void Bridge::onCreate() {
    instance.set(*this);
}

void Bridge::onFirstFrame() {
    // Before the rows are spawned, so that they and every later reader agree on the count.
    setPairCount(pairsForLevel(GameHost::instance->curGameLevel));
    leftRow->spawn();
    rightRow->spawn();
    const int count = pairCount();
    safePanels.clear();
    breakingPanels.clear();
    // Along the bridge only: the platform keeps the height of the deck.
    Vec3 end = endPlatform->localPosition();
    // With five pairs 1.5 apart, the last panel is at 6 and the platform at 9, each measured in
    // its own parent's space.
    end.z = distance * static_cast<float>(count + 1);
    endPlatform->setLocalPosition(end);
    for (int i = 0; i < count; ++i) {
        leftRow->panels[i]->leftEdge->setActive(true);
        rightRow->panels[i]->rightEdge->setActive(true);
        if (const Ref<ui::Label> number = rightRow->panels[i]->rowNumber) number->text = std::to_string(i + 1);
    }
    for (int i = 0; i < count; ++i) {
        const bool isRightSafe = Random::below(0, 2) == 1;
        const Ref<Panel> safe = isRightSafe ? rightRow->panels[i] : leftRow->panels[i];
        const Ref<Panel> breaks = isRightSafe ? leftRow->panels[i] : rightRow->panels[i];
        safe->status = PanelStatus::Safe;
        safePanels.push_back(safe);
        breakingPanels.push_back(breaks);
    }
    GameManager::instance->isFlickerAll = false;
}

void Bridge::flashPath() {
    cr.stop();
    cr = run(flashingPath());
}

Routine Bridge::flashingPath() {
    for (index = 0; index < std::ssize(safePanels); ++index) {
        // The panel runs its own flash, so stopping cr ends the walk along the path but not a
        // flash already begun.
        safePanels[index]->run(safePanels[index]->flashFor(flashSeconds, true));
        co_await seconds(flashSeconds);
    }
    flashWholePath(true);
    Screens::instance->timeShown->setActive(true);
    index = 0;
}

void Bridge::flashWholePath(bool resets) {
    for (const auto& glass : safePanels) glass->run(glass->flashFor(wholePathSeconds, resets));
}

void Bridge::flicker() {
    for (const auto& glass : safePanels) glass->flicker(glass->flashColour);
}

void Bridge::startBreaking() {
    // isBreaking turns false again after the collapse, so it takes this second flag to keep a
    // later call out.
    if (hasBroken_) return;
    hasBroken_ = true;
    isBreaking = true;
}

void Bridge::onFrame() {
    if (!isBreaking) return;
    Screens::instance->timeEnd();
    // Checked before the timer, so the bots are ended on the frame after the last pair had its
    // turn.
    if (panelsDone >= std::ssize(safePanels)) {
        Bots::instance->endAll();
        isBreaking = false;
        panelsDone = 0;
        return;
    }
    timeGlass += Time::delta();
    if (timeGlass < flashSeconds) return;
    safePanels[panelsDone]->run(safePanels[panelsDone]->onVictory(flashSeconds));
    breakingPanels[panelsDone]->run(breakingPanels[panelsDone]->onVictory(flashSeconds));
    // The excess is dropped, not carried over, so turns are at least flashSeconds apart: five
    // pairs at 0.2 take a second or more.
    timeGlass = 0;
    ++panelsDone;
}

}  // namespace funfair::glass_bridge
