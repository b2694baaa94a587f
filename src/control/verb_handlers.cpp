/*
 * Builds the table that maps each verb number to its handler, together with the lighting check,
 * and hands it to the command interpreter as kGameHandlers.
 */
#include "control/verb_handlers.h"

#include "rules/light.h"
#include "state/verbs.h"
#include "verbs/eat_drink_sleep.h"
#include "verbs/examine.h"
#include "verbs/game_commands.h"
#include "verbs/movement.h"
#include "verbs/open.h"
#include "verbs/puzzle_verbs.h"
#include "verbs/save_restore.h"
#include "verbs/spells.h"
#include "verbs/take_drop.h"
#include "verbs/tie_push.h"

namespace shardkeep {

namespace {

constexpr CommandHandlers MakeGameHandlers() {
  CommandHandlers handlers;
  auto& by_verb = handlers.by_verb;
  by_verb[kExamineVerb] = Examine;
  by_verb[kOpenVerb] = Open;
  by_verb[kSearchVerb] = Search;
  by_verb[kPressVerb] = Press;
  by_verb[kAttackVerb] = Attack;
  by_verb[kLightVerb] = Light;
  by_verb[kPlayVerb] = Play;
  by_verb[kSmellVerb] = Smell;
  by_verb[kMoveVerb] = Move;
  by_verb[kCleanVerb] = Clean;
  by_verb[kFillVerb] = Fill;
  by_verb[kDrinkVerb] = Drink;
  by_verb[kTieVerb] = Tie;
  by_verb[kPushVerb] = Push;
  by_verb[kPullVerb] = Pull;
  by_verb[kBreakVerb] = Break;
  by_verb[kCutVerb] = Cut;
  by_verb[kClimbVerb] = Climb;
  by_verb[kTakeVerb] = Take;
  by_verb[kDropVerb] = Drop;
  by_verb[kEatVerb] = Eat;
  by_verb[kSayVerb] = Say;
  by_verb[kSleepVerb] = Sleep;
  by_verb[kJumpVerb] = Jump;
  // Every verb numbered from kNorthVerb through kDownVerb goes to Go, so the direction verbs must
  // stay consecutive in the verb numbering; a direction numbered outside that range would get no
  // handler here.
  for (int direction = kNorthVerb; direction <= kDownVerb; ++direction) by_verb[direction] = Go;
  by_verb[kLookVerb] = Look;
  by_verb[kInventoryVerb] = Inventory;
  by_verb[kQuitVerb] = Quit;
  by_verb[kRestartVerb] = Restart;
  by_verb[kInstructionsVerb] = ShowInstructions;
  by_verb[kPrinterVerb] = TogglePrinter;
  by_verb[kScoreVerb] = ShowScore;
  by_verb[kSaveVerb] = SaveGame;
  by_verb[kRestoreVerb] = RestoreGame;
  // The lighting test travels in the same table, so one object gives the interpreter both the verb
  // handlers and IsLit.
  handlers.is_lit = IsLit;
  return handlers;
}

}  // namespace

const CommandHandlers kGameHandlers = MakeGameHandlers();

}  // namespace shardkeep
