#pragma once

namespace funfair {

/// The server knows all of these by name.
enum class LoggedEvent { Login, Level, InApp, Resource, SessionMode, Ad, Die, AdsMaxConversionData };
enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class LevelDifficulty { Easy, Normal, Hard };
enum class AdsTypeLog { Interstitial, Reward };

}  // namespace funfair
