#include "verbs/tie_push.h"

namespace shardkeep {

void Tie() {}
void Push() {}
void Pull() {}
void Break() {}
void Cut() {}

}  // namespace shardkeep
