// Verb numbers: a verb's number is its place in the verb table of the
// initialisation file, and the number decides its class, checks and handler.
#pragma once

namespace shardkeep {

inline constexpr int kExamineVerb = 1;
inline constexpr int kOpenVerb = 2;
inline constexpr int kSearchVerb = 3;
inline constexpr int kPressVerb = 4;
inline constexpr int kAttackVerb = 5;
inline constexpr int kLightVerb = 6;
inline constexpr int kPlayVerb = 7;
inline constexpr int kSmellVerb = 8;
inline constexpr int kMoveVerb = 9;
inline constexpr int kCleanVerb = 10;
inline constexpr int kFillVerb = 11;
inline constexpr int kDrinkVerb = 12;
inline constexpr int kTieVerb = 13;
inline constexpr int kPushVerb = 14;
inline constexpr int kPullVerb = 15;
inline constexpr int kBreakVerb = 16;
inline constexpr int kCutVerb = 17;
inline constexpr int kClimbVerb = 18;
inline constexpr int kTakeVerb = 19;
inline constexpr int kDropVerb = 20;
inline constexpr int kEatVerb = 21;
inline constexpr int kSayVerb = 22;
inline constexpr int kSleepVerb = 23;
inline constexpr int kJumpVerb = 24;
inline constexpr int kNorthVerb = 25;  // the six directions, in the order of the exits
inline constexpr int kSouthVerb = 26;
inline constexpr int kWestVerb = 27;
inline constexpr int kEastVerb = 28;
inline constexpr int kUpVerb = 29;
inline constexpr int kDownVerb = 30;
inline constexpr int kLookVerb = 31;
inline constexpr int kInventoryVerb = 32;
inline constexpr int kQuitVerb = 33;
inline constexpr int kRestartVerb = 34;
inline constexpr int kInstructionsVerb = 35;
inline constexpr int kPrinterVerb = 36;
inline constexpr int kScoreVerb = 37;
inline constexpr int kSaveVerb = 38;
inline constexpr int kRestoreVerb = 39;

// Verb classes by number.
inline constexpr int kLastObjectVerb = kCutVerb;        // examine to cut need an object
inline constexpr int kLastSpecialWordVerb = kEatVerb;   // climb to eat: an object or their special word

}  // namespace shardkeep
