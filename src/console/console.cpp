#include "console/console.h"

namespace shardkeep {

namespace {
Console* active_console = nullptr;
}

Console::~Console() {
  if (transcript != nullptr) std::fclose(transcript);
}

void UseConsole(Console* console) { active_console = console; }

Console& ActiveConsole() { return *active_console; }

Terminal& ActiveTerminal() { return *active_console->terminal; }

void SetActiveTerminal(Terminal* terminal) { active_console->terminal = terminal; }

}  // namespace shardkeep
