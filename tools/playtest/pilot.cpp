#include "playtest/pilot.h"

#include <map>

namespace funfair::playtest {
namespace {

auto& pilots() {
    static std::map<std::string, PilotEntry, std::less<>> entries;
    return entries;
}

}  // namespace

const PilotEntry& pilotOf(std::string_view game) {
    const auto found = pilots().find(game);
    if (found == pilots().end()) throw std::runtime_error(fmt::format("{} has no pilot", game));
    return found->second;
}

void addPilot(std::string game, PilotEntry entry) {
    pilots().emplace(std::move(game), std::move(entry));
}

}  // namespace funfair::playtest
