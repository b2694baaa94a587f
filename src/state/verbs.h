// Verb numbers: a verb's number is its place in the verb table of the
// initialisation file, and the number decides its class, checks and handler.
#pragma once

namespace shardkeep {

inline constexpr int kExamineVerb = 1;
inline constexpr int kOpenVerb = 2;
inline constexpr int kPressVerb = 4;
inline constexpr int kLightVerb = 6;
inline constexpr int kSmellVerb = 8;
inline constexpr int kMoveVerb = 9;
inline constexpr int kFillVerb = 11;
inline constexpr int kTieVerb = 13;
inline constexpr int kPushVerb = 14;
inline constexpr int kPullVerb = 15;
inline constexpr int kCutVerb = 17;
inline constexpr int kClimbVerb = 18;
inline constexpr int kTakeVerb = 19;
inline constexpr int kDropVerb = 20;
inline constexpr int kEatVerb = 21;
inline constexpr int kSayVerb = 22;
inline constexpr int kSleepVerb = 23;
inline constexpr int kJumpVerb = 24;
inline constexpr int kNorthVerb = 25;  // then south, west, east, up, down
inline constexpr int kUpVerb = 29;
inline constexpr int kDownVerb = 30;
inline constexpr int kLookVerb = 31;
inline constexpr int kInventoryVerb = 32;
inline constexpr int kQuitVerb = 33;
inline constexpr int kRestartVerb = 34;
inline constexpr int kRestoreVerb = 39;

// Verb classes by number.
inline constexpr int kLastObjectVerb = 17;        // 1 to 17 need an object
inline constexpr int kLastSpecialWordVerb = 21;   // 18 to 21: an object or their special word

}  // namespace shardkeep
