// Any six bytes as a stored real: written in the 23-character form of a
// position file and read back, it is the very same value.
#include <array>
#include <optional>
#include <string_view>

#include "fuzz_support.h"
#include "reals/real6.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shardkeep;
  if (size != 6) return 0;
  std::array<std::uint8_t, 6> bytes;
  std::copy(data, data + 6, bytes.begin());
  const Real6 stored = Real6::FromBytes(bytes);
  const std::string text = FormatScientific(stored);
  if (text.size() != 23) fuzzing::Broken();
  // A number read skips the blank that stands for a plus sign.
  const std::optional<Extended> read = ParseDecimalReal(std::string_view(text).substr(text[0] == ' ' ? 1 : 0));
  if (!read) fuzzing::Broken();
  Real6 again;
  if (!fuzzing::RunsWithoutRunError([&] { again = Real6::Narrow(*read); })) fuzzing::Broken();
  if (!(again == stored)) fuzzing::Broken();
  return 0;
}
