/*
 * Runs the save and restore dialogs on the console only, with the slot chosen by a single key from
 * 1 to 9. Saving writes the position at once, along with a typed comment. Restoring only checks
 * that the slot file exists and records SaveSlot and the restart and restore requests.
 * LoadRestoredPosition reads that slot into Game later and shows its comment.
 */
#include "verbs/save_restore.h"

#include <string>

#include "console/keys.h"
#include "console/line_input.h"
#include "console/output.h"
#include "data/position_file.h"
#include "platform/file_names.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

constexpr std::string_view kSlotKeys = "123456789";

}  // namespace

void SaveGame() {
  ClearScreen();
  WriteConsoleOnly("Make sure game disk drive is ready.\n");
  WriteConsoleOnly("Save to which position? (1-9):");
  const char slot = ReadKeyFrom(kSlotKeys);
  WriteConsoleOnly(std::string(1, slot) + "\n");
  WriteConsoleOnly("Comment: ");
  const Text comment = ReadInputLine(false);
  WriteConsoleOnly(std::string("Saving game to position ") + slot + "\n");
  WritePosition(slot, comment);
  WriteConsoleOnly("\nSaving completed ....\n");
  PrintBlankLine();
  // The room is shown again, and saving does not count as a turn.
  Game.ShowRoom = true;
  Game.TurnPassed = false;
}

void RestoreGame() {
  ClearScreen();
  WriteConsoleOnly("Restore which position? (1-9):");
  const char slot = ReadKeyFrom(kSlotKeys);
  Game.SaveSlot = slot;
  WriteConsoleOnly(std::string(1, slot) + "\n\n");
  if (FileExists(SlotFileName(slot))) {
    Game.RestartRequested = true;
    Game.RestoreRequested = true;
    WriteConsoleOnly(std::string("Restoring game from position ") + slot + "\n");
  } else {
    WriteConsoleOnly("No such position is on file.\n");
  }
}

void LoadRestoredPosition(char slot) {
  LoadPosition(SlotFileName(slot), Game);
  WriteConsoleOnly((Text("The comment was: ") + Game.PositionComment).str() + "\n");
  WriteConsoleOnly("\n");
}

}  // namespace shardkeep
