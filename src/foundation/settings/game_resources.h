#pragma once

#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

enum class LevelType { Common, Normal, Backward };
enum class ResourceType { Gold, Crystal, Heart };

/// The player's levels and currencies, by kind or by a free name, kept in the settings store.
class GameResources {
public:
    /// Told the amount before a change and that amount plus the change, which is negative for an overspend.
    using AmountCallback = Callback<int, int>;

    /// The level that rises with every other one. It is read from the store once a run.
    static int levelCommon();
    /// Levels start at 1. The empty name is the common level.
    static int getLevel(LevelType lvType);
    static int getLevel(std::string_view nameLevel);
    static void setLevel(LevelType lvType, int lv);
    static void setLevel(std::string_view nameLevel, int lv);
    /// Raises this level and the common one.
    static void increaseLevel(LevelType lvType);
    static void increaseLevel(std::string_view nameLevel);
    /// Carries over the level of an older version of the app, if it is ahead of the normal level.
    static void transLevelOld2New();

    /// The amount held. If there is none yet, a `defaultValue` other than 0 becomes the stored amount.
    static int getResource(ResourceType type, int defaultValue = 0);
    static int getResource(std::string_view nameRes, int defaultValue = 0);
    /// Whether a change of `value` would leave 0 or more.
    static bool isAddResource(ResourceType type, int value);
    static bool isAddResource(std::string_view nameRes, int value);

    /// Adds `value`, or spends if it is negative. An overspend is not refused: it leaves 0 and answers false. A sum too
    /// large for an int leaves the largest int. With a `delayTime` in seconds the change comes later, and the answer
    /// is true whatever it will be. `desUpdate` describes the change in the logs.
    static bool addResource(ResourceType type, int value, std::string desUpdate = "", bool isLog = true,
                            float delayTime = 0, AmountCallback cbAddRes = {});
    static bool addResource(std::string_view nameRes, int value, std::string desUpdate = "", bool isLog = true,
                            float delayTime = 0, AmountCallback cbAddRes = {});
};

}  // namespace funfair
