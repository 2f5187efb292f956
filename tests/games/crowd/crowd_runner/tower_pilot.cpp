/*
 * Plays the tower a frame at a time. With the finger up and the hero idle, act reads the board
 * into plain numbers, searches the orders of rooms and picks a goal; later frames move the finger
 * there, hold it, lift it and wait. The search works on copies of State while rooms_ stays fixed,
 * and its remembered results hold for one reading of the board, since room numbers are given anew
 * each time.
 */
#include "tower_pilot.h"

namespace funfair::crowd_runner::tower {
namespace {

/// After a drop, the pilot waits for the room's objects to be met and the towers to settle.
constexpr int kSettleFrames = 80;
// Splits a drag into steps: a way of 100 pixels takes moves of 45, 45 and 10.
constexpr float kMostPixelsAFrame = 45;
/// The middle of a room's collider, and of the hero's.
const Vec3 kRoomMiddle{0, 0.1f, -0.4f};
const Vec3 kHeroMiddle{0, 0.38f, 0};

}  // namespace

Vec2 TowerPilot::screenPoint(Vec3 world) {
    const Ref<TowerCamera> camera = scenes::find<TowerCamera>();
    return Vec2(camera->mainCamera->worldToScreen(world));
}

void TowerPilot::read(const CastleLevel& level) {
    rooms_.clear();
    now_ = {.health = scenes::find<Hero>()->healthPoint(), .next = {}, .locked = 0, .target = level.indexTower()};
    towers_ = static_cast<int>(level.towers.size());
    // Rooms are numbered before any object is read, because a key may open a room that comes later
    // in the list.
    std::map<const CastleRoom*, int> index;
    for (int t = level.indexTower(); t < towers_; ++t) {
        for (const auto& room : level.towers[t]->castleRooms) {
            index[room.get()] = static_cast<int>(rooms_.size());
            rooms_.push_back({.tower = t, .items = {}, .castle = room});
        }
    }
    for (Room& room : rooms_) {
        const CastleRoom& castle = *room.castle;
        for (const auto& object : castle.interactObjects) {
            Item item{.kind = Item::Guard, .chained = object->autoGrap};
            if (const auto* guard = dynamic_cast<const TowerGuardian*>(object.get())) {
                item = {Item::Guard, guard->healthPoint, object->autoGrap};
            } else if (const auto* buff = dynamic_cast<const BuffItem*>(object.get())) {
                item = {buff->buffType == BuffItem::BuffType::Add ? Item::Add : Item::Mul, buff->value,
                        object->autoGrap};
            } else if (const auto* trap = dynamic_cast<const DebuffItem*>(object.get())) {
                item = {trap->type == DebuffItem::DebuffType::Sub ? Item::Sub : Item::Div, trap->value,
                        object->autoGrap};
            } else if (const auto* key = dynamic_cast<const KeyItem*>(object.get())) {
                const auto found = index.find(key->roomOwner.get());
                item = {Item::Key, 0, object->autoGrap, found == index.end() ? -1 : found->second};
            } else {
                item = {Item::Chest, 0, object->autoGrap};
            }
            room.items.push_back(item);
        }
        // An active room goes on from the object it has reached. An inactive one is set to its
        // full count, so isOpen takes it as finished.
        now_.next.push_back(castle.isActive ? castle.queueIndex : static_cast<int>(room.items.size()));
        // The bit's number is the room's place in the list, so room 3 sets the value 8. The 64
        // bits hold places 0 to 63.
        if (castle.key) now_.locked |= std::uint64_t{1} << (&room - rooms_.data());
    }
}

bool TowerPilot::isOpen(const State& state, int room) const {
    return rooms_[room].tower == state.target && (state.locked >> room & 1) == 0 &&
           state.next[room] < static_cast<int>(rooms_[room].items.size());
}

// The first object is met whether chained or not, and the ones after it only while they are
// chained. With a guard, a chained buff and another guard, one drop meets two objects and leaves
// next at 2. The room must be open.
TowerPilot::Outcome TowerPilot::enter(State& state, int room) const {
    const std::vector<Item>& items = rooms_[room].items;
    int& next = state.next[room];
    bool first = true;
    while (next < static_cast<int>(items.size()) && (first || items[next].chained)) {
        first = false;
        const Item& item = items[next++];
        int& health = state.health;
        switch (item.kind) {
            // A guard must be strictly smaller: health 5 against 3 gives 8, but 5 against 5 gives
            // 0.
            case Item::Guard: health = health > item.value ? health + item.value : 0; break;
            case Item::Add: health += item.value; break;
            case Item::Mul: health *= item.value; break;
            case Item::Sub: health = std::max(0, health - item.value); break;
            case Item::Div: health = DebuffItem::remaining(DebuffItem::DebuffType::Divide, item.value, health); break;
            case Item::Key:
                if (item.opens >= 0) state.locked &= ~(std::uint64_t{1} << item.opens);
                break;
            case Item::Chest: return Outcome::Won;
        }
        // Checked after each object, so a chained buff further on cannot bring a dead hero back.
        if (health <= 0) return Outcome::Dead;
    }
    return Outcome::Goes;
}

// Moves the target past towers with no open room left. A locked room does not count as open, and
// passing the last tower leaves target equal to towers_, which wins takes as victory.
void TowerPilot::capture(State& state) const {
    while (state.target < towers_) {
        for (int room = 0; room < static_cast<int>(rooms_.size()); ++room) {
            if (isOpen(state, room)) return;
        }
        ++state.target;
    }
}

// Tries the open rooms depth first and remembers the answer for each state, as different orders
// often meet in the same one. It ends because entering an open room always moves that room's next
// forward.
bool TowerPilot::wins(const State& state) {
    if (state.target >= towers_) return true;
    if (const auto found = known_.find(state); found != known_.end()) return found->second;
    bool won = false;
    for (int room = 0; room < static_cast<int>(rooms_.size()) && !won; ++room) {
        if (!isOpen(state, room)) continue;
        State after = state;
        const Outcome outcome = enter(after, room);
        capture(after);
        won = outcome == Outcome::Won || (outcome == Outcome::Goes && wins(after));
    }
    known_[state] = won;
    return won;
}

// To win, returns the first room from which some order still wins; to lose, the first that kills
// at once. Failing that, it falls back on the first open room, so a losing pilot plays on until a
// deadly room turns up. Empty when nothing is open.
std::optional<int> TowerPilot::choose() {
    State start = now_;
    capture(start);
    std::optional<int> any;
    for (int room = 0; room < static_cast<int>(rooms_.size()); ++room) {
        if (!isOpen(start, room)) continue;
        if (!any) any = room;
        State after = start;
        const Outcome outcome = enter(after, room);
        capture(after);
        const bool good = outcome == Outcome::Won || (outcome == Outcome::Goes && wins(after));
        if (toWin_ ? good : outcome == Outcome::Dead) return room;
    }
    return any;
}

void TowerPilot::act(playtest::Hands& hands) {
    const Ref<TreasureAdventure> head = scenes::find<TreasureAdventure>();
    const Ref<Hero> hero = scenes::find<Hero>();
    if (!head || !hero || !head->currentLevel() ||
        TreasureAdventure::gameState() != TreasureAdventure::GameState::Playing || !head->isActive) {
        finger_.reset();
        return hands.letGo();
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (!finger_) {
        if (hero->isInteracting) return;
        read(*head->currentLevel());
        known_.clear();
        const std::optional<int> room = choose();
        if (!room) return;
        goal_ = rooms_[*room].castle;
        finger_ = screenPoint(hero->object().position() + kHeroMiddle);
        holdFrames_ = 0;
        hands.hold(*finger_);
        return;
    }
    if (!goal_) {
        finger_.reset();
        return hands.letGo();
    }
    // Worked out again each frame, so the finger still arrives if the camera moves during the
    // drag.
    const Vec2 to = screenPoint(goal_->object().position() + kRoomMiddle);
    const Vec2 way = to - *finger_;
    const float length = glm::length(way);
    if (length > 1) {
        *finger_ += length > kMostPixelsAFrame ? way / length * kMostPixelsAFrame : way;
        hands.hold(*finger_);
        return;
    }
    // Rests on the room for two more frames and lifts on the third.
    if (++holdFrames_ < 3) return hands.hold(*finger_);
    hands.lift();
    finger_.reset();
    waitFrames_ = kSettleFrames;
}

}  // namespace funfair::crowd_runner::tower
