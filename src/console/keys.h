// Single keys. Ordinary bytes are keys; the escape sequence of a function,
// cursor or Alt key is read whole and becomes one extended key with the code
// of the PC key table (138 to 229). A zero byte followed by a PC scan code is
// also read as that extended key.
#pragma once

#include <optional>
#include <string_view>

namespace shardkeep {

struct Key {
  int code;       // the byte, or the extended key's code (0 for one we do not know)
  bool extended;  // a function, cursor or Alt key
};

// Codes of the extended keys that line editing uses.
inline constexpr int kUpKey = 200;
inline constexpr int kRightKey = 202;
inline constexpr int kF1Key = 206;
inline constexpr int kF3Key = 208;

// Waits for one key; nothing when the input has ended before it.
std::optional<Key> ReadKeyUnlessEnd();

// The code of the next key, nothing shown.
int ReadKeyCode();

// The code of an extended key by its PC scan code; 0 for a scan code the
// table does not list.
int MapExtendedKey(int scan);

// Waits for Y or N in either case and returns the capital.
char ReadYesNo();

// Waits for a key whose code is one of `allowed` and returns it.
char ReadKeyFrom(std::string_view allowed);

// After a CR that ended a line: an LF that comes right after it belongs to
// the same Enter and is dropped.
void SwallowLineFeedAfterReturn();

}  // namespace shardkeep
