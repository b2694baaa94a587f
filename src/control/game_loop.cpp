/*
 * RunProgram runs the start-up once, then plays games in a loop. StartGame resets the flags and
 * loads either the saved slot or STARTUP.DAT. PlayTurns reads and runs commands until a flag ends
 * the game. EndGame shows the ending and the score. Only RestartRequested brings the loop round
 * again.
 */
#include "control/game_loop.h"

#include "console/keys.h"
#include "console/line_input.h"
#include "console/output.h"
#include "control/endings.h"
#include "control/verb_handlers.h"
#include "data/init_file.h"
#include "data/passages.h"
#include "data/position_file.h"
#include "parser/command_line.h"
#include "parser/dispatch.h"
#include "parser/resolve.h"
#include "rules/turn_events.h"
#include "state/game_state.h"
#include "verbs/game_commands.h"
#include "verbs/movement.h"
#include "verbs/save_restore.h"

namespace shardkeep {

namespace {

void StartProgram() {
  ClearScreen();
  Game.PrinterOn = false;
  ReadInitFile();
  Game.RestoreRequested = false;
  // The screen is cleared again before the intro, whatever the init file reading showed.
  ClearScreen();
  PrintIndentedLines(ReadPassage("INTRO"));
  WaitForEnter();
}

void StartGame() {
  ClearScreen();
  Game.GameWon = false;
  Game.PlayerDead = false;
  Game.RestartRequested = false;
  Game.QuitRequested = false;
  Game.TurnPassed = false;
  Game.ShowRoom = true;
  Game.HistorySlot = 1;
  Game.ClearHistory();
  // RestoreRequested is not reset before this check, so a restore asked for during the last game
  // loads Game.SaveSlot here.
  if (Game.RestoreRequested) {
    LoadRestoredPosition(Game.SaveSlot);
  } else {
    LoadPosition("STARTUP.DAT", Game);
  }
  Game.RestartRequested = false;
  Game.RestoreRequested = false;
}

bool GameGoesOn() {
  return !Game.PlayerDead && !Game.GameWon && !Game.QuitRequested && !Game.RestartRequested &&
         !Game.RestoreRequested;
}

void PlayTurns() {
  do {
    if (Game.ShowRoom) Look();
    // Turn events run only after a turn that passed, before the next prompt.
    if (Game.TurnPassed) TurnEvents();
    if (!Game.PlayerDead) {
      PrintBlankLine();
      AdvanceHistorySlot();
      ReadCommand();
      AcceptCommand();
      RunCommand(kGameHandlers);
    }
    Game.History[Game.HistorySlot] = Text();
  } while (GameGoesOn());
}

void AskToPlayAgain() {
  PrintBlankLine();
  WriteConsoleOnly("Would you like to play again? (Y/N) ");
  const char answer = ReadYesNo();
  WriteConsoleOnly(std::string(1, answer) + "\n");
  // Any answer but 'Y' leaves RestartRequested false, so RunProgram returns after this game.
  if (answer == 'Y') Game.RestartRequested = true;
}

void EndGame() {
  PrintBlankLine();
  if (Game.PlayerDead || Game.GameWon) {
    if (Game.PlayerDead) {
      PrintIndented("     Well, I see you managed to get yourself killed!  Too slick,");
      PrintIndented("Fenwiddy!  I guess everyone, even you, deserves another chance.");
    }
    if (Game.GameWon) ShowEscapeEnding();
    AskToPlayAgain();
  }
  // A quit gets the score without the play-again question. A restart or restore request shows
  // neither.
  if (Game.QuitRequested || Game.PlayerDead || Game.GameWon) {
    ShowScore();
    WaitForEnter();
  }
}

}  // namespace

int RunProgram() {
  StartProgram();
  do {
    StartGame();
    PlayTurns();
    EndGame();
  } while (Game.RestartRequested);
  return 0;
}

}  // namespace shardkeep
