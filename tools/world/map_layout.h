// The layout of the world's map: which level each room is on, and where each
// room stands in the picture. Within a level the rooms sit on a compass grid
// (north up), found by walking the exits; the levels are stacked as in the
// castle, the upper floor on top and the dungeon at the bottom.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "puzzle_exits.h"
#include "state/game_state.h"

namespace shardkeep {

using Exits = std::array<std::array<int, kDirectionCount + 1>, kRoomCount + 1>;

// The exits of every room once every puzzle is solved.
inline Exits AllExits() {
  Exits exits{};
  for (int room = 1; room <= kRoomCount; ++room) {
    for (int direction = kNorth; direction <= kDown; ++direction) exits[room][direction] = Game.Rooms[room].Exits[direction];
  }
  for (const PuzzleExit& exit : kPuzzleExits) exits[exit.room][exit.direction] = exit.destination;
  return exits;
}

enum Level { kUpperFloor, kGroundFloor, kDungeon, kLevelCount };
using Levels = std::array<Level, kRoomCount + 1>;

// The dark rooms are the dungeon. Of the castle, the ground floor is what
// can be walked to from the start without climbing; the rest is upstairs.
inline Levels LevelsOf(const Exits& exits) {
  Levels levels{};
  for (int room = 1; room <= kRoomCount; ++room) levels[room] = room < kFirstCastleRoom ? kDungeon : kUpperFloor;
  std::queue<int> queue;
  levels[Game.CurrentRoom] = kGroundFloor;
  queue.push(Game.CurrentRoom);
  while (!queue.empty()) {
    const int room = queue.front();
    queue.pop();
    for (int direction = kNorth; direction <= kDown; ++direction) {
      const int next = exits[room][direction];
      if (direction != kUp && next >= kFirstCastleRoom && next <= kRoomCount && levels[next] == kUpperFloor) {
        levels[next] = kGroundFloor;
        queue.push(next);
      }
    }
  }
  return levels;
}

// A point of the picture, in Graphviz points with y upward.
struct Point {
  int x = 0, y = 0;
};

// A level's frame and everything in it.
struct Frame {
  int left = 0, bottom = 0, right = 0, top = 0;
  std::vector<int> boxes;
};

// Room boxes are kBoxWidth by kBoxHeight points, on a grid of cells twice
// kHalfCellWidth by kHalfCellHeight: wide enough between boxes for an
// edge's short label.
inline constexpr int kBoxWidth = 152;
inline constexpr int kBoxHeight = 40;
inline constexpr int kHalfCellWidth = 120;
inline constexpr int kHalfCellHeight = 70;

struct MapLayout {
  std::array<Frame, kLevelCount> frames;
  std::map<int, Point> at;  // the rooms by number
  int width = 0, height = 0;
};

namespace layout {

// A place on the grid, in half cells: a room reached by a compass exit sits
// a whole cell (2) away, one reached by a stair half a cell aside. y grows
// southward.
struct Spot {
  int x = 0, y = 0;
};
inline constexpr Spot kStep[kDirectionCount + 1] = {{0, 0}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}, {1, -1}, {1, 1}};

// The space around a level's rooms inside its frame (the top holds the
// level's name) and between frames.
inline constexpr int kFrameSide = 100;
inline constexpr int kFrameTop = 65;
inline constexpr int kFrameBottom = 45;
inline constexpr int kFrameGap = 50;

// Two boxes overlap unless they are a whole cell apart in one way, or half a
// cell apart in both.
inline bool Clash(Spot a, Spot b) {
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return dx < 2 && dy < 2 && !(dx == 1 && dy == 1);
}

// The free spot nearest to `wanted`; of equally near ones, the first in
// reading order.
inline Spot FreeSpotNear(Spot wanted, const std::map<int, Spot>& placed) {
  for (int radius = 0;; ++radius) {
    std::vector<Spot> ring;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) == radius) ring.push_back({wanted.x + dx, wanted.y + dy});
      }
    }
    const auto distance = [&](Spot s) { return (s.x - wanted.x) * (s.x - wanted.x) + (s.y - wanted.y) * (s.y - wanted.y); };
    std::stable_sort(ring.begin(), ring.end(), [&](Spot a, Spot b) { return distance(a) < distance(b); });
    for (Spot spot : ring) {
      if (std::none_of(placed.begin(), placed.end(), [&](const auto& entry) { return Clash(entry.second, spot); })) {
        return spot;
      }
    }
  }
}

// Lays out one level from `first`, following its exits; rooms of the level
// that its own exits do not reach start again to the east.
inline std::map<int, Spot> PlaceLevel(const std::vector<int>& rooms, int first, const Exits& exits, const Levels& levels) {
  std::map<int, Spot> placed;
  std::vector<int> seeds{first};
  seeds.insert(seeds.end(), rooms.begin(), rooms.end());
  for (int seed : seeds) {
    if (placed.count(seed) != 0) continue;
    int east = 0;
    for (const auto& [room, spot] : placed) east = std::max(east, spot.x + 4);
    placed[seed] = FreeSpotNear({east, 0}, placed);
    std::queue<int> queue;
    queue.push(seed);
    while (!queue.empty()) {
      const int room = queue.front();
      queue.pop();
      for (int direction = kNorth; direction <= kDown; ++direction) {
        const int next = exits[room][direction];
        if (next < 1 || next > kRoomCount || levels[next] != levels[room] || placed.count(next) != 0) continue;
        const Spot from = placed[room];
        placed[next] = FreeSpotNear({from.x + kStep[direction].x, from.y + kStep[direction].y}, placed);
        queue.push(next);
      }
    }
  }
  return placed;
}

// A frame in points (y still southward, top-left at 0,0) around the spots.
inline Frame FrameAround(const std::map<int, Spot>& spots, std::map<int, Point>& at) {
  Frame frame;
  Spot low = spots.begin()->second, high = low;
  for (const auto& [box, spot] : spots) {
    low = {std::min(low.x, spot.x), std::min(low.y, spot.y)};
    high = {std::max(high.x, spot.x), std::max(high.y, spot.y)};
  }
  for (const auto& [box, spot] : spots) {
    at[box] = {kFrameSide + (spot.x - low.x) * kHalfCellWidth, kFrameTop + (spot.y - low.y) * kHalfCellHeight};
    frame.boxes.push_back(box);
  }
  frame.right = 2 * kFrameSide + (high.x - low.x) * kHalfCellWidth;
  frame.bottom = kFrameTop + kFrameBottom + (high.y - low.y) * kHalfCellHeight;
  return frame;
}

inline void Move(Frame& frame, std::map<int, Point>& at, int right, int down) {
  for (int box : frame.boxes) at[box] = {at[box].x + right, at[box].y + down};
  frame.left += right;
  frame.right += right;
  frame.top += down;
  frame.bottom += down;
}

// The room of `level` that a stair joins to the ground floor (an exit
// between the two levels when no stair does), and the ground-floor room at
// its other end; {0, 0} when the level has no way to the ground floor.
inline std::pair<int, int> StairToGround(Level level, const Exits& exits, const Levels& levels) {
  std::pair<int, int> any{0, 0};
  for (int room = 1; room <= kRoomCount; ++room) {
    for (int direction = kNorth; direction <= kDown; ++direction) {
      const int to = exits[room][direction];
      if (to < 1 || to > kRoomCount) continue;
      std::pair<int, int> link{0, 0};
      if (levels[room] == level && levels[to] == kGroundFloor) link = {room, to};
      if (levels[room] == kGroundFloor && levels[to] == level) link = {to, room};
      if (link.first == 0) continue;
      if (direction == kUp || direction == kDown) return link;
      if (any.first == 0) any = link;
    }
  }
  return any;
}

}  // namespace layout

// Lays out every level, stacks them, each shifted so
// that its stair lines up with the ground-floor room it leads to, and turns
// the picture's y upward as Graphviz has it.
inline MapLayout LayOut(const Exits& exits, const Levels& levels) {
  using namespace layout;
  MapLayout map;
  for (int level = 0; level < kLevelCount; ++level) {
    std::vector<int> rooms;
    for (int room = 1; room <= kRoomCount; ++room) {
      if (levels[room] == level) rooms.push_back(room);
    }
    if (rooms.empty()) continue;
    const int first = level == kGroundFloor ? Game.CurrentRoom : rooms.front();
    map.frames[level] = FrameAround(PlaceLevel(rooms, first, exits, levels), map.at);
  }
  int top = 0;
  for (int level = 0; level < kLevelCount; ++level) {
    Frame& frame = map.frames[level];
    if (frame.boxes.empty()) continue;
    const auto [stair, landing] =
        level == kGroundFloor ? std::pair{0, 0} : StairToGround(static_cast<Level>(level), exits, levels);
    Move(frame, map.at, stair == 0 ? 0 : map.at[landing].x - map.at[stair].x, top);
    top = frame.bottom + kFrameGap;
  }
  int left = 0;
  for (const Frame& frame : map.frames) left = std::min(left, frame.left);
  for (Frame& frame : map.frames) {
    Move(frame, map.at, -left, 0);
    map.width = std::max(map.width, frame.right);
    map.height = std::max(map.height, frame.bottom);
  }
  for (auto& [box, point] : map.at) point.y = map.height - point.y;
  for (Frame& frame : map.frames) {
    frame.top = map.height - frame.top;
    frame.bottom = map.height - frame.bottom;
  }
  return map;
}

}  // namespace shardkeep
