// Tying, pushing, pulling, breaking and cutting.
#pragma once

namespace shardkeep {

void Tie();
void Push();
void Pull();
void Break();
void Cut();

// The rope tied to the stand falls through the hole in the floor and hangs
// from the ceiling of the room below, the way down from the junction.
void RopeFallsThroughHole();

}  // namespace shardkeep
