/*
 * Builds a row of towers out of stacked rooms and plays out their capture. The level puts the
 * hero's own tower in front, lays out the row, and previews it with the camera when it has three
 * towers or more. A room that the hero enters has its objects met one after another through
 * call-backs, and asks its tower to settle along the way. Once nothing in the tower is left to
 * play, the level moves its current and target towers one step along the row, or wins.
 */
#include "games/crowd/crowd_runner/tower/castle.h"

#include "games/crowd/crowd_runner/tower/hero.h"
#include "games/crowd/crowd_runner/tower/room_objects.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"

namespace funfair::crowd_runner::tower {
namespace {

constexpr float kTowerSpacing = 2.4f;
constexpr float kFirstTowerX = -1.2f;
constexpr float kBottomY = 0.35f;
constexpr float kFirstRoomY = 1.1f;
constexpr float kRoomHeight = 0.95f;
constexpr float kRoofBelow = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettleDelay = 0.3f;
/// The last object of a room stands here, and each one before it this much further left.
constexpr Vec3 kLastObject{0.425f, -0.35f, -1};
constexpr float kObjectSpacing = 0.3f;
constexpr float kPreviewWait = 1;
constexpr float kPreviewSecondsATower = 0.5f;
constexpr float kFollowSeconds = 0.5f;

const Colour kGreen{0, 1, 0, 1};
const Colour kRed{1, 0, 0, 1};
const Colour kClear{1, 1, 1, 0};

// Also called with the room count, to place the roof: three rooms give 1.1 + 3 * 0.95 = 3.95, and
// the roof stands kRoofBelow lower, at 3.75.
float roomY(int index) {
    return kFirstRoomY + kRoomHeight * static_cast<float>(index);
}

}  // namespace

void CastleRoom::initialize(TreasureAdventure& head, CastleTower& tower) {
    manager = head;
    castleTower = tower;
    queueIndex = 0;
    const int count = static_cast<int>(interactObjects.size());
    for (int i = count - 1; i >= 0; --i) {
        InteractObject& item = *interactObjects[i];
        // Of three objects, the last stands at x 0.425, the one before it at 0.125 and the first
        // at -0.175.
        item.object().setLocalPosition(kLastObject - Vec3(kObjectSpacing * static_cast<float>(count - 1 - i), 0, 0));
        item.initialize(head);
    }
    // Keeps a second initialisation from subscribing the room twice.
    if (!hasEvent) {
        head.onSelectRoom.add(this, &CastleRoom::highLight);
        head.onRoomSelected.add(this, &CastleRoom::roomSelected);
        hasEvent = true;
    }
    if (key) key->roomOwner = *this;
    isActive = true;
}

void CastleRoom::onDisable() {
    if (!std::exchange(hasEvent, false) || !manager) return;
    manager->onSelectRoom.remove(this);
    manager->onRoomSelected.remove(this);
}

bool CastleRoom::isValid() const {
    if (!isActive || key) return false;
    return std::ranges::any_of(interactObjects, [](const Ref<InteractObject>& item) { return item && item->isActive; });
}

bool CastleRoom::isEmptyRoom() const {
    const bool heroInside = manager && manager->raida && manager->raida->checkCurrentRoom(*this);
    return !isValid() && !heroInside && !key;
}

void CastleRoom::highLight() {
    if (isValid()) spriteRenderer->colour = kGreen;
}

void CastleRoom::hover() {
    if (isValid()) spriteRenderer->colour = kRed;
}

// Unlike highLight and hover, it does not ask isValid: a room that stopped being valid while lit
// must lose its colour too.
void CastleRoom::roomSelected() {
    spriteRenderer->colour = kClear;
}

// The queue check guards the index that meetNext uses, since isValid looks at the objects' active
// flags and not at queueIndex. A later entry resumes where the queue stopped.
void CastleRoom::heroEnterRoom(Hero& raida) {
    if (!isValid() || queueIndex >= static_cast<int>(interactObjects.size())) return;
    castleTower->checkRooms();
    meetNext(raida);
}

void CastleRoom::meetNext(Ref<Hero> raida) {
    // The queue moves on only when the object calls back, and the hero is tested again because he
    // may be gone by then.
    interactObjects[queueIndex]->interact(*raida, {this, [this, raida] {
                                                       ++queueIndex;
                                                       if (raida) checkQueue(*raida);
                                                   }});
}

// An object with autoGrap is met at once; any other waits for the next heroEnterRoom. The hero
// levels up only when the queue has run out.
void CastleRoom::checkQueue(Hero& raida) {
    if (queueIndex < static_cast<int>(interactObjects.size())) {
        if (interactObjects[queueIndex]->autoGrap) meetNext(raida);
    } else {
        raida.levelUp();
    }
    castleTower->checkRooms();
}

void CastleRoom::unlockRoom(KeyItem& keyItem) {
    // Clearing the key first lets the room count as valid while the key is still flying; the lock
    // disappears only when it lands.
    key = {};
    Object& flying = keyItem.object();
    tween::move(flying, positionLock->position(), 0.5f).onComplete({this, [this, item = Ref<Object>(flying)] {
                                                                        lockObject->setActive(false);
                                                                        if (item) item->setActive(false);
                                                                        fxUnlock->play();
                                                                    }});
}

void CastleRoom::onClearRoom() {
    isActive = false;
    object().setActive(false);
}

void CastleTower::initialize(TreasureAdventure& head, CastleLevel& level) {
    manager = head;
    castleLevel = level;
    bottom->setLocalPosition({0, kBottomY, 0});
    for (int k = 0; k < static_cast<int>(castleRooms.size()); ++k) {
        castleRooms[k]->initialize(head, *this);
        castleRooms[k]->object().setLocalPosition({0, roomY(k), 0});
    }
    rooftop->setLocalPosition({0, roomY(static_cast<int>(castleRooms.size())) - kRoofBelow, 0});
    paint(colors[0]);
}

void CastleTower::paint(Colour colour) {
    for (const auto& renderer : objs) renderer->tint = colour;
}

void CastleTower::clearTower() {
    std::erase_if(castleRooms, [](const Ref<CastleRoom>& room) { return !room || room->isEmptyRoom(); });
    paint(colors[1]);
}

// Settling comes before the level is told, so that rooms folding in this last pass are credited to
// the tower that is still current; onCaptureTower may change which one that is.
void CastleTower::checkRooms() {
    const auto valid = std::ranges::count_if(castleRooms, [](const Ref<CastleRoom>& room) { return room->isValid(); });
    sortDecrease();
    // A room's last objects may be met within one call-back, each of which asks again: the tower falls once.
    if (valid == 0 && !std::exchange(captured, true)) castleLevel->onCaptureTower();
}

void CastleTower::sortDecrease() {
    bottom->setLocalPosition({0, kBottomY, 0});
    float y = kFirstRoomY;
    for (const Ref<CastleRoom>& room : castleRooms) {
        Object& box = room->object();
        tween::moveLocal(box, {0, y, 0}, kSettleSeconds).ease(Ease::OutBounce).delay(kSettleDelay);
        // An empty room takes no height, so the one above drops into its place: with the middle of
        // three rooms empty, y runs 1.1, 2.05, 2.05, and the roof goes to 2.8.
        if (!room->isEmptyRoom()) {
            y += kRoomHeight;
        } else if (room->isActive) {
            // It folds away, and the hero's side gains a room for it.
            room->isActive = false;
            // With isActive already false, settling again while it shrinks neither folds the room
            // twice nor adds a second room to the hero's side.
            tween::scaleY(box, 0, kSettleSeconds).ease(Ease::OutBounce);
            tween::moveLocalY(box, box.localPosition().y / 2, kSettleSeconds)
                .ease(Ease::OutBounce)
                .onComplete({room.get(), [gone = room.get()] { gone->onClearRoom(); }});
            if (CastleTower* side = castleLevel->current()) side->addNewRoom();
        }
    }
    tween::moveLocal(*rooftop, {0, y - kRoofBelow, 0}, kSettleSeconds).ease(Ease::OutBounce).delay(kSettleDelay);
}

void CastleTower::addNewRoom() {
    CastleRoom& room = *instantiate(manager->objContainer.roomPrefab, object()).get<CastleRoom>();
    // It must go in at the front: sortIncrease takes room 0 for the new one, grows it from no
    // height, and slides the others up.
    castleRooms.insert(castleRooms.begin(), room);
    sortIncrease();
}

void CastleTower::sortIncrease() {
    bottom->setLocalPosition({0, kBottomY, 0});
    for (int k = 0; k < static_cast<int>(castleRooms.size()); ++k) {
        Object& box = castleRooms[k]->object();
        if (k == 0) {
            box.setLocalScale({1, 0, 1});
            tween::scaleY(box, 1, kSettleSeconds).ease(Ease::OutQuint);
            box.setLocalPosition({0, kFirstRoomY, 0});
        } else {
            tween::moveLocal(box, {0, roomY(k), 0}, kSettleSeconds).ease(Ease::OutQuint);
        }
    }
    tween::moveLocal(*rooftop, {0, roomY(static_cast<int>(castleRooms.size())) - kRoofBelow, 0}, kSettleSeconds)
        .ease(Ease::OutQuint);
}

float CastleLevel::midpoint(const CastleTower& a, const CastleTower& b) const {
    return (a.object().position().x + b.object().position().x) / 2;
}

void CastleLevel::initialize(TreasureAdventure& head) {
    manager = head;
    CastleTower& own = *instantiate(head.objContainer.castleTower, object()).get<CastleTower>();
    CastleRoom& heroRoom = *instantiate(head.objContainer.roomPrefab, own.object()).get<CastleRoom>();
    own.castleRooms = {heroRoom};
    towers.insert(towers.begin(), own);
    indexTower_ = 1;
    for (int i = 0; i < static_cast<int>(towers.size()); ++i) {
        towers[i]->object().setLocalPosition({kFirstTowerX + kTowerSpacing * static_cast<float>(i), 0, 0});
        towers[i]->initialize(head, *this);
    }
    current_ = own;
    target_ = towers.size() > 1 ? towers[1] : towers[0];
    head.raida->onStartLevel(healthStart);
    // A room with nothing to meet survives clearTower only while the hero is inside, so he moves
    // in first.
    head.raida->moveToRoom(&heroRoom);
    current_->clearTower();

    const int count = static_cast<int>(towers.size());
    const float far = midpoint(*towers[count - 1], *towers[std::max(count - 2, 0)]);
    const float home = midpoint(*current_, *target_);
    TreasureAdventure::switchGameState(TreasureAdventure::GameState::Ready);
    if (count >= 3) {
        run(preview(far, home));
    } else {
        TreasureAdventure::switchGameState(TreasureAdventure::GameState::Playing);
    }
}

Routine CastleLevel::preview(float far, float home) {
    TowerCamera& camera = *manager->cameraHandle;
    co_await seconds(kPreviewWait);
    // Three towers give 1.5 seconds for each camera move, so play starts after 1 + 2.5 + 1.5 = 5
    // seconds.
    const float t = static_cast<float>(towers.size()) * kPreviewSecondsATower;
    camera.moveToX(far, t);
    co_await seconds(t + 1);
    camera.moveToX(home, t);
    co_await seconds(t);
    TreasureAdventure::switchGameState(TreasureAdventure::GameState::Playing);
}

void CastleLevel::checkObjectRequire(RequireObject& obj) {
    if (requireObject && requireObject.get() == &obj) manager->winLevel();
}

void CastleLevel::onCaptureTower() {
    // The index of the tower that fell. With three towers, the first capture has i = 1 and makes
    // tower 1 current and tower 2 the target; the second has i = 2, finds no tower after it, and
    // wins.
    const int i = indexTower_++;
    if (i + 1 < static_cast<int>(towers.size())) {
        current_ = towers[i];
        current_->clearTower();
        target_ = towers[i + 1];
        manager->cameraHandle->moveToX(midpoint(*current_, *target_), kFollowSeconds);
    } else {
        target_->clearTower();
        manager->winLevel();
    }
}

}  // namespace funfair::crowd_runner::tower
