#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/storage/json.h"
#include "prelude/prelude.h"

namespace funfair {

enum class AdFormat {
    Interstitial,
    Rewarded,
    Banner,
    Collapsible,
    Rectangle,
    Native,
    NativeFull,
    AppOpen,
    Billboard,
    Audio,
};

/// What a stand-in network does with a request.
enum class AdOutcome {
    Fill,
    NoFill,
    /// Loads, but the show call answers false.
    Refuse,
    FailShow,
    /// Is closed before the reward.
    Skip,
    /// Never answers.
    Silent,
};

/// As a device description spells it: "native_full".
std::string_view nameOf(AdFormat format);

/// The `ads` member of the device description.
class AdOutcomes {
public:
    /// From an object of selector to outcome. Throws DeviceError.
    explicit AdOutcomes(const Json& selectors);
    /// The selectors that "all", "rewarded" or "none" stands for. Throws DeviceError for another word.
    static Json shorthand(std::string_view word);

    /// The most specific selector wins: "network.format", "format", "network", "default". With none it is NoFill.
    AdOutcome outcome(std::string_view network, AdFormat format) const;

private:
    OrderedMap<std::string, AdOutcome> outcomes_;
};

}  // namespace funfair
