/*
 * Adds to stored numbers within the limits of int, and keeps one unlock flag for each place in the
 * saved game list.
 */
#include "shell/data/shell_settings.h"

#include <fmt/core.h>

#include "engine/core/maths.h"
#include "engine/storage/settings.h"

namespace funfair {
namespace {

std::string unlockKey(int index) {
    return fmt::format("StageGameUnlock_{}", index);
}

}  // namespace

int addTo(const StoredInt& setting, int amount) {
    // Summed as double, since int would overflow first: 2147483647 plus 1 stays 2147483647.
    const int sum = engine::maths::truncate(static_cast<double>(setting.get()) + amount);
    setting.set(sum);
    return sum;
}

void ShellSettings::setGameUnlock(int index) {
    engine::Settings::setInt(unlockKey(index), 1);
}

bool ShellSettings::getGameUnlock(int index) {
    return engine::Settings::getInt(unlockKey(index)) == 1;
}

}  // namespace funfair
