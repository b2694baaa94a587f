// Searching, pressing, attacking, lighting, playing, moving and cleaning.
#pragma once

namespace shardkeep {

void Search();
void Press();
void Attack();
void Light();
void Play();
void Move();
void Clean();

}  // namespace shardkeep
