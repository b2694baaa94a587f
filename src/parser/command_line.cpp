/*
 * Obtains each command and splits it for the resolver. ReadCommand prompts at ">" or replays the
 * command waiting in slot HistorySlot of the ring, upper-cases and trims it, and StoreChain
 * spreads a chain over successive slots from there. Only the first command is split into Words
 * now; the rest wait until AdvanceHistorySlot reaches their slot and a later ReadCommand replays
 * them.
 */
#include "parser/command_line.h"

#include <string>

#include "console/letter_case.h"
#include "console/line_input.h"
#include "console/output.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

// Slots run from 1 to kHistorySize: with 20, slot 20 gives 1 and slot 5 gives 6.
int NextRingSlot(int slot) { return slot % kHistorySize + 1; }

// The hidden counters, on the screen only.
void ShowStats() {
  WriteConsoleOnly("energy:   " + FormatScientific(Game.Energy) + "\n");
  WriteConsoleOnly("time:     " + FormatScientific(Game.Time) + "\n");
  WriteConsoleOnly("weight:    " + std::to_string(Game.Load) + "\n");
  WriteConsoleOnly("strength: " + FormatScientific(Game.Strength) + "\n");
}

// Stores the commands of a line separated by full stops in successive ring
// slots, starting at the present one. More than 20 commands wrap around the
// ring, each overwriting the slot it lands in.
void StoreChain(Text line) {
  // Example: "N.TAKE LAMP" at slot 20 stores "N" in slot 20 and "TAKE LAMP" in slot 1.
  Game.ChainSlot = Game.HistorySlot;
  while (!line.empty()) {
    const std::size_t stop = line.view().find('.');
    if (stop == std::string_view::npos) {
      Game.History[Game.ChainSlot] = line;
      line = Text();
    } else {
      Game.History[Game.ChainSlot] = Text(line.view().substr(0, stop));
      // Only the rest is trimmed, so blanks before a full stop stay in the stored piece;
      // SplitWords skips them.
      line = TrimBlanks(Text(line.view().substr(stop + 1)));
      Game.ChainSlot = static_cast<std::int16_t>(NextRingSlot(Game.ChainSlot));
    }
  }
}

}  // namespace

void AdvanceHistorySlot() { Game.HistorySlot = static_cast<std::int16_t>(NextRingSlot(Game.HistorySlot)); }

Text TrimBlanks(const Text& text) {
  const std::string_view bytes = text.view();
  const std::size_t first = bytes.find_first_not_of(' ');
  if (first == std::string_view::npos) return Text();
  const std::size_t last = bytes.find_last_not_of(' ');
  return Text(bytes.substr(first, last - first + 1));
}

// Words beyond the twentieth are dropped.
void SplitWords(const Text& text) {
  for (Text& word : Game.Words) word = Text();
  std::string_view rest = text.view();
  int count = 0;
  while (count < kWordCount) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const std::size_t end = rest.find(' ');
    // Words start at index 1, so the first word is Words[1].
    Game.Words[++count] = Text(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end);
  }
}

void ReadCommand() {
  const Text& waiting = Game.History[Game.HistorySlot];
  if (waiting.empty()) {
    PrintText(">");
    Game.InputLine = ReadInputLine();
  } else {
    PrintText("Previously entered -- " + waiting);
    WaitForEnter();
    EchoToPrinter("\n");
    Game.InputLine = waiting;
  }
  Game.InputLine = UpperCase(TrimBlanks(Game.InputLine));
  if (Game.InputLine == "STATS") ShowStats();
  // The first command lands back in History[HistorySlot], which is the slot the split below reads.
  StoreChain(Game.InputLine);
  SplitWords(Game.History[Game.HistorySlot]);
  // Words[2], the word after the verb word, is the object word.
  Game.ObjectWord = Game.Words[2];
}

}  // namespace shardkeep
