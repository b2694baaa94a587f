/*
 * Defines the console-in-use pointer that UseConsole sets, and the destructor that closes any open
 * transcript.
 */
#include "console/console.h"

namespace shardkeep {

namespace console_in_use {
Console* active = nullptr;
}

Console::~Console() {
  if (transcript != nullptr) std::fclose(transcript);
}

void UseConsole(Console* console) { console_in_use::active = console; }

}  // namespace shardkeep
