#include "games/crowd/crowd_runner/tower/castle.h"

#include "games/crowd/crowd_runner/tower/hero.h"
#include "games/crowd/crowd_runner/tower/room_objects.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"

namespace funfair::Treasure {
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
        item.object().setLocalPosition(kLastObject - Vec3(kObjectSpacing * static_cast<float>(count - 1 - i), 0, 0));
        item.initialize(head);
    }
    if (!hasEvent) {
        head.onSelectRoom.add(this, &CastleRoom::HighLight);
        head.onRoomSelected.add(this, &CastleRoom::RoomSelected);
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

bool CastleRoom::IsValid() const {
    if (!isActive || key) return false;
    return std::ranges::any_of(interactObjects, [](const Ref<InteractObject>& item) { return item && item->isActive; });
}

bool CastleRoom::IsEmptyRoom() const {
    const bool heroInside = manager && manager->raida && manager->raida->CheckCurrentRoom(*this);
    return !IsValid() && !heroInside && !key;
}

void CastleRoom::HighLight() {
    if (IsValid()) spriteRenderer->colour = kGreen;
}

void CastleRoom::Hover() {
    if (IsValid()) spriteRenderer->colour = kRed;
}

void CastleRoom::RoomSelected() {
    spriteRenderer->colour = kClear;
}

void CastleRoom::HeroEnterRoom(Raida& raida) {
    if (!IsValid() || queueIndex >= static_cast<int>(interactObjects.size())) return;
    castleTower->CheckRooms();
    meetNext(raida);
}

void CastleRoom::meetNext(Ref<Raida> raida) {
    interactObjects[queueIndex]->Interact(*raida, {this, [this, raida] {
                                                       ++queueIndex;
                                                       if (raida) CheckQueue(*raida);
                                                   }});
}

void CastleRoom::CheckQueue(Raida& raida) {
    if (queueIndex < static_cast<int>(interactObjects.size())) {
        if (interactObjects[queueIndex]->autoGrap) meetNext(raida);
    } else {
        raida.LevelUp();
    }
    castleTower->CheckRooms();
}

void CastleRoom::UnlockRoom(KeyItem& keyItem) {
    key = {};
    Object& flying = keyItem.object();
    tween::move(flying, posLock->position(), 0.5f).onComplete({this, [this, item = Ref<Object>(flying)] {
                                                                   lockObj->setActive(false);
                                                                   if (item) item->setActive(false);
                                                                   fxUnlock->play();
                                                               }});
}

void CastleRoom::OnClearRoom() {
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

void CastleTower::ClearTower() {
    std::erase_if(castleRooms, [](const Ref<CastleRoom>& room) { return !room || room->IsEmptyRoom(); });
    paint(colors[1]);
}

void CastleTower::CheckRooms() {
    const auto valid = std::ranges::count_if(castleRooms, [](const Ref<CastleRoom>& room) { return room->IsValid(); });
    SortDecrease();
    // A room's last objects may be met within one call-back, each of which asks again: the tower falls once.
    if (valid == 0 && !std::exchange(captured, true)) castleLevel->OnCaptureTower();
}

void CastleTower::SortDecrease() {
    bottom->setLocalPosition({0, kBottomY, 0});
    float y = kFirstRoomY;
    for (const Ref<CastleRoom>& room : castleRooms) {
        Object& box = room->object();
        tween::moveLocal(box, {0, y, 0}, kSettleSeconds).ease(Ease::OutBounce).delay(kSettleDelay);
        if (!room->IsEmptyRoom()) {
            y += kRoomHeight;
        } else if (room->isActive) {
            // It folds away, and the hero's side gains a room for it.
            room->isActive = false;
            tween::scaleY(box, 0, kSettleSeconds).ease(Ease::OutBounce);
            tween::moveLocalY(box, box.localPosition().y / 2, kSettleSeconds)
                .ease(Ease::OutBounce)
                .onComplete({room.get(), [gone = room.get()] { gone->OnClearRoom(); }});
            if (CastleTower* side = castleLevel->current()) side->AddNewRoom();
        }
    }
    tween::moveLocal(*rooftop, {0, y - kRoofBelow, 0}, kSettleSeconds).ease(Ease::OutBounce).delay(kSettleDelay);
}

void CastleTower::AddNewRoom() {
    CastleRoom& room = *instantiate(manager->objContainer.roomPrefab, object()).get<CastleRoom>();
    castleRooms.insert(castleRooms.begin(), room);
    SortIncrease();
}

void CastleTower::SortIncrease() {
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
    head.raida->OnStartLevel(healthStart);
    head.raida->MoveToRoom(&heroRoom);
    current_->ClearTower();

    const int count = static_cast<int>(towers.size());
    const float far = midpoint(*towers[count - 1], *towers[std::max(count - 2, 0)]);
    const float home = midpoint(*current_, *target_);
    TreasureAdventure::SwitchGameState(TreasureAdventure::GameState::READY);
    if (count >= 3) {
        run(preview(far, home));
    } else {
        TreasureAdventure::SwitchGameState(TreasureAdventure::GameState::PLAYING);
    }
}

Routine CastleLevel::preview(float far, float home) {
    TowerCamera& camera = *manager->cameraHandle;
    co_await seconds(kPreviewWait);
    const float t = static_cast<float>(towers.size()) * kPreviewSecondsATower;
    camera.MoveToX(far, t);
    co_await seconds(t + 1);
    camera.MoveToX(home, t);
    co_await seconds(t);
    TreasureAdventure::SwitchGameState(TreasureAdventure::GameState::PLAYING);
}

void CastleLevel::CheckObjectRequire(RequireObject& obj) {
    if (requireObject && requireObject.get() == &obj) manager->Victory();
}

void CastleLevel::OnCaptureTower() {
    const int i = indexTower_++;
    if (i + 1 < static_cast<int>(towers.size())) {
        current_ = towers[i];
        current_->ClearTower();
        target_ = towers[i + 1];
        manager->cameraHandle->MoveToX(midpoint(*current_, *target_), kFollowSeconds);
    } else {
        target_->ClearTower();
        manager->Victory();
    }
}

}  // namespace funfair::Treasure
