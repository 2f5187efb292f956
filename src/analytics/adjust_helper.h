#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "prelude/prelude.h"

namespace funfair {

enum class AdjustEventName {
    AdsFull,
    AdsGift,
    AdsTotal,
    Inapp,
    LevelFail,
    LevelPass,
    ResourceGet,
    ResourceSpend,
    Retention,
    LevelPlay,
};

/// The second attribution channel. No service is connected to it, so its events go nowhere.
class AdjustHelper : public Component {
public:
    static inline Ref<AdjustHelper> instance;

    static void logEvent(AdjustEventName, const OrderedMap<std::string, std::string>& /*dicparam*/ = {}) {}
    static bool isEditor() { return false; }

private:
    void onCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace funfair
