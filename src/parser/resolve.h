// Verb and object resolution, and the second-object prompt.
#pragma once

#include "state/text.h"

namespace shardkeep {

// Resolves Words[1] and ObjectWord into VerbNumber and ObjectNumber,
// refusing and reading again until a command is accepted.
void AcceptCommand();

// The first object (by number) whose name begins with the word; 0 if none
// or the word is empty.
int FindObject(const Text& word);

struct SecondObject {
  int object;    // what the answer named, 0 if nothing
  bool usable;   // false: the prompt has already printed the refusal
};

// After a handler printed "With what? " or "To what? ": reads the answer as
// one name. Tie accepts an object at hand; the other verbs need it carried.
SecondObject AskSecondObject();

}  // namespace shardkeep
