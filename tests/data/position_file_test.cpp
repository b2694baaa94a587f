/*
 * Tests that write a saved position with WritePosition and read it back with LoadPosition. They
 * check the exact CRLF text layout of a slot file and how a slot's name is found among entries
 * that differ only in case or are folders. They also check that a failed save leaves the earlier
 * file untouched, and that a damaged STARTUP.DAT is either refused with a run-time error at a
 * given site or loaded with its odd values kept. Each test works in a fresh TempDir with an
 * InProcessGame, and the helpers below fill, compare and build positions through the shared global
 * Game.
 */
#include "data/position_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "console/output.h"
#include "data_files_support.h"
#include "platform/file_names.h"
#include "support/in_process.h"

namespace shardkeep::testing {
namespace {

// The eight room and direction pairs whose exits a save file holds, in the order their numbers
// appear on the exit line: exit k of that line belongs to pair k.
constexpr int kSavedExitRooms[8][2] = {{5, kNorth},  {15, kWest},  {24, kUp},   {24, kDown},
                                       {25, kEast},  {33, kDown},  {37, kNorth}, {39, kEast}};

// 7 plus 1/60, narrowed to Real6; written out it reads 7.01666666667006E+0000, so the expected
// text shows the rounding of the stored form rather than the exact decimal.
Real6 SevenAndAMinute() { return Real6::Narrow(Add(ExtendedFromInteger(7), ExtendedNearest(1, 60))); }
// Written out this reads 1.00000000000023E-0001, again the stored form's rounding of one tenth.
Real6 OneTenth() { return Real6::Narrow(ExtendedNearest(1, 10)); }

// Names in the current directory, which is the test's TempDir; comparing the whole set shows
// whether any temporary or extra file was left.
std::set<std::string> DirectoryEntries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Splits on CRLF only, and text after the last CRLF is dropped, so a file ending in CRLF yields
// exactly its lines; in a save the last four are flags, counters, reals and comment.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

// A position with something unusual in every field the file holds.
void SetUnusualPosition() {
  // Object is built as name, weight, location (the layout test writes Object{LAMP, 5, 12} as
  // LAMP-12 5), so here the weight is i % 9 and the location i % 52.
  for (int i = 1; i <= kObjectCount; ++i) {
    Game.Objects[i] = Object{Text("THING " + std::to_string(i)), static_cast<std::int16_t>(i % 9),
                             static_cast<std::int16_t>(i % 52)};
  }
  Game.Objects[kFirstShard].Name = "GOLDEN SEPTACRYSTAL";
  // Edge values follow: locations -1 and 300, a 255-byte name, a name with a CRLF inside, an empty
  // name and the int16 extremes, all of which the round trip must bring back unchanged.
  Game.Objects[5].Location = -1;
  Game.Objects[6].Location = 300;
  Game.Objects[7].Name = Text(std::string(255, 'N'));
  Game.Objects[8].Name = "TWO\r\nLINES";
  Game.Objects[9].Name = "";
  Game.Objects[10] = Object{Text("HEAVY"), -32768, 32767};
  const std::int16_t exits[8] = {2, 14, 42, 5, 26, 19, 36, 40};
  for (int k = 0; k < 8; ++k) {
    Game.Rooms[kSavedExitRooms[k][0]].Exits[kSavedExitRooms[k][1]] = exits[k];
  }
  // Flags alternate 0 and 1, and flag 14 is 200, which does not fit a signed byte and is written
  // as -56 (200 - 256).
  for (int f = 0; f < kEventFlagCount; ++f) Game.EventFlags[f] = static_cast<std::uint8_t>(f % 2);
  Game.EventFlags[14] = 200;
  Game.CurrentRoom = 33;
  Game.Score = -5;
  Game.Load = 120;
  Game.MatchesHeld = 4;
  Game.Matches = 4;
  Game.CandleLife = 17;
  Game.DarkTurns = 1;
  Game.MazeRow = 10;
  Game.MazeColumn = 7;
  Game.SoupLeft = 3;
  Game.PressCount = 8;
  Game.Time = SevenAndAMinute();
  Game.Strength = OneTenth();
  // -5/2 gives -2.5, a negative real.
  Game.Energy = Real6::Narrow(ExtendedNearest(-5, 2));
}

// Compares only what a save file holds: objects, the eight saved exits, flags, the eleven counters
// and the three reals; other exits are not compared.
void ExpectSamePosition(const GameState& expected) {
  for (int i = 1; i <= kObjectCount; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    EXPECT_EQ(Game.Objects[i].Name.str(), expected.Objects[i].Name.str());
    EXPECT_EQ(Game.Objects[i].Location, expected.Objects[i].Location);
    EXPECT_EQ(Game.Objects[i].Weight, expected.Objects[i].Weight);
  }
  for (const auto& [room, direction] : kSavedExitRooms) {
    EXPECT_EQ(Game.Rooms[room].Exits[direction], expected.Rooms[room].Exits[direction]);
  }
  EXPECT_EQ(Game.EventFlags, expected.EventFlags);
  // Pointers to members let one loop compare the counters in the order the counter line holds
  // them.
  for (auto counter : {&GameState::CurrentRoom, &GameState::Score, &GameState::Load,
                       &GameState::MatchesHeld, &GameState::Matches, &GameState::CandleLife,
                       &GameState::DarkTurns, &GameState::MazeRow, &GameState::MazeColumn,
                       &GameState::SoupLeft, &GameState::PressCount}) {
    EXPECT_EQ(Game.*counter, expected.*counter);
  }
  // Reals are compared as stored bytes, so the round trip must keep the exact stored form.
  EXPECT_EQ(Game.Time.Bytes(), expected.Time.Bytes());
  EXPECT_EQ(Game.Strength.Bytes(), expected.Strength.Bytes());
  EXPECT_EQ(Game.Energy.Bytes(), expected.Energy.Bytes());
}

// Both helpers load into the global Game, which the checks then read.
void Restore(char slot) { LoadPosition(SlotFileName(slot), Game); }

void LoadStart() { LoadPosition("STARTUP.DAT", Game); }

TEST(PositionFile, SavedPositionLoadsBackFieldForField) {
  TempDir scratch;
  InProcessGame game;
  SetUnusualPosition();
  // The comment is passed in mixed case and comes back upper-cased.
  WritePosition('3', "saved at the gate");
  const GameState saved = Game;

  // Clearing Game first means every field ExpectSamePosition checks must come from the file.
  Game = GameState{};
  Restore('3');
  ExpectSamePosition(saved);
  EXPECT_EQ(Game.PositionComment.str(), "SAVED AT THE GATE");
  // savegam3.DAT is the name the save gets when no spelling of slot 3 exists yet.
  const std::vector<std::string> lines = LinesOf(TempDir::Read("savegam3.DAT"));
  EXPECT_EQ(lines[lines.size() - 4], "0 1 0 1 0 1 0 1 0 1 0 1 0 1 -56 ")
      << "a flag is written as its signed 8-bit value";
}

TEST(PositionFile, WrittenFileHasTheExactLayout) {
  TempDir scratch;
  InProcessGame game;
  // Every other object gets name X, weight 0 and location 0, so each of their lines reads X-0 0.
  for (int i = 1; i <= kObjectCount; ++i) Game.Objects[i] = Object{Text("X"), 0, 0};
  Game.Objects[1] = Object{Text("LAMP"), 5, 12};
  Game.Objects[2] = Object{Text("ROPE"), 5, -1};
  const std::int16_t exits[8] = {2, 14, 42, 5, 26, 19, 36, 40};
  for (int k = 0; k < 8; ++k) {
    Game.Rooms[kSavedExitRooms[k][0]].Exits[kSavedExitRooms[k][1]] = exits[k];
  }
  // Room 5's way up is not among the saved exits, so it must not appear in the file.
  Game.Rooms[5].Exits[kUp] = 24;
  Game.CurrentRoom = 9;
  Game.Score = 10;
  Game.Load = 20;
  Game.MatchesHeld = 3;
  Game.Matches = 4;
  Game.MazeRow = 10;
  Game.MazeColumn = 7;
  // A negative counter; CandleLife and DarkTurns keep their default and appear as 0 on the counter
  // line.
  Game.SoupLeft = -2;
  Game.PressCount = 8;
  Game.Time = OneTenth();
  Game.Strength = SevenAndAMinute();
  Game.Energy = Real6::Narrow(ExtendedNearest(-5, 2));
  WritePosition('1', "Mixed Case, 1");

  // Each object line is NAME-location weight, so a location of -1 gives a double dash.
  std::string expected = "LAMP-12 5\r\nROPE--1 5\r\n";
  for (int i = 3; i <= kObjectCount; ++i) expected += "X-0 0\r\n";
  expected += "2 14 42 5 26 19 36 40\r\n";
  for (int f = 0; f < kEventFlagCount; ++f) expected += "0 ";
  expected += "\r\n";
  expected += "9 10 20 3 4 0 0 10 7 -2 8\r\n";
  // Each real is written in a fixed scientific form with a sign or space in front and a four-digit
  // exponent.
  expected += " 1.00000000000023E-0001  7.01666666667006E+0000 -2.50000000000000E+0000\r\n";
  expected += "MIXED CASE, 1\r\n";
  EXPECT_EQ(TempDir::Read("savegam1.DAT"), expected);
  // Only the slot file remains, and the save showed nothing on the screen.
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"savegam1.DAT"});
  EXPECT_EQ(game.Screen(), "");
}

TEST(PositionFile, SlotFileKeepsTheNameOfAnEntryThatIsAlreadyThere) {
  TempDir scratch;
  InProcessGame game;
  SetUnusualPosition();
  // An entry differing only in case already holds slot 4; the save goes into it instead of
  // creating savegam4.DAT beside it.
  TempDir::Write("SaveGam4.dat", "EARLIER");
  WritePosition('4', "again");
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"SaveGam4.dat"});
  Restore('4');
  EXPECT_EQ(Game.PositionComment.str(), "AGAIN");
}

// Saves copied between machines can leave a slot under several spellings.
// SAVE, RESTORE's check and the loader must reach one and the same of them,
// or the player saves one game and gets another back.
TEST(PositionFile, SaveRestoreAndLoadReachOneFileAmongSpellingsOfASlot) {
  // Each list is a set of spellings that exist at the same time; the trace names the last one.
  const std::vector<std::vector<std::string>> spellings = {
      {"savegam1.DAT", "savegam1.dat"},
      {"SAVEGAM1.DAT", "savegam1.dat", "Savegam1.Dat"},
  };
  for (const std::vector<std::string>& names : spellings) {
    SCOPED_TRACE(names.back());
    TempDir scratch;
    InProcessGame game;
    SetUnusualPosition();
    WritePosition('1', "older");
    // ResolveFileName finds the file actually written, whatever its spelling, before it is removed
    // and its bytes copied under each spelling.
    const std::string older = TempDir::Read(ResolveFileName("savegam1.DAT"));
    std::filesystem::remove(ResolveFileName("savegam1.DAT"));
    for (const std::string& name : names) TempDir::Write(name, older);

    WritePosition('1', "brand new");
    // The slot's name must lead to an existing file, and the restore shows it is the one the new
    // save went into.
    ASSERT_TRUE(FileExists(SlotFileName('1')));
    Restore('1');
    EXPECT_EQ(Game.PositionComment.str(), "BRAND NEW");
    EXPECT_EQ(DirectoryEntries().size(), names.size()) << "the other spellings stay as they were";
  }
}

// A folder spelt like a slot holds no saved game: the regular file among the
// spellings is the slot's, whichever spelling comes first otherwise.
TEST(PositionFile, RegularFileWinsOverAFolderAmongSpellingsOfASlot) {
  // Each pair is a folder spelling and a file spelling of slot 1, with the case swapped between
  // pairs, so the file must win in either order.
  const std::vector<std::pair<std::string, std::string>> folder_and_file = {
      {"SAVEGAM1.DAT", "savegam1.dat"},
      {"savegam1.DAT", "Savegam1.dat"},
  };
  for (const auto& [folder, file] : folder_and_file) {
    SCOPED_TRACE(folder);
    TempDir scratch;
    InProcessGame game;
    SetUnusualPosition();
    WritePosition('1', "older");
    std::filesystem::rename("savegam1.DAT", file);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);

    // RESTORE's check and the load reach the file, not the folder, both before and after a new
    // save, and the folder stays a folder.
    ASSERT_TRUE(FileExists(SlotFileName('1')));
    Restore('1');
    EXPECT_EQ(Game.PositionComment.str(), "OLDER");
    WritePosition('1', "brand new");
    Restore('1');
    EXPECT_EQ(Game.PositionComment.str(), "BRAND NEW");
    EXPECT_EQ(DirectoryEntries(), (std::set<std::string>{folder, file}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
}

TEST(PositionFile, LoadingShowsNothing) {
  TempDir scratch;
  InProcessGame game;
  SetUnusualPosition();
  WritePosition('2', "a comment");
  // Discarding what the save displayed leaves only the load's output to check.
  game.ForgetScreen();
  Restore('2');
  EXPECT_EQ(Game.PositionComment.str(), "A COMMENT");
  EXPECT_EQ(game.Screen(), "");
}

TEST(PositionFile, LoadReplacesTheEightSavedExitsButNotRoomFivesWayUp) {
  TempDir scratch;
  InProcessGame game;
  SetUnusualPosition();
  WritePosition('6', "");
  // After the save, room 5's way up is changed, the saved exits are cleared and an unsaved exit of
  // room 24 is set, so the load's effect on each can be told apart.
  Game.Rooms[5].Exits[kUp] = 24;
  for (const auto& [room, direction] : kSavedExitRooms) Game.Rooms[room].Exits[direction] = 0;
  Game.Rooms[24].Exits[kNorth] = 11;

  Restore('6');
  EXPECT_EQ(Game.Rooms[5].Exits[kUp], 24);
  // Room 5 north and room 39 east come back from the file; the other two keep their values from
  // before the load.
  EXPECT_EQ(Game.Rooms[5].Exits[kNorth], 2);
  EXPECT_EQ(Game.Rooms[39].Exits[kEast], 40);
  EXPECT_EQ(Game.Rooms[24].Exits[kNorth], 11);
}

TEST(PositionFile, MissingFileIsErrorTwo) {
  TempDir scratch;
  InProcessGame game;
  // The startup file and a slot that was never saved both end with the file-not-found run error at
  // the same site.
  EXPECT_TRUE(IsRunError(RunErrorOf(LoadStart), kFileNotFound, 0x0201));
  EXPECT_TRUE(IsRunError(RunErrorOf([] { Restore('7'); }), kFileNotFound, 0x0201));
}

// Saves that fail leave the slot's earlier file as it was and no half-written
// file beside it; the run still ends with error 101.
TEST(PositionFile, FailedSaveKeepsTheEarlierFile) {
  TempDir scratch;
  InProcessGame game;
  SetUnusualPosition();
  TempDir::Write("savegam5.DAT", "EARLIER");

  // Every name the save could give its temporary file is taken.
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    // Folders under every temporary name make each attempt to create the file fail, which gives
    // the error at 0x0301.
    mkdir(TemporarySaveName("savegam5.DAT", attempt).c_str(), 0755);
  }
  EXPECT_TRUE(IsRunError(RunErrorOf([] { WritePosition('5', "x"); }), kWriteFailure, 0x0301));
  EXPECT_EQ(TempDir::Read("savegam5.DAT"), "EARLIER");
  // The folders are removed so that the second part starts with only the slot file.
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    std::filesystem::remove(TemporarySaveName("savegam5.DAT", attempt));
  }

  // A file size limit makes the write fail part-way through the objects.
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small_limit = old_limit;
  small_limit.rlim_cur = 600;
  // SIGXFSZ is ignored so that going past the limit makes the write return an error instead of
  // ending the test process; the limit and the handler are put back before any check.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small_limit);
  const auto error = RunErrorOf([] { WritePosition('5', "x"); });
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(IsRunError(error, kWriteFailure, 0x0302));
  EXPECT_EQ(TempDir::Read("savegam5.DAT"), "EARLIER");
  // No temporary file was left beside the slot.
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"savegam5.DAT"});
}

// What the game showed before a save reaches the screen first: when that
// write fails, the run ends before the save touches any file.
TEST(PositionFile, FailedScreenWriteBeforeASaveLeavesTheFilesAlone) {
  TempDir scratch;
  InProcessGame game;
  SetUnusualPosition();
  TempDir::Write("savegam5.DAT", "EARLIER");
  // A terminal whose Write reports zero bytes written, so flushing pending output fails.
  struct BrokenScreen : ScriptedTerminal {
    BrokenScreen() : ScriptedTerminal("") {}
    std::size_t Write(std::string_view) override { return 0; }
  } broken;
  SetActiveTerminal(&broken);
  // Text shown before the save, which the save must send to the screen first; the failure comes
  // from that write.
  PrintIndented("Saving.");
  const auto error = RunErrorOf([] { WritePosition('5', "x"); });
  // The real terminal is put back before any ASSERT can return early and leave the broken one
  // active.
  SetActiveTerminal(&game.Terminal());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kWriteFailure);
  // The error site lies in the console's segment, not the data files', so the failure came from
  // the screen write.
  EXPECT_EQ(error->site.segment, kConsoleSegment);
  EXPECT_EQ(TempDir::Read("savegam5.DAT"), "EARLIER");
  EXPECT_EQ(DirectoryEntries(), std::set<std::string>{"savegam5.DAT"});
}

// Damaged starting positions: each is refused with the run-time error, or
// loaded with its odd values kept where nothing indexes a table with them.
std::vector<std::string> GoodLines() {
  // One line per object as name-location weight, then the exits, fifteen zero flags, counters with
  // room 9 and maze place 1,1, three reals and the comment START.
  std::vector<std::string> lines;
  for (int i = 1; i <= kObjectCount; ++i) {
    lines.push_back("THING " + std::to_string(i) + "-" + std::to_string(i % 52) + " 1");
  }
  lines.push_back("2 14 42 5 26 19 36 40");
  lines.push_back("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
  lines.push_back("9 0 0 0 0 0 0 1 1 0 0");
  lines.push_back(" 7.00000000000000E+0000  1.00000000000000E+0002  1.00000000000000E+0002");
  lines.push_back("START");
  return lines;
}

// Every line, the last included, ends with CRLF, as in a written file.
std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Indices into GoodLines(): the exit line comes right after the object lines at 100, and the last
// four lines follow it.
enum Line { kObjectLine = 0, kExitLine = 100, kFlagLine, kCounterLine, kRealLine, kCommentLine };

// Each builder returns a function that produces the damaged bytes when the test calls bytes().
std::function<std::string()> WithLine(int index, std::string text) {
  return [index, text] {
    std::vector<std::string> lines = GoodLines();
    lines[index] = text;
    return Joined(lines);
  };
}

// Keeps the first `size` bytes, which may cut a line in the middle.
std::function<std::string()> CutAt(std::size_t size) {
  return [size] { return Joined(GoodLines()).substr(0, size); };
}

// Keeps only the lines before index `line`, so the file ends cleanly after the line before it.
std::function<std::string()> CutBefore(int line) {
  return [line] {
    const std::vector<std::string> lines = GoodLines();
    return Joined({lines.begin(), lines.begin() + line});
  };
}

// One damaged file: its bytes, and either the expected run error code and site, or code 0 with
// checks run on the loaded Game.
struct DamagedPosition {
  const char* what;
  std::function<std::string()> bytes;
  int code;                          // 0: loads
  std::uint16_t offset;              // in the data files' segment
  std::function<void()> check = [] {};  // for a file that loads
};

// Lets gtest print a case by its description.
void PrintTo(const DamagedPosition& c, std::ostream* out) { *out << c.what; }

class PositionFileDamaged : public ::testing::TestWithParam<DamagedPosition> {};

TEST_P(PositionFileDamaged, IsRefusedOrLoadedHarmlessly) {
  TempDir scratch;
  InProcessGame game;
  TempDir::Write("STARTUP.DAT", GetParam().bytes());
  const auto error = RunErrorOf(LoadStart);
  if (GetParam().code == 0) {
    // The formatted error is built only when the assertion fails, that is, when error holds one.
    ASSERT_FALSE(error) << FormatRunError(*error);
    GetParam().check();
  } else {
    EXPECT_TRUE(IsRunError(error, GetParam().code, GetParam().offset));
  }
}

// A cut inside a name and LF-only line ends give a read failure, while a file that ends after the
// objects gets the same site as room 0.
INSTANTIATE_TEST_SUITE_P(
    Files, PositionFileDamaged,
    ::testing::Values(
        DamagedPosition{"empty", CutAt(0), kReadFailure, 0x0203},
        DamagedPosition{"ends inside an object name", CutAt(Joined(GoodLines()).find("THING 50") + 3),
                        kReadFailure, 0x0203},
        DamagedPosition{"lines ending in LF alone",
                        [] {
                          std::string bytes = Joined(GoodLines());
                          // Removing every CR leaves LF-only line ends, which the loader refuses.
                          std::erase(bytes, '\r');
                          return bytes;
                        },
                        kReadFailure, 0x0203},
        DamagedPosition{"ends after the objects: no room", CutBefore(kExitLine), kBadNumber, 0x020A},
        DamagedPosition{"location that is no number", WithLine(kObjectLine + 4, "LAMP-abc 1"),
                        kBadNumber, 0x0204},
        DamagedPosition{"location beyond 32 bits", WithLine(kObjectLine, "LAMP-3000000000 1"),
                        kBadNumber, 0x0204},
        DamagedPosition{"a dash inside a name", WithLine(kObjectLine, "TWO-PART-3 1"), kBadNumber,
                        0x0204},
        DamagedPosition{"weight that is no number", WithLine(kObjectLine + 99, "LAMP-3 5kg"),
                        kBadNumber, 0x0205},
        DamagedPosition{"exit that is no number", WithLine(kExitLine, "2 14 x 5 26 19 36 40"),
                        kBadNumber, 0x0206},
        DamagedPosition{"exit to room 52", WithLine(kExitLine, "2 14 42 5 26 19 36 52"),
                        kBadNumber, 0x0207},
        DamagedPosition{"exit to room -1", WithLine(kExitLine, "-1 14 42 5 26 19 36 40"),
                        kBadNumber, 0x0207},
        DamagedPosition{"flag that is no number", WithLine(kFlagLine, "0 0 yes"), kBadNumber, 0x0208},
        DamagedPosition{"counter that is no number", WithLine(kCounterLine, "9 1.5"), kBadNumber,
                        0x0209},
        DamagedPosition{"room 0", WithLine(kCounterLine, "0 0 0 0 0 0 0 1 1 0 0"), kBadNumber,
                        0x020A},
        DamagedPosition{"room 52", WithLine(kCounterLine, "52 0 0 0 0 0 0 1 1 0 0"), kBadNumber,
                        0x020A},
        DamagedPosition{"room -3", WithLine(kCounterLine, "-3 0 0 0 0 0 0 1 1 0 0"), kBadNumber, 0x020A},
        DamagedPosition{"real that is no number", WithLine(kRealLine, "7 seven 1"), kBadNumber,
                        0x020B},
        DamagedPosition{"locations that are no room are kept",
                        WithLine(kObjectLine + 2, "LAMP-300 70000"), 0, 0,
                        [] {
                          // 70000 does not fit 16 bits and keeps its low 16: 70000 - 65536 = 4464.
                          EXPECT_EQ(Game.Objects[3].Location, 300);
                          EXPECT_EQ(Game.Objects[3].Weight, 4464);
                        }},
        DamagedPosition{"location -1 is nowhere", WithLine(kObjectLine, "LAMP--1 5"), 0, 0,
                        [] { EXPECT_TRUE(Game.IsNowhere(1)); }},
        DamagedPosition{"a name of 300 bytes keeps 255",
                        WithLine(kObjectLine, std::string(300, 'N') + "-3 1"), 0, 0,
                        [] {
                          // The 300-byte name is cut to 255, and the rest of its line does not
                          // spill into object 2.
                          EXPECT_EQ(Game.Objects[1].Name.str(), std::string(255, 'N'));
                          EXPECT_EQ(Game.Objects[2].Name.str(), "THING 2");
                        }},
        DamagedPosition{"flags keep their low 8 bits",
                        WithLine(kFlagLine, "256 257 -1 $1FF 2 0 0 0 0 0 0 0 0 0 0"), 0, 0,
                        [] {
                          // Each flag keeps its low 8 bits: 256 gives 0, 257 gives 1, -1 gives
                          // 255, and hex $1FF (511) gives 255.
                          EXPECT_EQ(Game.EventFlags[0], 0);
                          EXPECT_EQ(Game.EventFlags[1], 1);
                          EXPECT_EQ(Game.EventFlags[2], 255);
                          EXPECT_EQ(Game.EventFlags[3], 255);
                          EXPECT_EQ(Game.EventFlags[4], 2);
                        }},
        DamagedPosition{"maze place off the map is kept",
                        WithLine(kCounterLine, "$33 0 0 0 0 0 0 40 -5 0 0"), 0, 0,
                        [] {
                          // Hex $33 is 51; the maze row and column are kept even though they lie
                          // off the map.
                          EXPECT_EQ(Game.CurrentRoom, 51);
                          EXPECT_EQ(Game.MazeRow, 40);
                          EXPECT_EQ(Game.MazeColumn, -5);
                        }},
        DamagedPosition{"exits spread over two lines",
                        WithLine(kExitLine, "2 14 42 5\r\n26\r\n19 36 40 and more"), 0, 0,
                        [] {
                          // Exits are read as numbers across line breaks, and whatever follows the
                          // eighth on its line is skipped, so the counter line is still found.
                          EXPECT_EQ(Game.Rooms[25].Exits[kEast], 26);
                          EXPECT_EQ(Game.Rooms[39].Exits[kEast], 40);
                          EXPECT_EQ(Game.CurrentRoom, 9);
                        }},
        DamagedPosition{"extra fields after lines 101 to 104 are ignored",
                        [] {
                          std::vector<std::string> lines = GoodLines();
                          for (int i = kExitLine; i <= kRealLine; ++i) lines[i] += " 77 junk";
                          return Joined(lines);
                        },
                        0, 0,
                        [] {
                          // The extra 77 is not taken as a further flag, counter or real, and the
                          // comment line still reads START.
                          EXPECT_EQ(Game.EventFlags[14], 0);
                          EXPECT_EQ(Game.CurrentRoom, 9);
                          EXPECT_EQ(Game.PressCount, 0);
                          EXPECT_EQ(Game.Energy, Real6::FromInteger(100));
                          EXPECT_EQ(Game.PositionComment.str(), "START");
                        }},
        DamagedPosition{"reals in any decimal form", WithLine(kRealLine, "7 +100.0 2.5e3"), 0, 0,
                        [] {
                          EXPECT_EQ(Game.Time, Real6::FromInteger(7));
                          EXPECT_EQ(Game.Strength, Real6::FromInteger(100));
                          EXPECT_EQ(Game.Energy, Real6::FromInteger(2500));
                        }},
        DamagedPosition{"ends after the counters: zero reals, empty comment",
                        CutBefore(kRealLine), 0, 0,
                        [] {
                          // Missing reals read as zero and a missing comment as empty, without any
                          // error.
                          EXPECT_TRUE(Game.Time.IsZero());
                          EXPECT_TRUE(Game.Energy.IsZero());
                          EXPECT_EQ(Game.PositionComment.str(), "");
                        }},
        DamagedPosition{"comment of 300 bytes keeps 255",
                        WithLine(kCommentLine, std::string(300, 'c') + "\r\nLINE 106"), 0, 0,
                        [] { EXPECT_EQ(Game.PositionComment.str(), std::string(255, 'c')); }}));

TEST(PositionFile, RealTooLargeForTheStoredFormIsAnOverflow) {
  TempDir scratch;
  InProcessGame game;
  // 1e39 is too large for Real6's stored form; only the error code is checked, not its site.
  TempDir::Write("STARTUP.DAT", WithLine(kRealLine, "7 1e39 1")());
  const auto error = RunErrorOf(LoadStart);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kFloatOverflow);
}

}  // namespace
}  // namespace shardkeep::testing
