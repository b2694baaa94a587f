/*
 * Walks a verb's rows in order and skips any row for another object, another answer or a false
 * condition. Only the first match runs and scores. The second-object answer is read at most once
 * per command and reused for all later rows.
 */
#include "verbs/verb_table.h"

#include <cstdint>
#include <optional>

#include "console/output.h"
#include "parser/resolve.h"
#include "state/game_state.h"

namespace shardkeep {

void RunVerbTable(std::span<const VerbRow> rows) {
  std::optional<SecondObject> answer;
  for (const VerbRow& row : rows) {
    if (row.object != kAnyOther && row.object != Game.ObjectNumber) continue;
    if (row.prompt != kNoPrompt) {
      if (!answer) {
        PrintIndentedText(row.prompt == kToWhat ? "To what? " : "With what? ");
        answer = AskSecondObject();
        if (!answer->usable) return;
      }
      if (row.with != kAnother && row.with != answer->object) continue;
    }
    if (row.condition != nullptr && !row.condition()) continue;
    row.action();
    Game.Score = static_cast<std::int16_t>(Game.Score + row.points);
    return;
  }
}

}  // namespace shardkeep
