// Any bytes as INITFILE.DAT: the reader fills the world tables or ends with
// a run-time error, and never reads or writes outside them.
#include "data/init_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shardkeep;
  fuzzing::PutFile("INITFILE.DAT", fuzzing::BytesOf(data, size));
  testing::InProcessGame game;
  fuzzing::RunsWithoutRunError(ReadInitFile);
  return 0;
}
