#include "data/passages.h"

#include <string>
#include <utility>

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

std::vector<Text> ReadPassage(std::string_view name) {
  TextFileReader file("PASSAGES.DAT", kOpenSites, LineEnds::kCarriageReturnOrLineFeed);
  const std::string header = "*" + std::string(name);
  std::vector<Text> lines;
  // A passage that is not in the file has no lines; one that the file ends
  // inside has the lines up to the end. Neither waits for a "*" line.
  if (!file.SkipPastLine(header) || file.AtEnd()) return lines;
  lines.push_back(ReadPassageLine(file));
  while (!file.AtEnd()) {
    Text line = ReadPassageLine(file);
    if (!line.empty() && line[0] == '*') break;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace shardkeep
