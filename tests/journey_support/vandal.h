#pragma once

#include <functional>
#include <set>
#include <span>

#include "engine/storage/settings.h"
#include "prelude/prelude.h"

namespace funfair {

/// One way in which a stored value can be wrong.
struct Damage {
    std::string_view name;
    Settings::Value (*spoil)(const Settings::Value& sound);
};

std::span<const Damage> damages();

/// Damages each setting just before the app first reads it, unless the app has written it by then. The app cannot tell
/// that from a file which was damaged before it started, and nobody has to list the keys.
class Vandal : public Tracked {
public:
    using Choice = std::function<bool(std::string_view key)>;

    /// It touches only the keys that `isTarget` accepts.
    Vandal(const Damage& damage, Choice isTarget);

    const std::set<std::string>& damagedKeys() const { return damaged_; }

private:
    std::set<std::string, std::less<>> seen_;
    std::set<std::string> damaged_;
};

}  // namespace funfair
