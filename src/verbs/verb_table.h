// Object verbs as tables keyed by object number. Each row names the object
// acted on, the second-object prompt it needs (and the object the answer must
// name), a condition on the game state, the action (text and state changes)
// and the points it awards. The first row that matches decides; the verb's
// default reply is its last row, for any other object.
#pragma once

#include <span>

namespace shardkeep {

inline constexpr int kAnyOther = 0;  // the row serves every object not matched above
inline constexpr int kAnother = 0;   // "with another": any answer not matched above

enum Prompt { kNoPrompt, kWithWhat, kToWhat };

struct VerbRow {
  int object = kAnyOther;
  Prompt prompt = kNoPrompt;
  int with = kAnother;              // the answer the row wants, when it prompts
  bool (*condition)() = nullptr;    // none: the row holds whenever it is reached
  void (*action)() = nullptr;
  int points = 0;                   // added to Score once the action has run
};

// Runs the first row that matches ObjectNumber. The prompt ("With what? " or
// "To what? ") is asked once, when the first row for the object that needs
// it is reached; a failed answer has printed its own refusal and ends the
// command there.
void RunVerbTable(std::span<const VerbRow> rows);

}  // namespace shardkeep
