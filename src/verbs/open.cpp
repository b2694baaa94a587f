#include "verbs/open.h"

namespace shardkeep {

void Open() {}
void SwingOpen() {}

}  // namespace shardkeep
