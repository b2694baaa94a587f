#include "data/position_file.h"

#include <array>
#include <cstdint>
#include <string>

#include "console/letter_case.h"
#include "console/output_queue.h"
#include "data/exits.h"
#include "data/temporary_save_file.h"
#include "data/text_file_reader.h"
#include "platform/file_names.h"
#include "state/game_state.h"

namespace shardkeep {

namespace {

// The eight exits that the puzzles change and a position carries, in the
// order of line 101. Room 5's up exit is not among them: once changed it
// stays changed for the rest of the run.
struct SavedExit {
  int room;
  int direction;
};
constexpr std::array<SavedExit, 8> kSavedExits{{{kRopeRoom, kNorth},
                                                {kNutDoorRoom, kWest},
                                                {kJunction, kUp},
                                                {kJunction, kDown},
                                                {kMuralRoom, kEast},
                                                {kSlabRoom, kDown},
                                                {kGateRoom, kNorth},
                                                {kKingsBedRoom, kEast}}};

// The counters in the order of line 103.
constexpr std::array<std::int16_t GameState::*, 11> kCounters{
    &GameState::CurrentRoom, &GameState::Score,      &GameState::Load,
    &GameState::MatchesHeld, &GameState::Matches,    &GameState::CandleLife,
    &GameState::DarkTurns,   &GameState::MazeRow,    &GameState::MazeColumn,
    &GameState::SoupLeft,    &GameState::PressCount};

// The reals in the order of line 104.
constexpr std::array<Real6 GameState::*, 3> kReals{&GameState::Time, &GameState::Strength,
                                                   &GameState::Energy};

constexpr OpenSites kLoadOpenSites{{kDataSegment, 0x0201}, {kDataSegment, 0x0202}};
constexpr FailSite kNameCutShort{kDataSegment, 0x0203};
constexpr FailSite kLocationNumber{kDataSegment, 0x0204};
constexpr FailSite kWeightNumber{kDataSegment, 0x0205};
constexpr FailSite kExitNumber{kDataSegment, 0x0206};
constexpr FailSite kExitOutOfRange{kDataSegment, 0x0207};
constexpr FailSite kFlagNumber{kDataSegment, 0x0208};
constexpr FailSite kCounterNumber{kDataSegment, 0x0209};
constexpr FailSite kRoomOutOfRange{kDataSegment, 0x020A};
constexpr FailSite kRealNumber{kDataSegment, 0x020B};


// Numbers joined by single blanks.
template <typename Numbers>
std::string Joined(const Numbers& numbers) {
  std::string line;
  for (const auto& number : numbers) {
    if (!line.empty()) line += ' ';
    line += std::to_string(number);
  }
  return line;
}

}  // namespace

std::string SlotFileName(char slot) { return std::string("savegam") + slot + ".DAT"; }

void LoadPosition(const std::string& file_name, GameState& game) {
  TextFileReader file(file_name, kLoadOpenSites);
  for (int object = 1; object <= kObjectCount; ++object) {
    game.Objects[object].Name = file.ReadTextUpTo('-', kNameCutShort);
    game.Objects[object].Location = file.ReadInteger(kLocationNumber);
    game.Objects[object].Weight = file.ReadInteger(kWeightNumber);
    file.SkipLine();
  }
  for (const SavedExit& exit : kSavedExits) {
    game.Rooms[exit.room].Exits[exit.direction] = ReadExit(file, kExitNumber, kExitOutOfRange);
  }
  file.SkipLine();
  for (std::uint8_t& flag : game.EventFlags) {
    flag = static_cast<std::uint8_t>(file.ReadInteger(kFlagNumber) & 0xFF);
  }
  file.SkipLine();
  for (std::int16_t GameState::*counter : kCounters) {
    game.*counter = file.ReadInteger(kCounterNumber);
  }
  // Values that index a table are refused: an exit is followed into the
  // room table and the player's room is looked up in it. Locations, flags
  // and the other counters are kept as loaded; the rules that use them
  // guard them.
  if (game.CurrentRoom < 1 || game.CurrentRoom > kRoomCount) {
    RaiseRunError(kBadNumber, kRoomOutOfRange);
  }
  file.SkipLine();
  for (Real6 GameState::*real : kReals) game.*real = Real6::Narrow(file.ReadReal(kRealNumber));
  file.SkipLine();
  game.PositionComment = file.ReadTextLine();
  file.SkipLine();
}

void WritePosition(char slot, const Text& comment) {
  FlushOutput();  // a failed screen write ends the run before the save begins
  const std::string slot_file = ResolveFileName(SlotFileName(slot));
  TemporarySaveFile save(slot_file);
  for (int object = 1; object <= kObjectCount; ++object) {
    const Object& thing = Game.Objects[object];
    // The name is written whole and the "-" after it, never cut off: the
    // loader keeps the first 255 bytes of a name and reads on to its "-".
    save.WriteLine(thing.Name.str() + "-" + std::to_string(thing.Location) + " " +
                   std::to_string(thing.Weight));
  }
  std::array<int, kSavedExits.size()> exits{};
  for (std::size_t i = 0; i < kSavedExits.size(); ++i) {
    exits[i] = Game.Rooms[kSavedExits[i].room].Exits[kSavedExits[i].direction];
  }
  save.WriteLine(Joined(exits));
  std::string flags;
  for (std::uint8_t flag : Game.EventFlags) {
    flags += std::to_string(static_cast<std::int8_t>(flag)) + " ";
  }
  save.WriteLine(flags);
  std::array<int, kCounters.size()> counters{};
  for (std::size_t i = 0; i < kCounters.size(); ++i) counters[i] = Game.*kCounters[i];
  save.WriteLine(Joined(counters));
  std::string reals;
  for (Real6 GameState::*real : kReals) {
    if (!reals.empty()) reals += ' ';
    reals += FormatScientific(Game.*real);
  }
  save.WriteLine(reals);
  save.WriteLine(UpperCase(comment).str());
  save.RenameOverSlot();
}

}  // namespace shardkeep
