#include "playtest/pilot.h"

#include <map>

#include "shell/menu/game.h"

namespace funfair::playtest {
namespace {

auto& pilots() {
    static std::map<std::string, PilotEntry, std::less<>> entries;
    return entries;
}

}  // namespace

void storeShellLevel(int id, int level) {
    GameContains saved = GameContains::load();
    auto record = std::ranges::find(saved.listGame, id, &Game::id);
    if (record == saved.listGame.end()) record = saved.listGame.insert(record, {.id = id});
    record->winCount = level - 1;
    saved.save();
}

Vec2 stickTowards(Vec3 from, Vec3 to) {
    return maths::normalised(Vec2(to.x - from.x, to.z - from.z));
}

const PilotEntry& pilotOf(std::string_view game) {
    const auto found = pilots().find(game);
    if (found == pilots().end()) throw std::runtime_error(fmt::format("{} has no pilot", game));
    return found->second;
}

void addPilot(std::string game, PilotEntry entry) {
    pilots().emplace(std::move(game), std::move(entry));
}

}  // namespace funfair::playtest
