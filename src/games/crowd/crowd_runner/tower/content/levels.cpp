#include "games/crowd/crowd_runner/tower/content/parts.h"

namespace funfair::crowd_runner::tower {
namespace {

Thing guard(int number, bool chained = false) {
    return {.kind = Thing::Guardian, .value = number, .chained = chained};
}
Thing plus(int amount, bool chained = false) {
    return {.kind = Thing::Add, .value = amount, .chained = chained};
}
Thing times(int amount, bool chained = false) {
    return {.kind = Thing::Mul, .value = amount, .chained = chained};
}
Thing minus(int amount, bool chained = false) {
    return {.kind = Thing::Sub, .value = amount, .chained = chained};
}
Thing divide(int amount, bool chained = false) {
    return {.kind = Thing::Divide, .value = amount, .chained = chained};
}
/// Opens room `room` of enemy tower `tower`, both counted from 0.
Thing key(int tower, int room) {
    return {.kind = Thing::Key, .tower = tower, .room = room};
}
Thing chest() {
    return {.kind = Thing::Chest};
}

}  // namespace

// Each can be won, and each can be lost by taking the rooms in a careless order. A key lies in its room's tower or
// an earlier one, and the numbers stay small while a newcomer learns: the first levels teach one thing each (the
// bigger number wins, buffs, two towers, traps, a second guardian in a room, keys, the chest), then they mix.
std::vector<LevelPlan> levelPlans() {
    return {
        {5, {{{{guard(3)}}, {{guard(6)}}}}},
        {4, {{{{plus(3)}}, {{guard(6)}}, {{guard(9)}}}}},
        {6, {{{{guard(4)}}, {{guard(9)}}}, {{{times(2)}}, {{guard(25)}}}}},
        {8, {{{{minus(3)}}, {{guard(4)}}, {{guard(7)}}}, {{{guard(15)}}, {{divide(2)}}, {{plus(10)}}}}},
        {5, {{{{guard(2), plus(4, true)}}, {{guard(10)}}}, {{{guard(12), guard(20)}}, {{times(2)}}}}},
        {6, {{{{guard(3)}}, {{key(0, 2)}}, {{plus(20)}}}, {{{guard(30)}}, {{guard(8)}}}}},
        {7,
         {{{{guard(5)}}, {{key(1, 1)}}, {{guard(11)}}}, {{{guard(14), minus(5, true)}}, {{chest()}}, {{guard(60)}}}}},
        {3,
         {{{{times(3)}}, {{guard(5)}}, {{guard(2)}}},
          {{{divide(2)}}, {{guard(9)}}, {{plus(6)}}},
          {{{guard(16), times(2, true)}}, {{guard(30)}}}}},
        {10,
         {{{{guard(6), guard(3, true)}}, {{minus(8)}}, {{times(2)}}},
          {{{key(1, 2)}}, {{guard(40)}}, {{plus(30)}}},
          {{{guard(50)}}, {{divide(3), guard(20, true)}}}}},
        {12,
         {{{{guard(7)}}, {{divide(2)}}, {{guard(11), plus(5, true)}}, {{times(2)}}},
          {{{guard(30)}}, {{minus(10)}}, {{key(2, 3)}}, {{guard(25), times(2, true)}}},
          {{{guard(80)}}, {{divide(4)}}, {{guard(45)}}, {{chest()}}}}},
        {9,
         {{{{plus(2)}}, {{guard(10)}}, {{divide(2), guard(4, true)}}, {{times(3)}}, {{guard(30)}}},
          {{{guard(45), minus(20, true)}}, {{key(2, 4)}}, {{guard(25)}}, {{times(2)}}, {{divide(2)}}},
          {{{guard(70)}}, {{minus(30)}}, {{guard(40), plus(10, true)}}, {{guard(150)}}, {{chest()}}}}},
        {6, {{{{guard(5)}}, {{times(2)}}, {{guard(20)}}}, {{{guard(30)}}, {{divide(2)}}}}},
    };
}

}  // namespace funfair::crowd_runner::tower
