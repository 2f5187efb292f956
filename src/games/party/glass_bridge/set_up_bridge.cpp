/*
 * Lays out the bridge for a level and plays its flashes and its collapse. On the first frame it
 * stores the number of pairs, spawns both rows, moves the end platform and draws the safe side of
 * each pair. Glasses and GlassesBreak then hold the two panels of a pair at the same index, which
 * the flashes and the collapse in onFrame rely on.
 */
#include "games/party/glass_bridge/set_up_bridge.h"

#include "games/party/glass_bridge/bot_controller.h"
#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/keys.h"
#include "games/party/glass_bridge/ui_controler.h"
#include "shell/shell.h"

namespace funfair::Bridge {
namespace {

constexpr int kFewestPairs = 5;
constexpr int kMostPairs = 9;

}  // namespace

void SpawnGlass::Spawn() {
    const int count = SetUpBridge::glassCount();
    for (int i = 0; i < count; ++i) {
        Object& panel = instantiate(GlassPrefab, RootGlass);
        panel.setLocalPosition(axis::forward * setUpBridge->distance * static_cast<float>(i));
        auto glass = panel.get<Glass>();
        // The id, the place in listGlass and the step along the bridge are all the pair's number,
        // so the two rows can be matched by index.
        glass->id = i;
        listGlass.push_back(glass);
    }
}

int SetUpBridge::glassCount() {
    // A damaged setting must still give a bridge that the timer and the bots can cope with.
    return std::clamp(glassCountKey.get(), kFewestPairs, kMostPairs);
}

void SetUpBridge::setGlassCount(int count) {
    // Stored as given; glassCount brings it into 5 to 9 when it is read.
    glassCountKey.set(count);
}

int SetUpBridge::pairsForLevel(int level) {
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

void SetUpBridge::onCreate() {
    instance.set(*this);
}

void SetUpBridge::onFirstFrame() {
    // Before the rows are spawned, so that they and every later reader agree on the count.
    setGlassCount(pairsForLevel(GameHost::instance->curGameLevel));
    Bridge1->Spawn();
    Bridge2->Spawn();
    const int count = glassCount();
    Glasses.clear();
    GlassesBreak.clear();
    // Along the bridge only: the platform keeps the height of the deck.
    Vec3 end = EndGame->localPosition();
    // With 5 pairs 1.5 apart the last panel stands at z = 6 and the platform at 1.5 * 6 = 9, two
    // steps beyond it.
    end.z = distance * static_cast<float>(count + 1);
    EndGame->setLocalPosition(end);
    for (int i = 0; i < count; ++i) {
        Bridge1->listGlass[i]->Left->setActive(true);
        Bridge2->listGlass[i]->Right->setActive(true);
        if (const Ref<ui::Label> number = Bridge2->listGlass[i]->rowNumber) number->text = std::to_string(i + 1);
    }
    for (int i = 0; i < count; ++i) {
        // An even draw for each pair: 1 makes the right panel safe, 0 the left.
        const bool isRightSafe = Random::below(0, 2) == 1;
        const Ref<Glass> safe = isRightSafe ? Bridge2->listGlass[i] : Bridge1->listGlass[i];
        const Ref<Glass> breaks = isRightSafe ? Bridge1->listGlass[i] : Bridge2->listGlass[i];
        safe->status = GlassStatus::Safe;
        Glasses.push_back(safe);
        GlassesBreak.push_back(breaks);
    }
    GlassBridge::instance->isFlickerAll = false;
}

void SetUpBridge::WayFlicker() {
    // Both runs would advance the same index, so the earlier one has to end first.
    cr.stop();
    cr = run(wayFlicker());
}

Routine SetUpBridge::wayFlicker() {
    for (index = 0; index < std::ssize(Glasses); ++index) {
        Glasses[index]->run(Glasses[index]->OnFlicker(timeFlicker, true));
        // One safe panel starts its flash every 0.2 s, so 5 pairs take about a second before the
        // whole path flashes together.
        co_await seconds(timeFlicker);
    }
    FlickerAll(true);
    UiControler::instance->TimeOn->setActive(true);
    index = 0;
}

void SetUpBridge::FlickerAll(bool autoRs) {
    for (const auto& glass : Glasses) glass->run(glass->OnFlicker(timeSeeAll, autoRs));
}

void SetUpBridge::Flicker() {
    for (const auto& glass : Glasses) glass->Flicker(glass->ColorFlicker);
}

void SetUpBridge::startBreaking() {
    // The countdown calls this on every frame of its collapse; without the flag, a collapse that
    // had finished would start again.
    if (hasBroken_) return;
    hasBroken_ = true;
    isbreaking = true;
}

void SetUpBridge::onFrame() {
    if (!isbreaking) return;
    UiControler::instance->TimeEnd();
    // Every pair has gone: the bots die and the collapse ends. Checking this before the panels are
    // indexed keeps OnGlass in range.
    if (OnGlass >= std::ssize(Glasses)) {
        BotController::instance->BotDie();
        isbreaking = false;
        OnGlass = 0;
        return;
    }
    timeGlass += Time::delta();
    if (timeGlass < timeFlicker) return;
    Glasses[OnGlass]->run(Glasses[OnGlass]->OnVictory(timeFlicker));
    GlassesBreak[OnGlass]->run(GlassesBreak[OnGlass]->OnVictory(timeFlicker));
    // Starting again from zero drops the part of the frame beyond timeFlicker, so at most one pair
    // goes in a frame.
    timeGlass = 0;
    ++OnGlass;
}

}  // namespace funfair::Bridge
