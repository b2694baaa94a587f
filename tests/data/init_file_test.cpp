/*
 * Checks ReadInitFile against INITFILE.DAT files written into a TempDir. InitFileLayout produces a
 * complete file (maze rows, then verbs, then rooms, each line ending in CR LF), and each test
 * replaces one part. The tests cover how a room record splits into a title and six exits, how long
 * texts and large numbers are cut, what happens to lines after the last room, and which error
 * number and data-segment offset each kind of damaged file raises. ExitsOf reads one room's exits
 * back out of Game.Rooms so they can be compared.
 */
#include "data/init_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data_files_support.h"
#include "state/game_state.h"

namespace shardkeep::testing {
namespace {

// A whole initialisation file whose parts the tests change one at a time:
// rows "ROW1".., verbs "VERB1".., rooms "ROOM 1-0 0 0 0 0 0"... Each part
// is followed by CR LF.
struct InitFileLayout {
  // The vectors are 0-based while Game.MazeRows, Game.Verbs and Game.Rooms are indexed from 1, so
  // maze_rows[2] ends up in MazeRows[3].
  std::vector<std::string> maze_rows;
  std::vector<std::string> verbs;
  std::vector<std::string> rooms;

  InitFileLayout() {
    for (int i = 1; i <= kMazeRowCount; ++i) maze_rows.push_back("ROW" + std::to_string(i));
    for (int i = 1; i <= kVerbCount; ++i) verbs.push_back("VERB" + std::to_string(i));
    // A room record is its title, a dash, and six exit numbers. This default reads back as title
    // "ROOM n" with all exits zero.
    for (int i = 1; i <= kRoomCount; ++i) rooms.push_back("ROOM " + std::to_string(i) + "-0 0 0 0 0 0");
  }

  std::string Bytes() const {
    std::string bytes;
    // Parts are written in the order the reader expects them: rows, then verbs, then rooms.
    for (const auto* part : {&maze_rows, &verbs, &rooms}) {
      for (const std::string& line : *part) bytes += line + "\r\n";
    }
    return bytes;
  }
};

using Exits = std::array<int, 6>;

// Copies Exits[1..kDirectionCount] of the room into slots 0 upward; any slot not filled stays
// zero.
Exits ExitsOf(int room) {
  Exits exits{};
  for (int j = 1; j <= kDirectionCount; ++j) exits[j - 1] = Game.Rooms[room].Exits[j];
  return exits;
}

struct RoomRecordCase {
  const char* what;
  std::string record;  // room 1's record, before its CR LF
  std::string title;
  Exits exits;
  std::string next_title;  // what room 2 then reads as
};

void PrintTo(const RoomRecordCase& c, std::ostream* out) { *out << c.what; }

class InitFileRoomRecord : public ::testing::TestWithParam<RoomRecordCase> {};

// rooms[0] holds room 1's record. Checking room 2's title shows where the reader resumed after the
// record. Checking room 51 shows the whole file was still read through to the end.
TEST_P(InitFileRoomRecord, GivesTitleExitsAndTheStartOfTheNextRecord) {
  TempDir scratch;
  InitFileLayout layout;
  layout.rooms[0] = GetParam().record;
  TempDir::Write("INITFILE.DAT", layout.Bytes());
  ReadInitFile();
  EXPECT_EQ(Game.Rooms[1].Title.str(), GetParam().title);
  EXPECT_EQ(ExitsOf(1), GetParam().exits);
  EXPECT_EQ(Game.Rooms[2].Title.str(), GetParam().next_title);
  EXPECT_EQ(Game.Rooms[51].Title.str(), "ROOM 51");
}

// Exit numbers are read across line ends; everything after the sixth exit up to the next CR LF is
// skipped. An extra CR LF after a record therefore becomes the start of room 2's title. "$" marks
// hexadecimal: $C is 12 and $33 is 51. 65548 is 65536 + 12, so its low 16 bits give 12.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InitFileRoomRecord,
    ::testing::Values(
        RoomRecordCase{"one line", "A DARK CELL-0 0 0 12 0 0", "A DARK CELL", {0, 0, 0, 12, 0, 0},
                       "ROOM 2"},
        RoomRecordCase{"text over two lines keeps CR LF", "A LONG\r\nHALL-1 2 3 4 5 6",
                       "A LONG\r\nHALL", {1, 2, 3, 4, 5, 6}, "ROOM 2"},
        RoomRecordCase{"LF alone inside a text is an ordinary byte", "A\nB-0 0 0 0 0 0", "A\nB",
                       {0, 0, 0, 0, 0, 0}, "ROOM 2"},
        RoomRecordCase{"exits spread over lines", "HALL-1\r\n2 3\r\n\r\n 4 5\r\n6 51 NOTES",
                       "HALL", {1, 2, 3, 4, 5, 6}, "ROOM 2"},
        RoomRecordCase{"exits on the line after the dash", "HALL-\r\n0 0 0 0 0 9", "HALL",
                       {0, 0, 0, 0, 0, 9}, "ROOM 2"},
        RoomRecordCase{"comment after the sixth exit", "HALL-0 0 0 0 0 7 stairs to the crypt",
                       "HALL", {0, 0, 0, 0, 0, 7}, "ROOM 2"},
        RoomRecordCase{"blank line after a record starts the next title", "HALL-0 0 0 0 0 0\r\n",
                       "HALL", {0, 0, 0, 0, 0, 0}, "\r\nROOM 2"},
        RoomRecordCase{"300-byte text keeps 255", std::string(300, 't') + "-0 0 0 0 0 5",
                       std::string(255, 't'), {0, 0, 0, 0, 0, 5}, "ROOM 2"},
        RoomRecordCase{"signed and hexadecimal exits", "HALL-$C +3 -0 $33 0 0", "HALL",
                       {12, 3, 0, 51, 0, 0}, "ROOM 2"},
        RoomRecordCase{"an exit keeps its low 16 bits", "HALL-65548 0 0 0 0 0", "HALL",
                       {12, 0, 0, 0, 0, 0}, "ROOM 2"}));

// The mixed-case name "InitFile.dat" is still found. Verb texts keep their trailing blank and
// their lower case. The 300-character maze row is cut to 255.
TEST(InitFile, MazeRowsAndVerbWordsAreStoredAsWritten) {
  TempDir scratch;
  InitFileLayout layout;
  layout.maze_rows[2] = std::string(300, '#');
  layout.verbs[18] = "TAKE ";
  layout.verbs[19] = "drop";
  TempDir::Write("InitFile.dat", layout.Bytes());
  ReadInitFile();
  EXPECT_EQ(Game.MazeRows[3].str(), std::string(255, '#'));
  EXPECT_EQ(Game.MazeRows[4].str(), "ROW4");
  EXPECT_EQ(Game.MazeRows[10].str(), "ROW10");
  EXPECT_EQ(Game.Verbs[19].str(), "TAKE ");
  EXPECT_EQ(Game.Verbs[20].str(), "drop");
  EXPECT_EQ(Game.Verbs[39].str(), "VERB39");
  EXPECT_EQ(Game.Rooms[1].Title.str(), "ROOM 1");
}

// Cutting off the final CR LF ends the file right after "3". The missing exits read as zero,
// overwriting the 9 set before the read.
TEST(InitFile, FileEndingInsideTheLastExitsGivesZerosAndTrailingLinesAreIgnored) {
  TempDir scratch;
  InitFileLayout layout;
  layout.rooms[50] = "TOWER-1 2 3";
  std::string bytes = layout.Bytes();
  bytes.resize(bytes.size() - 2);
  TempDir::Write("INITFILE.DAT", bytes);
  Game.Rooms[51].Exits[6] = 9;
  ReadInitFile();
  EXPECT_EQ(ExitsOf(51), (Exits{1, 2, 3, 0, 0, 0}));

  // Once room 51 is read nothing more is parsed, even a line that looks like a record.
  layout.rooms[50] = "TOWER-0 0 0 0 0 4\r\nwhatever follows-x y z";
  TempDir::Write("INITFILE.DAT", layout.Bytes());
  ReadInitFile();
  EXPECT_EQ(ExitsOf(51), (Exits{0, 0, 0, 0, 0, 4}));
}

// code and offset are the expected error number and its offset in the data files' segment.
struct DamagedInitFile {
  const char* what;
  std::function<void()> make;  // writes (or fails to write) INITFILE.DAT
  int code;
  std::uint16_t offset;
};

void PrintTo(const DamagedInitFile& c, std::ostream* out) { *out << c.what; }

// room is 1-based. The record is captured by value because the lambda runs later, inside the test.
std::function<void()> WithRoom(int room, std::string record) {
  return [room, record] {
    InitFileLayout layout;
    layout.rooms[room - 1] = record;
    TempDir::Write("INITFILE.DAT", layout.Bytes());
  };
}

class InitFileDamaged : public ::testing::TestWithParam<DamagedInitFile> {};

TEST_P(InitFileDamaged, EndsTheRunWithTheErrorReport) {
  TempDir scratch;
  GetParam().make();
  EXPECT_TRUE(IsRunError(RunErrorOf(ReadInitFile), GetParam().code, GetParam().offset));
}

// Each failure has its own site: 0x0101 when the file is missing, 0x0102 when it cannot be read,
// 0x0103 when it ends early, 0x0104 for an exit that does not parse as a number, and 0x0105 for a
// number that is not a room. 70000's low 16 bits give 4464, which is past room 51. "HALL-WAY-0"
// ends its title at the first dash, so "WAY-0" is read as an exit.
INSTANTIATE_TEST_SUITE_P(
    Failures, InitFileDamaged,
    ::testing::Values(
        DamagedInitFile{"missing", [] {}, kFileNotFound, 0x0101},
        DamagedInitFile{"a directory", [] { mkdir("initfile.dat", 0755); }, kReadFailure, 0x0102},
        DamagedInitFile{"empty", [] { TempDir::Write("INITFILE.DAT", ""); }, kReadFailure, 0x0103},
        DamagedInitFile{"ends inside a room text",
                        [] {
                          // Keeping 6 bytes of "ROOM 30" leaves "ROOM 3", so the file ends partway
                          // through room 30's title, before its dash.
                          const std::string bytes = InitFileLayout().Bytes();
                          TempDir::Write("INITFILE.DAT", bytes.substr(0, bytes.find("ROOM 30") + 6));
                        },
                        kReadFailure, 0x0103},
        DamagedInitFile{"lines ending in LF alone",
                        [] {
                          std::string bytes = InitFileLayout().Bytes();
                          // Without any CR, reading fails at the same site as a file that ends
                          // early.
                          std::erase(bytes, '\r');
                          TempDir::Write("INITFILE.DAT", bytes);
                        },
                        kReadFailure, 0x0103},
        DamagedInitFile{"exit that is no number", WithRoom(7, "HALL-0 0 abc 0 0 0"), kBadNumber,
                        0x0104},
        DamagedInitFile{"exit beyond 32 bits", WithRoom(7, "HALL-0 99999999999 0 0 0 0"),
                        kBadNumber, 0x0104},
        DamagedInitFile{"a second dash in a text", WithRoom(7, "HALL-WAY-0 0 0 0 0 0"),
                        kBadNumber, 0x0104},
        DamagedInitFile{"exit to room 52", WithRoom(7, "HALL-52 0 0 0 0 0"), kBadNumber, 0x0105},
        DamagedInitFile{"exit to room -1", WithRoom(51, "HALL-0 0 0 0 0 -1"), kBadNumber, 0x0105},
        DamagedInitFile{"exit whose low 16 bits are no room", WithRoom(7, "HALL-70000 0 0 0 0 0"),
                        kBadNumber, 0x0105}));

}  // namespace
}  // namespace shardkeep::testing
