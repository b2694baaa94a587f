#include "data/passages.h"

#include <string>

#include "console/output.h"
#include "data/text_file_reader.h"

namespace shardkeep {

namespace {

constexpr OpenSites kOpenSites{{kDataSegment, 0x0401}, {kDataSegment, 0x0402}};

// A line of the passage file, its line end consumed. Lines may end in CR LF,
// CR or LF alone, so a file saved by an editor that drops the CRs still works.
Text ReadPassageLine(TextFileReader& file) {
  Text line = file.ReadTextLine();
  file.SkipLine();
  return line;
}

}  // namespace

void ShowPassage(std::string_view name) {
  TextFileReader file("PASSAGES.DAT", kOpenSites, LineEnds::kCarriageReturnOrLineFeed);
  const std::string header = "*" + std::string(name);
  // A passage that is not in the file shows nothing; one that the file ends
  // inside shows the lines up to the end. Neither waits for a "*" line.
  if (!file.SkipPastLine(header) || file.AtEnd()) return;
  PrintIndented(ReadPassageLine(file));
  while (!file.AtEnd()) {
    const Text line = ReadPassageLine(file);
    if (!line.empty() && line[0] == '*') return;
    PrintIndented(line);
  }
}

}  // namespace shardkeep
