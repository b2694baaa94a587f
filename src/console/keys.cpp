#include "console/keys.h"

#include <algorithm>
#include <deque>
#include <string>

#include "console/console.h"
#include "console/line_echo.h"
#include "console/output_queue.h"
#include "platform/run_error.h"

namespace shardkeep {

namespace {

constexpr FailSite kKeyReadSite{kConsoleSegment, 0x0201};
constexpr FailSite kShowAgainSite{kConsoleSegment, 0x0203};

// How long a lone Esc waits on a real terminal for the rest of a sequence.
constexpr int kEscapeWaitMs = 50;

constexpr int kEscape = 27;


// Scan codes of the keys that escape sequences name.
constexpr int kScanF1 = 0x3B;
constexpr int kScanShiftF1 = 0x54;
constexpr int kScanCtrlF1 = 0x5E;
constexpr int kScanAltF1 = 0x68;
constexpr int kScanIns = 0x52, kScanHome = 0x47, kScanPgUp = 0x49, kScanDel = 0x53, kScanEnd = 0x4F,
              kScanPgDn = 0x51;
constexpr int kScanUp = 0x48, kScanLeft = 0x4B, kScanRight = 0x4D, kScanDown = 0x50;
constexpr int kScanCtrlLeft = 0x73, kScanCtrlRight = 0x74;
constexpr int kScanAlt1 = 0x78;
constexpr int kScanCtrlHome = 0x77, kScanCtrlEnd = 0x75, kScanCtrlPgUp = 0x84, kScanCtrlPgDn = 0x76;
constexpr int kScanUnknown = 0;

// Alt+A to Alt+Z in alphabetical order.
constexpr int kAltLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// After a stop: the prompt and the line typed so far, where the cursor
// stands now (on a row of its own, below what was written meanwhile).
void ShowLastLineAgain() {
  const Console& console = ActiveConsole();
  QueueForScreen(ShownLine(console.prompt_shown, console.typed_line), kShowAgainSite);
  FlushOutput();
}

// A raw byte: held-back bytes first, then the terminal. Returns kEndOfInput
// or kNoByteYet without raising; callers decide what an end means.
int NextByte(int timeout_ms) {
  Console& console = ActiveConsole();
  std::deque<int>& held_back = console.held_back;
  for (;;) {
    int byte;
    if (!held_back.empty()) {
      byte = held_back.front();
      held_back.pop_front();
    } else {
      byte = console.terminal->ReadByte(timeout_ms);
    }
    if (byte == Terminal::kScreenLost) {
      ShowLastLineAgain();
      continue;
    }
    if (console.swallow_line_feed) {
      console.swallow_line_feed = false;
      if (byte == '\n') continue;
    }
    return byte;
  }
}

// The byte that may follow an Esc: on a terminal it must come at once, or
// the Esc was pressed alone.
int FollowingByte() {
  return NextByte(ActiveTerminal().IsInteractive() ? kEscapeWaitMs : -1);
}

bool IsControlByte(int byte) { return byte < 32 || byte == 127; }

// The modifier of an xterm sequence (the second parameter): 2 Shift, 3 Alt,
// 5 Ctrl; 1 or none is no modifier.
int FunctionKeyScan(int number, int modifier) {
  const int offset = number - 1;  // F1 is number 1
  switch (modifier) {
    case 0:
    case 1: return kScanF1 + offset;
    case 2: return kScanShiftF1 + offset;
    case 3: return kScanAltF1 + offset;
    case 5: return kScanCtrlF1 + offset;
    default: return kScanUnknown;
  }
}

// The function key number (1 to 10) of a "CSI n ~" sequence, 0 if none.
int FunctionKeyOfTilde(int parameter) {
  if (parameter >= 11 && parameter <= 15) return parameter - 10;
  if (parameter >= 17 && parameter <= 21) return parameter - 11;
  return 0;
}

int TildeKeyScan(int parameter, int modifier) {
  if (const int f = FunctionKeyOfTilde(parameter); f != 0) return FunctionKeyScan(f, modifier);
  const bool ctrl = modifier == 5;
  if (modifier > 1 && !ctrl) return kScanUnknown;
  switch (parameter) {
    case 1:
    case 7: return ctrl ? kScanCtrlHome : kScanHome;
    case 2: return ctrl ? kScanUnknown : kScanIns;
    case 3: return ctrl ? kScanUnknown : kScanDel;
    case 4:
    case 8: return ctrl ? kScanCtrlEnd : kScanEnd;
    case 5: return ctrl ? kScanCtrlPgUp : kScanPgUp;
    case 6: return ctrl ? kScanCtrlPgDn : kScanPgDn;
    default: return kScanUnknown;
  }
}

// Final letters shared by "ESC [" and "ESC O" sequences.
int LetterKeyScan(int final_byte, int modifier) {
  const bool ctrl = modifier == 5;
  if (modifier > 1 && !ctrl) {
    if (final_byte >= 'P' && final_byte <= 'S') return FunctionKeyScan(final_byte - 'P' + 1, modifier);
    return kScanUnknown;
  }
  switch (final_byte) {
    case 'A': return ctrl ? kScanUnknown : kScanUp;
    case 'B': return ctrl ? kScanUnknown : kScanDown;
    case 'C': return ctrl ? kScanCtrlRight : kScanRight;
    case 'D': return ctrl ? kScanCtrlLeft : kScanLeft;
    case 'H': return ctrl ? kScanCtrlHome : kScanHome;
    case 'F': return ctrl ? kScanCtrlEnd : kScanEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return FunctionKeyScan(final_byte - 'P' + 1, modifier);
    default: return kScanUnknown;
  }
}

// The rest of "ESC [": parameters, then one final byte. A control byte or
// the end of input inside the sequence ends it; the control byte is kept.
int ReadCsiScan() {
  int first = FollowingByte();
  if (first == '[') {  // the Linux console's F1 to F5: ESC [ [ A .. E
    const int letter = FollowingByte();
    if (letter >= 'A' && letter <= 'E') return FunctionKeyScan(letter - 'A' + 1, 0);
    if (letter >= 0 && IsControlByte(letter)) ActiveConsole().held_back.push_front(letter);
    return kScanUnknown;
  }
  int parameters[2] = {0, 0};
  // Where the digits of the parameter being read go: nowhere after the
  // second, so that no count grows however long the list is.
  int* parameter = &parameters[0];
  for (int byte = first;; byte = FollowingByte()) {
    if (byte < 0 || IsControlByte(byte)) {
      if (byte >= 0) ActiveConsole().held_back.push_front(byte);
      return kScanUnknown;
    }
    if (byte >= '0' && byte <= '9') {
      if (parameter != nullptr) *parameter = std::min(*parameter * 10 + (byte - '0'), 999);
      continue;
    }
    if (byte == ';') {
      parameter = parameter == &parameters[0] ? &parameters[1] : nullptr;
      continue;
    }
    if (byte >= 0x20 && byte <= 0x3F) continue;  // other parameter and intermediate bytes
    if (byte == '~') return TildeKeyScan(parameters[0], parameters[1]);
    return LetterKeyScan(byte, parameters[1]);
  }
}

// After Esc: a whole escape sequence, an Alt key, or a lone Esc.
Key ReadAfterEscape() {
  const int next = FollowingByte();
  if (next < 0) return Key{kEscape, false};
  if (IsControlByte(next)) {
    ActiveConsole().held_back.push_front(next);
    return Key{kEscape, false};
  }
  if (next == '[') return Key{MapExtendedKey(ReadCsiScan()), true};
  if (next == 'O') {
    const int final_byte = FollowingByte();
    const int scan = final_byte < 0 ? kScanUnknown : LetterKeyScan(final_byte, 0);
    if (scan != kScanUnknown) return Key{MapExtendedKey(scan), true};
    if (final_byte >= 0) ActiveConsole().held_back.push_front(final_byte);
    return Key{MapExtendedKey(kAltLetterScans['O' - 'A']), true};  // Alt+O
  }
  if (next >= 'a' && next <= 'z') return Key{MapExtendedKey(kAltLetterScans[next - 'a']), true};
  if (next >= 'A' && next <= 'Z') return Key{MapExtendedKey(kAltLetterScans[next - 'A']), true};
  if (next >= '1' && next <= '9') return Key{MapExtendedKey(kScanAlt1 + (next - '1')), true};
  if (next == '0') return Key{MapExtendedKey(kScanAlt1 + 9), true};
  return Key{MapExtendedKey(kScanUnknown), true};  // Alt with a punctuation key
}

}  // namespace

int MapExtendedKey(int scan) {
  struct Group {
    int first_scan, last_scan, first_code;
  };
  static constexpr Group kGroups[] = {
      {0x5E, 0x67, 138},  // Ctrl+F1 to Ctrl+F10
      {0x54, 0x5D, 148},  // Shift+F1 to Shift+F10
      {0x68, 0x71, 158},  // Alt+F1 to Alt+F10
      {0x3B, 0x44, 206},  // F1 to F10
      {0x78, 0x81, 216},  // Alt+1 to Alt+9, Alt+0
  };
  for (const Group& group : kGroups) {
    if (scan >= group.first_scan && scan <= group.last_scan) return group.first_code + scan - group.first_scan;
  }
  for (int letter = 0; letter < 26; ++letter) {
    if (kAltLetterScans[letter] == scan) return 168 + letter;
  }
  struct Single {
    int scan, code;
  };
  static constexpr Single kSingles[] = {
      {kScanIns, 194},      {kScanHome, 195},      {kScanPgUp, 196},     {kScanDel, 197},
      {kScanEnd, 198},      {kScanPgDn, 199},      {kScanUp, 200},       {kScanLeft, 201},
      {kScanRight, 202},    {kScanDown, 203},      {kScanCtrlLeft, 204}, {kScanCtrlRight, 205},
      {kScanCtrlHome, 226}, {kScanCtrlEnd, 227},   {kScanCtrlPgUp, 228}, {kScanCtrlPgDn, 229},
  };
  for (const Single& single : kSingles) {
    if (single.scan == scan) return single.code;
  }
  return 0;
}

std::optional<Key> ReadKeyUnlessEnd() {
  // The screen is up to date whenever the game waits for a key. Nothing is
  // shown between the bytes of one key, so once per key is enough; a key
  // held back from the last one comes without a wait.
  if (ActiveConsole().held_back.empty()) FlushOutput();
  const int byte = NextByte(-1);
  if (byte < 0) return std::nullopt;
  if (byte == 0) {
    const int scan = NextByte(-1);
    if (scan < 0) RaiseRunError(kReadFailure, kKeyReadSite);
    return Key{MapExtendedKey(scan), true};
  }
  if (byte == kEscape) return ReadAfterEscape();
  return Key{byte, false};
}

namespace {

// Waits for one key; end of input is run-time error 100.
Key ReadKey() {
  const std::optional<Key> key = ReadKeyUnlessEnd();
  if (!key) RaiseRunError(kReadFailure, kKeyReadSite);
  return *key;
}

}  // namespace

int ReadKeyCode() { return ReadKey().code; }

char ReadYesNo() {
  for (;;) {
    const Key key = ReadKey();
    if (key.extended) continue;
    int code = key.code;
    if (code >= 'a' && code <= 'z') code -= 32;
    if (code == 'Y' || code == 'N') return static_cast<char>(code);
  }
}

char ReadKeyFrom(std::string_view allowed) {
  for (;;) {
    const Key key = ReadKey();
    if (key.extended || key.code == 0) continue;
    if (allowed.find(static_cast<char>(key.code)) != std::string_view::npos) return static_cast<char>(key.code);
  }
}

void SwallowLineFeedAfterReturn() { ActiveConsole().swallow_line_feed = true; }

}  // namespace shardkeep
