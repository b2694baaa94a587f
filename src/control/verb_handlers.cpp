#include "control/verb_handlers.h"

#include "admin/save_restore.h"
#include "admin/score.h"
#include "rules/light_movement.h"
#include "rules/rest.h"
#include "rules/spells.h"
#include "verbs/examine.h"
#include "verbs/open.h"
#include "verbs/puzzle_verbs.h"
#include "verbs/take_drop.h"
#include "verbs/tie_push.h"

namespace shardkeep {

const CommandHandlers kGameHandlers = {
    .by_verb = {
        nullptr,
        Examine, Open,  Search, Press,   Attack,  Light, Play,    Smell, Move,  Clean,  // 1 to 10
        Fill,    Drink, Tie,    Push,    Pull,    Break, Cut,     Climb, Take,  Drop,   // 11 to 20
        Eat,     Say,   Sleep,  Jump,    Go,      Go,    Go,      Go,    Go,    Go,     // 21 to 30
        Look,    Inventory, Quit, Restart, ShowInstructions, TogglePrinter, ShowScore,  // 31 to 37
        SaveGame, RestoreGame,                                                          // 38, 39
    },
    .is_lit = IsLit,
};

}  // namespace shardkeep
