// The command line: the prompt, the ring of waiting commands, chains split at
// full stops, the hidden STATS command and splitting into words.
#pragma once

#include "state/text.h"

namespace shardkeep {

// Obtains the next command (typed at ">" or replayed from the ring) and fills
// Words and ObjectWord.
void ReadCommand();

// The text without leading and trailing blanks (only code 32 counts).
Text TrimBlanks(const Text& text);

// Empties Words, then stores the words of the text in Words[1], Words[2], ...
void SplitWords(const Text& text);

// HistorySlot := (HistorySlot mod 20) + 1.
void AdvanceHistorySlot();

}  // namespace shardkeep
