#pragma once

#include <string>
#include <vector>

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
    ResGet,
    ResSpend,
    Retention,
    LevelPlay,
};

struct MyAdjustEvent {
    std::string name;
    std::string TokenAndroid;

    const std::string& getEventToken() const { return TokenAndroid; }
};

/// The second attribution channel. No service is connected to it, so its events go nowhere.
class AdjustHelper : public Component {
public:
    static inline Ref<AdjustHelper> Instance;

    std::vector<MyAdjustEvent> listEvent{{"AdsFull"}, {"AdsGift"}, {"AdsTotal"}};

    static void LogEvent(AdjustEventName, const OrderedMap<std::string, std::string>& /*dicparam*/ = {}) {}
    static bool IsEditor() { return false; }

private:
    void onCreate() override {
        if (!Instance) Instance = this;
    }
};

}  // namespace funfair
