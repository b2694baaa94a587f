// Any bytes as PASSAGES.DAT: showing a passage shows what is found and
// returns, whatever the file holds. The input's first line also names a
// passage to look for, so that the search meets headers it can find.
#include "console/output.h"
#include "data/passages.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shardkeep;
  const std::string_view bytes = fuzzing::BytesOf(data, size);
  fuzzing::PutFile("PASSAGES.DAT", bytes);
  std::string_view first_line = bytes.substr(0, bytes.find_first_of("\r\n"));
  if (!first_line.empty() && first_line.front() == '*') first_line.remove_prefix(1);
  testing::InProcessGame game;
  for (std::string_view name : {std::string_view("INTRO"), std::string_view("DEATH"), first_line}) {
    fuzzing::RunsWithoutRunError([&] { PrintIndentedLines(ReadPassage(name)); });
  }
  return 0;
}
