#include "control/endings.h"

#include "data/passages.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

// A freed king or a found orb left behind each costs this much.
constexpr int kLeftBehindPenalty = 15;

void Penalise() { Game.Score -= kLeftBehindPenalty; }

}  // namespace

void ShowEscapeEnding() {
  const bool orb_carried = Game.IsCarried(kOrb);
  const bool orb_found = Game.Objects[kOrb].Location > 0;
  if (Game.IsCarried(kKing)) {
    ShowPassage("GOTKING");
    if (orb_carried) {
      ShowPassage("ANDORB");
    } else {
      ShowPassage("BUTNOTORB");
      if (orb_found) Penalise();
    }
  } else {
    if (Game.Objects[kShackles].Location == 0) Penalise();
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
