#pragma once

namespace funfair {

/// The server knows all of these by name.
enum class MyEventLog { login, logLevel, logInApp, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };
enum class LevelPassStatus { play, PlayRe, playAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class TypeDif { Easy, Normal, Hard };
enum class AdsTypeLog { Interstitial, Reward };

}  // namespace funfair
