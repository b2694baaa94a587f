// Any bytes typed, on a pipe or on a terminal (the first byte chooses): lines,
// keys and the two key dialogs are read until the input ends. A line keeps at
// most 126 characters and never a control byte; a key is one byte's code or
// an extended key's; the dialogs return only what they wait for.
#include <string>

#include "console/console.h"
#include "console/keys.h"
#include "console/line_input.h"
#include "fuzz_support.h"

namespace {

using namespace shardkeep;

void ReadUntilTheInputEnds() {
  for (;;) {
    const Text line = ReadInputLine();
    if (line.size() > kMaxTypedLine) fuzzing::Broken();
    for (char c : line.view()) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 32 || byte == 127) fuzzing::Broken();
    }
    const int key = ReadKeyCode();
    if (key < 0 || key > 255) fuzzing::Broken();
    const char answer = ReadYesNo();
    if (answer != 'Y' && answer != 'N') fuzzing::Broken();
    const char slot = ReadKeyFrom("123456789");
    if (slot < '1' || slot > '9') fuzzing::Broken();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool on_a_terminal = (data[0] & 1) != 0;
  testing::InProcessGame game;
  ScriptedTerminal keyboard(std::string(fuzzing::BytesOf(data + 1, size - 1)), on_a_terminal);
  SetActiveTerminal(&keyboard);
  fuzzing::RunsWithoutRunError(ReadUntilTheInputEnds);
  return 0;
}
