/*
 * Chooses the closing passages by whether the king and the orb are carried. kLeftBehindPenalty
 * comes off Game.Score for an orb that is somewhere but not carried. When the king is not carried,
 * it also comes off for shackles that are nowhere.
 */
#include "control/endings.h"

#include "console/output.h"
#include "data/passages.h"
#include "state/game_state.h"
#include "state/rule_numbers.h"

namespace shardkeep {

namespace {

void Penalise() { Game.Score -= kLeftBehindPenalty; }

}  // namespace

void ShowEscapeEnding() {
  const bool orb_carried = Game.IsCarried(kOrb);
  const bool orb_found = !Game.IsNowhere(kOrb);
  if (Game.IsCarried(kKing)) {
    PrintIndentedLines(ReadPassage("GOTKING"));
    if (orb_carried) {
      PrintIndentedLines(ReadPassage("ANDORB"));
    } else {
      PrintIndentedLines(ReadPassage("BUTNOTORB"));
      if (orb_found) Penalise();
    }
  } else {
    if (Game.IsNowhere(kShackles)) Penalise();  // the king was freed
    PrintIndentedLines(ReadPassage("NOTKING"));
    if (orb_carried) {
      PrintIndentedLines(ReadPassage("BUTORB"));
    } else {
      PrintIndentedLines(ReadPassage("ORORB"));
      if (orb_found) Penalise();
    }
  }
}

}  // namespace shardkeep
