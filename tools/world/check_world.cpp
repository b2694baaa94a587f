// check_world: loads the world's data files with the game's own readers and
// fails on any broken rule of the world: counts and formats, line ends,
// names and titles, exits, reachability, the maze, object words (in every
// state of names play brings about, and the commands the passages tell the
// player to type), fixed weights, the starting position and the passages.
//
// Usage: check_world [data directory]   (default: the current directory)
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "load_world.h"
#include "parser/resolve.h"
#include "puzzle_exits.h"
#include "state/game_state.h"

namespace {

using namespace shardkeep;

int failures = 0;

void Fail(const std::string& message) {
  std::cerr << "world: " << message << "\n";
  ++failures;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) Fail("cannot read " + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits a CR LF file into lines, failing on any other line end.
std::vector<std::string> CrLfLines(const std::string& name) {
  const std::string bytes = ReadFile(name);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else if (c == '\r' || c == '\n') {
      Fail(name + ": a line end that is not CR LF after line " + std::to_string(lines.size()));
    } else if (c > 126 || (c < 32 && c != '\t')) {
      Fail(name + ": a byte that is not plain ASCII on line " + std::to_string(lines.size() + 1));
    } else {
      line += static_cast<char>(c);
    }
  }
  if (!line.empty()) Fail(name + ": the last line has no CR LF");
  return lines;
}

bool AllOf(const std::string& text, const char* allowed) {
  return text.find_first_not_of(allowed) == std::string::npos;
}

constexpr const char* kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

// "n n ... n": `count` whole numbers of digits, single blanks between.
bool IsNumberList(const std::string& text, int count) {
  std::istringstream in(text);
  std::string number;
  int seen = 0;
  while (std::getline(in, number, ' ')) {
    if (number.empty() || !AllOf(number, "0123456789")) return false;
    ++seen;
  }
  return seen == count && text.back() != ' ';
}

// A name or title, a "-", then `count` numbers.
bool IsRecord(const std::string& line, int count) {
  const std::size_t dash = line.find('-');
  return dash != std::string::npos && dash > 0 && IsNumberList(line.substr(dash + 1), count);
}

bool IsObjectName(const std::string& name) {
  return !name.empty() && AllOf(name, kNameCharacters) && name.front() != ' ' && name.back() != ' ' &&
         std::string(kCapitals).find(name.front()) != std::string::npos;
}

void CheckInitFileLayout() {
  const std::vector<std::string> lines = CrLfLines("INITFILE.DAT");
  if (lines.size() < 10 + 39 + 51) {
    Fail("INITFILE.DAT has too few lines");
    return;
  }
  for (int i = 0; i < 51; ++i) {
    const std::string& line = lines[10 + 39 + i];
    if (!IsRecord(line, 6)) Fail("room " + std::to_string(i + 1) + " is not 'Title-n n n n n n': " + line);
  }
}

void CheckVerbs() {
  const char* directions[] = {"N", "S", "W", "E", "U", "D"};
  std::set<std::string> seen;
  for (int verb = 1; verb <= kVerbCount; ++verb) {
    const std::string& word = Game.Verbs[verb].str();
    if (word.empty() || !AllOf(word, kCapitals)) Fail("verb " + std::to_string(verb) + " is not a word in capitals: '" + word + "'");
    if (!seen.insert(word).second) Fail("verb word used twice: " + word);
  }
  for (int j = 0; j < 6; ++j) {
    if (Game.Verbs[25 + j] != directions[j]) Fail("direction verb " + std::to_string(25 + j) + " must be " + directions[j]);
  }
}

void CheckRoomTitles() {
  for (int room = 1; room <= kRoomCount; ++room) {
    const std::string& title = Game.Rooms[room].Title.str();
    if (title.empty() || title.size() > 40) Fail("room " + std::to_string(room) + " needs a short title");
    if (title.find_first_of("\r\n") != std::string::npos) Fail("room " + std::to_string(room) + " title runs over lines");
    if (title.front() < 'A' || title.front() > 'Z') Fail("room " + std::to_string(room) + " title must start with a capital");
  }
}

void CheckExitsAndReachability() {
  for (const PuzzleExit& exit : kPuzzleExits) {
    if (Game.Rooms[exit.room].Exits[exit.direction] != 0) {
      Fail("the puzzle exit of room " + std::to_string(exit.room) + " must start closed");
    }
    Game.Rooms[exit.room].Exits[exit.direction] = static_cast<std::int16_t>(exit.destination);
  }
  std::array<bool, kRoomCount + 1> reached{};
  std::queue<int> queue;
  queue.push(Game.CurrentRoom);
  reached[Game.CurrentRoom] = true;
  auto visit = [&](int room) {
    if (room >= 1 && room <= kRoomCount && !reached[room]) {
      reached[room] = true;
      queue.push(room);
    }
  };
  while (!queue.empty()) {
    const int room = queue.front();
    queue.pop();
    for (int direction = kNorth; direction <= kDown; ++direction) visit(Game.Rooms[room].Exits[direction]);
    if (room == kMazeRoom) visit(kMazeExitRoom);
    // The blinding doors carry the player off.
    for (const CarryingDoor& door : kCarryingDoors) {
      if (Game.Objects[door.door].Location == room) visit(door.destination);
    }
  }
  for (int room = 1; room <= kRoomCount; ++room) {
    if (!reached[room]) Fail("room " + std::to_string(room) + " cannot be reached");
  }
}

// The king can never be carried up: from his cell to the tower there must
// be a way that takes no exit upward.
void CheckKingsWayOut() {
  std::array<bool, kRoomCount + 1> reached{};
  std::queue<int> queue;
  queue.push(kKingsCell);
  reached[kKingsCell] = true;
  while (!queue.empty()) {
    const int room = queue.front();
    queue.pop();
    std::vector<int> next;
    for (int direction = kNorth; direction <= kDown; ++direction) {
      if (direction != kUp) next.push_back(Game.Rooms[room].Exits[direction]);
    }
    if (room == kMazeRoom) next.push_back(kMazeExitRoom);
    for (const CarryingDoor& door : kCarryingDoors) {
      if (Game.Objects[door.door].Location == room) next.push_back(door.destination);
    }
    for (int destination : next) {
      if (destination >= 1 && destination <= kRoomCount && !reached[destination]) {
        reached[destination] = true;
        queue.push(destination);
      }
    }
  }
  if (!reached[kTower]) Fail("the king cannot be carried to the tower without going up");
}

bool MazeOpen(int row, int column, int direction) {
  const std::string& text = Game.MazeRows[row].str();
  const std::size_t position = kMazeCellWidth * (static_cast<std::size_t>(column) - 1) + direction;
  return position <= text.size() && text[position - 1] == '1';
}

void CheckMaze() {
  constexpr int kColumns = kMazeExitColumn;
  for (int row = 1; row <= kMazeRowCount; ++row) {
    if (Game.MazeRows[row].size() < kMazeCellWidth * kColumns) Fail("maze row " + std::to_string(row) + " has fewer than seven columns");
  }
  const int columns = static_cast<int>(Game.MazeRows[1].size() / kMazeCellWidth);
  for (int row = 1; row <= kMazeRowCount; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const std::string where = " at row " + std::to_string(row) + " column " + std::to_string(column);
      if (row == 1 && MazeOpen(row, column, kNorth)) Fail("maze edge open north" + where);
      if (row == kMazeRowCount && MazeOpen(row, column, kSouth)) Fail("maze edge open south" + where);
      if (column == 1 && MazeOpen(row, column, kWest)) Fail("maze edge open west" + where);
      if (column == columns && MazeOpen(row, column, kEast)) Fail("maze edge open east" + where);
      if (row < kMazeRowCount && MazeOpen(row, column, kSouth) != MazeOpen(row + 1, column, kNorth)) Fail("maze south/north mismatch" + where);
      if (column < columns && MazeOpen(row, column, kEast) != MazeOpen(row, column + 1, kWest)) Fail("maze east/west mismatch" + where);
    }
  }
  std::vector<std::vector<bool>> seen(kMazeRowCount + 1, std::vector<bool>(columns + 2));
  std::queue<std::pair<int, int>> queue;
  queue.push({kMazeEntryRow, kMazeEntryColumn});
  seen[kMazeEntryRow][kMazeEntryColumn] = true;
  while (!queue.empty()) {
    const auto [row, column] = queue.front();
    queue.pop();
    if (row == kMazeExitRow && column == kMazeExitColumn) return;
    const int moves[4][3] = {{kNorth, -1, 0}, {kSouth, 1, 0}, {kWest, 0, -1}, {kEast, 0, 1}};
    for (const auto& move : moves) {
      const int r = row + move[1], c = column + move[2];
      if (MazeOpen(row, column, move[0]) && r >= 1 && r <= kMazeRowCount && c >= 1 && c <= columns && !seen[r][c]) {
        seen[r][c] = true;
        queue.push({r, c});
      }
    }
  }
  Fail("the maze has no way from row 1 column 1 to its way out");
}

std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

std::set<std::string> reported;

void FailOnce(const std::string& message) {
  if (reported.insert(message).second) Fail(message);
}

// The names the rules give objects during play, after the name each starts
// with. Two renamings take an object out of the world for good, the rope tied
// to the statue or the stand and the string tied to the magnet: a word may
// still reach it, since it is never at hand again. (So no word reaches the
// rope hanging from the ceiling, which no verb needs.)
struct Renaming {
  int object;
  std::vector<const char*> names;
  int gone;  // the object that leaves the world with the first renaming, or 0
};

const Renaming kRenamings[] = {{kMedusa, {"STONE STATUE"}, 0},
                               {kRope, {"ROPE TIED TO STAND"}, kRope},
                               {kNut, {"SHELL"}, 0},
                               {kFirstShard, {"GOLDEN SEPTACRYSTAL"}, 0},
                               {kStatue, {"STAND", "ROPE FROM CEILING"}, 0},
                               {kMagnet, {"STRING TIED TO MAGNET"}, kString}};

// Calls `visit` once for every state of names that play can bring about
// together, with the objects that are gone in it; Game holds those names
// meanwhile and its own names again afterwards.
template <typename Visit>
void ForEachNameState(Visit visit) {
  constexpr std::size_t count = std::size(kRenamings);
  std::array<Text, count> original;
  for (std::size_t r = 0; r < count; ++r) original[r] = Game.Objects[kRenamings[r].object].Name;
  std::array<std::size_t, count> step{};
  while (true) {
    std::array<bool, kObjectCount + 1> gone{};
    for (std::size_t r = 0; r < count; ++r) {
      const Renaming& renaming = kRenamings[r];
      Game.Objects[renaming.object].Name = step[r] == 0 ? original[r] : Text(renaming.names[step[r] - 1]);
      if (step[r] > 0 && renaming.gone != 0) gone[renaming.gone] = true;
    }
    // The rope hangs from the ceiling only once it is tied.
    const bool possible = !(Game.Objects[kStatue].Name == "ROPE FROM CEILING" && !gone[kRope]);
    if (possible) visit(gone);
    std::size_t r = 0;
    while (r < count && ++step[r] > kRenamings[r].names.size()) step[r++] = 0;
    if (r == count) break;
  }
  for (std::size_t r = 0; r < count; ++r) Game.Objects[kRenamings[r].object].Name = original[r];
}

void CheckObjectWords() {
  for (int object = 1; object <= kObjectCount; ++object) {
    const std::string& name = Game.Objects[object].Name.str();
    const std::string number = std::to_string(object);
    if (!IsObjectName(name)) Fail("object " + number + " name is not in capitals: '" + name + "'");
    if (name.size() > 30) Fail("object " + number + " name is too long for the room listing");
    for (const char* special : {"DOWN", "ALL", "SOUP"}) {
      if (name.rfind(special, 0) == 0) Fail("object " + number + " name starts with the special word " + special);
    }
  }
  // In every state of names, the first word of each name must reach its
  // own object, or else one that is gone for good.
  ForEachNameState([](const std::array<bool, kObjectCount + 1>& gone) {
    for (int object = 1; object <= kObjectCount; ++object) {
      if (gone[object]) continue;
      const std::string word = FirstWord(Game.Objects[object].Name.str());
      const int found = FindObject(word);
      if (found != object && !gone[found]) {
        FailOnce("in play, the word " + word + " of " + Game.Objects[object].Name.str() + " (object " +
                 std::to_string(object) + ") reaches " + Game.Objects[found].Name.str() + " (object " +
                 std::to_string(found) + ")");
      }
    }
  });
  // A first word that begins another name's first word (BOOK and BOOKCASE)
  // would take a player who shortens the longer one to the wrong thing.
  for (int object = 1; object <= kObjectCount; ++object) {
    const std::string word = FirstWord(Game.Objects[object].Name.str());
    for (int other = 1; other <= kObjectCount; ++other) {
      const std::string other_word = FirstWord(Game.Objects[other].Name.str());
      if (other != object && other_word.starts_with(word)) {
        Fail("object " + std::to_string(object) + ": its word " + word + " begins the word " + other_word + " of object " +
             std::to_string(other));
      }
    }
  }
}

// The special word that verbs 18 to 21 take in place of an object.
std::string SpecialWordOf(int verb) {
  switch (verb) {
    case kClimbVerb: return "DOWN";
    case kTakeVerb:
    case kDropVerb: return "ALL";
    case kEatVerb: return "SOUP";
    default: return "";
  }
}

// True when `word`, typed after an object verb, names a thing by the first
// word of its name in some state of play.
bool NamesAThing(const std::string& word) {
  bool named = false;
  ForEachNameState([&](const std::array<bool, kObjectCount + 1>& gone) {
    const int found = FindObject(word);
    if (found != 0 && !gone[found] && FirstWord(Game.Objects[found].Name.str()) == word) named = true;
  });
  return named;
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsCapital(c) || (c >= 'a' && c <= 'z'); }

// A command that a passage tells the player to type stands in capitals in a
// line of ordinary prose: an object verb, one blank and a word. The word must
// be a special word of the verb or the first word of a thing's name that
// reaches that thing. (Lines all in capitals are inscriptions, not orders.)
void CheckTypedWords() {
  const std::vector<std::string> lines = CrLfLines("PASSAGES.DAT");
  std::string passage;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '*') {
      passage = line.substr(1);
      continue;
    }
    if (line.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) continue;
    std::vector<std::pair<std::size_t, std::size_t>> words;  // runs of capitals standing alone
    for (std::size_t i = 0; i < line.size();) {
      if (!IsCapital(line[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < line.size() && IsCapital(line[end])) ++end;
      const bool alone = (i == 0 || !IsLetter(line[i - 1])) && (end == line.size() || !IsLetter(line[end]));
      if (alone) words.emplace_back(i, end);
      i = end;
    }
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
      if (words[k].second + 1 != words[k + 1].first || line[words[k].second] != ' ') continue;
      const std::string verb = line.substr(words[k].first, words[k].second - words[k].first);
      const std::string word = line.substr(words[k + 1].first, words[k + 1].second - words[k + 1].first);
      int number = 0;
      for (int v = 1; v <= kLastSpecialWordVerb; ++v) {
        if (Game.Verbs[v] == verb) number = v;
      }
      if (number == 0 || word == SpecialWordOf(number)) continue;
      if (!NamesAThing(word)) Fail("passage " + passage + " tells the player to type " + verb + " " + word + ", and " + word + " is the first word of no thing it reaches");
    }
  }
}

void CheckWeights() {
  const std::pair<int, int> fixed[] = {{kRope, 15},      {kLastingFood, 5}, {kStrongDrink, 10}, {kHiccupDrink, 10},
                                       {kMatchbook, 1},  {kNut, 1},         {kCord, 1},         {kKing, 0},
                                       {kMedusa, 0},     {kBeast, 0},       {kVampire, 0}};
  for (const auto& [object, weight] : fixed) {
    if (Game.Objects[object].Weight != weight) Fail("object " + std::to_string(object) + " must weigh " + std::to_string(weight));
  }
  for (int shard = kFirstShard; shard <= kMetalShard; ++shard) {
    if (Game.Objects[shard].Weight != Game.Objects[kCoffinShard].Weight || Game.Objects[shard].Weight <= 0) {
      Fail("shard " + std::to_string(shard) + " must weigh what object 72 weighs");
    }
  }
}

void CheckStartingPosition() {
  if (Game.CurrentRoom < kFirstCastleRoom) Fail("the game must start in the castle");
  if (Game.Score != 0) Fail("the score must start at 0");
  int carried = 0;
  for (int object = 1; object <= kObjectCount; ++object) {
    const int location = Game.Objects[object].Location;
    if (location == kCarried) carried += Game.Objects[object].Weight;
    if (location != kCarried && (location < 0 || location > kRoomCount)) Fail("object " + std::to_string(object) + " starts outside the world");
    if (location == kMazeRoom) Fail("object " + std::to_string(object) + " starts in the maze");
  }
  if (Game.Load != carried) Fail("Load must equal the weight carried");
  for (int flag = 0; flag < kEventFlagCount; ++flag) {
    if (Game.EventFlags[flag] != 0) Fail("event flag " + std::to_string(flag) + " must start clear");
  }
  if (Game.SoupLeft != 15) Fail("SoupLeft must start at 15");
  if (Game.PressCount != 0 || Game.DarkTurns != 0 || Game.CandleLife != 0) Fail("counters must start at 0");
  if (!(Game.Time == Real6::FromInteger(7))) Fail("Time must start at 7.0");
  if (!(Game.Strength == Real6::FromInteger(100))) Fail("Strength must start at 100.0");
  if (Game.Energy.IsZero() || Game.Matches <= 0) Fail("Energy and Matches must leave room to play");
}

void CheckPositionLayout() {
  const std::vector<std::string> lines = CrLfLines("STARTUP.DAT");
  if (lines.size() < 105) {
    Fail("STARTUP.DAT has fewer than 105 lines");
    return;
  }
  for (int i = 0; i < 100; ++i) {
    if (!IsRecord(lines[i], 2) || !IsObjectName(lines[i].substr(0, lines[i].find('-')))) Fail("object line " + std::to_string(i + 1) + " is not 'NAME-location weight'");
  }
}

const char* const kPassageNames[] = {
    "INTRO", "INST1", "INST2", "INST3", "VAMPKILL", "MEDUSA", "NONOTHING", "ONLYARMOR", "ONLYSHIELD",
    "BOTHTHINGS", "NOFOOD", "SLEEPDUNGEON", "GOTCAUGHT", "DARK", "KINGSBED", "FORGOTVAMP", "PLAQUE",
    "MURAL", "READPILL", "MATCHBOOK", "SLAB", "CANMOVESLAB", "MIRROR", "BOOK", "CORD", "STATUE", "CUMBINI",
    "REVIVO", "NOGLOVES", "GLOVES", "OPENCOFFIN", "UKILLBEAST", "BEASTKILLSYOU", "KILLVAMP", "MOVESLAB",
    "COVERCRYPT", "OVERFLOW", "DRINKWATER", "FELLTHRU", "SPILLSOUP", "STONEMELTS", "SEESRING", "CRUSHED",
    "TAKESRING", "FORMKEY", "JUMP", "GOTKING", "ANDORB", "BUTNOTORB", "NOTKING", "BUTORB", "ORORB"};

void CheckPassages() {
  const std::vector<std::string> lines = CrLfLines("PASSAGES.DAT");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > 76) Fail("PASSAGES.DAT line " + std::to_string(i + 1) + " is longer than 76 characters");
  }
  for (const char* name : kPassageNames) {
    const std::string header = std::string("*") + name;
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != header) ++at;
    if (at == lines.size()) {
      Fail(std::string("passage ") + name + " is missing");
      continue;
    }
    std::size_t end = at + 2;  // the first body line is always shown
    while (end < lines.size() && (lines[end].empty() || lines[end][0] != '*')) ++end;
    if (at + 1 >= lines.size() || end >= lines.size()) Fail(std::string("passage ") + name + " is not ended by a '*' line");
    if (at + 1 < lines.size() && lines[at + 1].rfind('*', 0) == 0) Fail(std::string("passage ") + name + " is empty");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadWorld(argc > 1 ? argv[1] : nullptr, "world")) return 1;
  CheckInitFileLayout();
  CheckPositionLayout();
  CheckVerbs();
  CheckRoomTitles();
  CheckMaze();
  CheckObjectWords();
  CheckWeights();
  CheckStartingPosition();
  CheckExitsAndReachability();
  CheckKingsWayOut();
  CheckPassages();
  CheckTypedWords();
  if (failures > 0) {
    std::cerr << "world: " << failures << " problem(s)\n";
    return 1;
  }
  std::cout << "world: all checks passed\n";
  return 0;
}
