// draw_maze: draws the mirror maze as a Graphviz graph (DOT on standard
// output), read from the data files with the game's own readers: a post at
// every corner of the grid, a wall wherever a cell's row text closes a side,
// rows and columns numbered, the entry and the way out marked. The positions
// are in the graph, so it is drawn with `neato -n2`.
//
// Usage: draw_maze [data directory]   (default: the current directory)
#include <iostream>
#include <string>

#include "load_world.h"
#include "state/game_state.h"

namespace {

using namespace shardkeep;

// A side of a cell is open where its character in the row is "1".
bool Open(int row, int column, int direction) {
  const std::string& text = Game.MazeRows[row].str();
  const std::size_t at = static_cast<std::size_t>(kMazeCellWidth * (column - 1) + direction - 1);
  return at < text.size() && text[at] == '1';
}

// A wall between two cells stands when either side is closed.
bool WallNorthOf(int row, int column) { return !Open(row, column, kNorth) || (row > 1 && !Open(row - 1, column, kSouth)); }
bool WallWestOf(int row, int column, int columns) {
  return column > columns ? !Open(row, column - 1, kEast)
                          : !Open(row, column, kWest) || (column > 1 && !Open(row, column - 1, kEast));
}

// The rooms whose exits lead into the maze, for the entry's caption.
std::string WaysIn() {
  std::string rooms;
  for (int room = 1; room <= kRoomCount; ++room) {
    for (int direction = kNorth; direction <= kDown; ++direction) {
      if (Game.Rooms[room].Exits[direction] == kMazeRoom) {
        rooms += (rooms.empty() ? "" : ", ") + Game.Rooms[room].Title.str();
      }
    }
  }
  return rooms;
}

// Cell (row, column) spans the posts from (row - 1, column - 1) to
// (row, column); rows run downward in the picture, y upward in Graphviz.
constexpr int kCellSize = 48;
constexpr int kMargin = 40;

std::string Position(double row, double column) {
  const int x = kMargin + static_cast<int>(column * kCellSize);
  const int y = kMargin + static_cast<int>((kMazeRowCount - row) * kCellSize);
  return "pos=\"" + std::to_string(x) + "," + std::to_string(y) + "\"";
}

std::string Post(int row, int column) { return "p" + std::to_string(row) + "_" + std::to_string(column); }

void PrintWall(int row_from, int column_from, int row_to, int column_to) {
  std::cout << "  " << Post(row_from, column_from) << " -> " << Post(row_to, column_to) << ";\n";
}

void PrintMaze() {
  const int columns = static_cast<int>(Game.MazeRows[1].size()) / kMazeCellWidth;
  const int width = 2 * kMargin + columns * kCellSize;
  const int height = 2 * kMargin + kMazeRowCount * kCellSize;
  std::cout << "// The mirror maze of Shardkeep, drawn by tools/world/draw_maze from data/.\n"
            << "// Render with: neato -n2 -Tsvg (tools/world/redraw-map.sh redraws every picture).\n"
            << "digraph maze {\n"
            << "  graph [bb=\"0,0," << width << "," << height << "\", fontname=\"Helvetica\", fontsize=14, labelloc=b,"
            << " label=\"IN: where you enter, from " << WaysIn() << ".\\lOUT: the way out, into "
            << Game.Rooms[kMazeExitRoom].Title.str() << ".\\l\"];\n"
            << "  node [shape=square, style=filled, color=black, label=\"\", width=0.07, height=0.07, fixedsize=true];\n"
            << "  edge [dir=none, penwidth=5];\n";
  for (int row = 0; row <= kMazeRowCount; ++row) {
    for (int column = 0; column <= columns; ++column) {
      std::cout << "  " << Post(row, column) << " [" << Position(row, column) << "];\n";
    }
  }
  for (int row = 1; row <= kMazeRowCount; ++row) {
    for (int column = 1; column <= columns; ++column) {
      if (WallNorthOf(row, column)) PrintWall(row - 1, column - 1, row - 1, column);
    }
    for (int column = 1; column <= columns + 1; ++column) {
      if (WallWestOf(row, column, columns)) PrintWall(row - 1, column - 1, row, column - 1);
    }
  }
  for (int column = 1; column <= columns; ++column) {
    if (!Open(kMazeRowCount, column, kSouth)) PrintWall(kMazeRowCount, column - 1, kMazeRowCount, column);
  }
  std::cout << "  node [shape=plaintext, style=solid, fixedsize=false, fontname=\"Helvetica\", fontsize=11];\n";
  for (int column = 1; column <= columns; ++column) {
    std::cout << "  column" << column << " [label=\"" << column << "\", " << Position(-0.4, column - 0.5) << "];\n";
  }
  for (int row = 1; row <= kMazeRowCount; ++row) {
    std::cout << "  row" << row << " [label=\"" << row << "\", " << Position(row - 0.5, -0.4) << "];\n";
  }
  std::cout << "  node [shape=box, style=\"filled,rounded\", color=none, width=0.5, height=0.5, fixedsize=true, fontsize=12];\n"
            << "  in [label=\"IN\", fillcolor=\"#bfe3bf\", " << Position(kMazeEntryRow - 0.5, kMazeEntryColumn - 0.5) << "];\n"
            << "  out [label=\"OUT\", fillcolor=\"#f6d29a\", " << Position(kMazeExitRow - 0.5, kMazeExitColumn - 0.5)
            << "];\n"
            << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (!LoadWorld(argc > 1 ? argv[1] : nullptr, "draw_maze")) return 1;
  PrintMaze();
  return 0;
}
