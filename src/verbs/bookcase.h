// The shield behind the bookcase: the first move or push of the bookcase
// finds it and scores; later ones find nothing more.
#pragma once

namespace shardkeep {

bool ShieldStillHidden();
void FindShield(int room);  // the shield is placed in that room
void NothingMoreBehindBookcase();

}  // namespace shardkeep
