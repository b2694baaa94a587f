/*
 * Handles the commands about the game rather than the castle: the score line, three pages of
 * instructions, the printer switch, and quit and restart, which only set request flags in Game.
 */
#include "verbs/game_commands.h"

#include <string>

#include "console/line_input.h"
#include "console/output.h"
#include "data/passages.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

void ShowScore() {
  PrintText("Your score is ");
  PrintText(std::to_string(Game.Score));
  // The maximum always comes from kMaxScore, so the line reads "out of a possible 195."
  PrintLine(" out of a possible " + std::to_string(kMaxScore) + ".");
}

void ShowInstructions() {
  PrintIndentedLines(ReadPassage("INST1"));
  WaitForEnter();
  ClearScreen();
  PrintIndentedLines(ReadPassage("INST2"));
  WaitForEnter();
  ClearScreen();
  PrintIndentedLines(ReadPassage("INST3"));
  WaitForEnter();
  // The screen was cleared, so ShowRoom has the room described again before the next prompt, and
  // TurnPassed is cleared.
  Game.ShowRoom = true;
  Game.TurnPassed = false;
}

void TogglePrinter() {
  Game.PrinterOn = !Game.PrinterOn;
  // The notice goes out through WriteConsoleOnly rather than the printing helpers used elsewhere.
  WriteConsoleOnly(Game.PrinterOn ? "The printer is now on.\n" : "The printer is now off.\n");
}

void Quit() { Game.QuitRequested = true; }

void Restart() { Game.RestartRequested = true; }

}  // namespace shardkeep
