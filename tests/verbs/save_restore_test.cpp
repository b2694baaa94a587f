#include "verbs/save_restore.h"

#include <gtest/gtest.h>

#include <string>

#include "data/position_file.h"
#include "platform/file_names.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace shardkeep::testing {
namespace {

// The restored game shows the comment saved with it, on the screen only,
// cut with its lead-in to the longest text.
TEST(Restore, ShowsTheSavedCommentOnTheScreenOnly) {
  TempDir scratch;
  InProcessGame game;
  Game.CurrentRoom = kFirstCastleRoom;
  WritePosition('2', Text(std::string(250, 'c')));
  Game.PrinterOn = true;
  game.ForgetScreen();
  LoadRestoredPosition('2');
  EXPECT_EQ(game.Screen(), "The comment was: " + std::string(255 - 17, 'C') + "\n\n");
  EXPECT_EQ(Game.PositionComment.str(), std::string(250, 'C'));
  EXPECT_FALSE(FileExists("PRINTER.TXT"));
}

}  // namespace
}  // namespace shardkeep::testing
