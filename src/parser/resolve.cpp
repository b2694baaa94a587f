/*
 * Turns the split words into verb and object numbers. AcceptCommand looks up Words[1] and
 * ObjectWord, then applies the rules of the verb's class. Each refusal clears the history and
 * reads a new command, so AcceptCommand returns only with an accepted one. AskSecondObject uses
 * the same name lookup for a handler's second object.
 */
#include "parser/resolve.h"

#include <string_view>

#include "console/letter_case.h"
#include "console/line_input.h"
#include "console/output.h"
#include "console/replies.h"
#include "parser/command_line.h"
#include "state/game_state.h"
#include "state/verbs.h"

namespace shardkeep {

namespace {

// A verb word must match exactly; the lowest matching number wins, and 0 means none matched.
int FindVerb(const Text& word) {
  for (int verb = 1; verb <= kVerbCount; ++verb) {
    if (Game.Verbs[verb] == word) return verb;
  }
  return 0;
}

// The special word a verb accepts in place of an object, if any.
const char* SpecialWord(int verb) {
  switch (verb) {
    case kClimbVerb: return "DOWN";
    case kTakeVerb:
    case kDropVerb: return "ALL";
    case kEatVerb: return "SOUP";
    default: return nullptr;
  }
}

void Refuse(const char* message) {
  PrintBlankLine();
  PrintIndented(message);
  PrintBlankLine();
}

// Applies the class rules of the verb; false when the command is refused
// (the refusal has been printed).
bool PassesVerbClass() {
  // Verbs are numbered by class. Up to kLastObjectVerb an object is required; up to
  // kLastSpecialWordVerb an object or the special word will do; Say needs any word; later verbs
  // ignore a word after them.
  const int verb = Game.VerbNumber;
  const bool no_word = Game.ObjectWord.empty();
  if (verb <= kLastObjectVerb) {
    if (Game.ObjectNumber != 0) return true;
    Refuse(no_word ? "That requires an object!" : "I don't recognize that object!");
    return false;
  }
  if (verb <= kLastSpecialWordVerb) {
    // Example: "TAKE ALL" passes with ObjectNumber 0 when no object name begins with ALL.
    if (Game.ObjectNumber != 0 || Game.ObjectWord == SpecialWord(verb)) return true;
    Refuse(no_word ? "That needs an object!" : "I don't recognize that object!");
    return false;
  }
  if (verb == kSayVerb) {
    if (!no_word) return true;
    Refuse("What do you want to say?");
    return false;
  }
  if (!no_word) {
    PrintBlankLine();
    PrintIndented("That command requires no object ... using " + Game.Words[1]);
  }
  return true;
}

}  // namespace

int FindObject(const Text& word) {
  // Names match by prefix, so "LAM" finds "LAMP"; an empty word would match every name.
  if (word.empty()) return 0;
  for (int object = 1; object <= kObjectCount; ++object) {
    const std::string_view name = Game.Objects[object].Name.view();
    // The first letter rules out most names before a full comparison.
    if (!name.empty() && name.front() == word[0] && name.starts_with(word.view())) return object;
  }
  return 0;
}

void AcceptCommand() {
  for (;;) {
    Game.VerbNumber = static_cast<std::int16_t>(FindVerb(Game.Words[1]));
    if (Game.VerbNumber == 0) {
      Refuse("I don't recognize that verb!");
    } else {
      Game.ObjectNumber = static_cast<std::int16_t>(FindObject(Game.ObjectWord));
      if (PassesVerbClass()) return;
    }
    Game.ClearHistory();
    ReadCommand();
  }
}

SecondObject AskSecondObject() {
  // The whole answer counts as one name, so "RED KEY" must begin an object name exactly as typed.
  const Text answer = UpperCase(TrimBlanks(ReadInputLine()));
  PrintBlankLine();
  const int object = FindObject(answer);
  if (object == 0) {
    PrintIndented("Huh?");
    return {0, false};
  }
  if (Game.VerbNumber == kTieVerb) {
    if (Game.IsAtHand(object)) return {object, true};
    ReplyNotHere();
    return {object, false};
  }
  if (Game.IsCarried(object)) return {object, true};
  ReplyDoNotHaveThat();
  return {object, false};
}

}  // namespace shardkeep
