// Moving about: the six directions (through the mirror maze too), the room
// description, climbing and jumping.
#pragma once

namespace shardkeep {

void Go();  // any of the six directions
void Look();  // also before the prompt while ShowRoom is set
void Climb();
void Jump();

}  // namespace shardkeep
