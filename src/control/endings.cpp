#include "control/endings.h"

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
    ShowPassage("GOTKING");
    if (orb_carried) {
      ShowPassage("ANDORB");
    } else {
      ShowPassage("BUTNOTORB");
      if (orb_found) Penalise();
    }
  } else {
    if (Game.IsNowhere(kShackles)) Penalise();  // the king was freed
    ShowPassage("NOTKING");
    if (orb_carried) {
      ShowPassage("BUTORB");
    } else {
      ShowPassage("ORORB");
      if (orb_found) Penalise();
    }
  }
}

}  // namespace shardkeep
