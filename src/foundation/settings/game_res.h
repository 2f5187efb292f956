#pragma once

#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

enum class Level_type { Common, Normal, Backward };
enum class RES_type { GOLD, CRYSTAL, HEART };

/// The player's levels and currencies, by kind or by a free name, kept in the settings store.
class GameRes {
public:
    /// Told the amount before a change and that amount plus the change, which is negative for an overspend.
    using AmountCallback = Callback<int, int>;

    /// The level that rises with every other one. It is read from the store once a run.
    static int LevelCommon();
    /// Levels start at 1. The empty name is the common level.
    static int GetLevel(Level_type lvType);
    static int GetLevel(std::string_view nameLevel);
    static void SetLevel(Level_type lvType, int lv);
    static void SetLevel(std::string_view nameLevel, int lv);
    /// Raises this level and the common one.
    static void IncreaseLevel(Level_type lvType);
    static void IncreaseLevel(std::string_view nameLevel);
    /// Carries over the level of an older version of the app, if it is ahead of the normal level.
    static void transLevelOld2New();

    /// The amount held. If there is none yet, a `defaultva` other than 0 becomes the stored amount.
    static int getRes(RES_type type, int defaultva = 0);
    static int getRes(std::string_view nameRes, int defaultva = 0);
    /// Whether a change of `value` would leave 0 or more.
    static bool isAddRes(RES_type type, int value);
    static bool isAddRes(std::string_view nameRes, int value);

    /// Adds `value`, or spends if it is negative. An overspend is not refused: it leaves 0 and answers false. A sum too
    /// large for an int leaves the largest int. With a `delayTime` in seconds the change comes later, and the answer
    /// is true whatever it will be. `desUpdate` describes the change in the logs.
    static bool AddRes(RES_type type, int value, std::string desUpdate = "", bool isLog = true, float delayTime = 0,
                       AmountCallback cbAddRes = {});
    static bool AddRes(std::string_view nameRes, int value, std::string desUpdate = "", bool isLog = true,
                       float delayTime = 0, AmountCallback cbAddRes = {});
};

}  // namespace funfair
