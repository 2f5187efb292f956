#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/scenes.h"
#include "games/crowd/crowd_runner/tower/castle.h"
#include "games/crowd/crowd_runner/tower/hero.h"
#include "games/crowd/crowd_runner/tower/room_objects.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"
#include "playtest/hands.h"

namespace funfair::crowd_runner::tower {

/// Plays the tower mode by drags alone: it reads the board, looks ahead through every order of the target tower's
/// rooms, and drags the hero into the first room of an order that wins (or, to lose, into one that kills it).
class TowerPilot {
public:
    explicit TowerPilot(bool toWin = true) : toWin_(toWin) {}

    /// One frame.
    void act(playtest::Hands& hands);

private:
    struct Item {
        enum Kind { Guard, Add, Mul, Sub, Div, Key, Chest } kind;
        int value = 0;
        bool chained = false;
        /// A key's room, by its place in the list of rooms.
        int opens = -1;
    };
    struct Room {
        int tower;
        std::vector<Item> items;
        Ref<CastleRoom> castle;
    };
    struct State {
        int health;
        std::vector<int> next;
        std::uint64_t locked;
        int target;
        auto operator<=>(const State&) const = default;
    };
    enum class Outcome { Dead, Won, Goes };

    void read(const CastleLevel& level);
    bool isOpen(const State& state, int room) const;
    /// Meets the room's objects up to the next that waits for a drop.
    Outcome enter(State& state, int room) const;
    void capture(State& state) const;
    bool wins(const State& state);
    std::optional<int> choose();
    static Vec2 screenPoint(Vec3 world);

    bool toWin_;
    std::vector<Room> rooms_;
    int towers_ = 0;
    State now_{};
    std::map<State, bool> known_;
    Ref<CastleRoom> goal_;
    std::optional<Vec2> finger_;
    int waitFrames_ = 0;
    int holdFrames_ = 0;
};

}  // namespace funfair::crowd_runner::tower
