#include "verbs/puzzle_verbs.h"

namespace shardkeep {

void Search() {}
void Press() {}
void Attack() {}
void Light() {}
void Play() {}
void Move() {}
void Clean() {}

}  // namespace shardkeep
