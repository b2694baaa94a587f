#include "frontends/browser/web_terminal.h"

#include <emscripten/emscripten.h>

// The page side lives in the Module object the page hands to the game:
// Module.screen writes bytes to the page's terminal, Module.keyboard holds
// the queue of typed bytes.

EM_JS(void, web_screen_write, (const char* bytes, int length), {
  Module.screen.write(HEAPU8.slice(bytes, bytes + length));
});

EM_JS(int, web_keyboard_take, (), { return Module.keyboard.take(); });

// Resolves with the next byte, or with -2 when timeout_ms (0 or more) passes
// first; a negative timeout waits as long as it takes.
EM_ASYNC_JS(int, web_keyboard_wait, (int timeout_ms), { return await Module.keyboard.wait(timeout_ms); });

namespace shardkeep {

std::size_t WebTerminal::Write(std::string_view bytes) {
  web_screen_write(bytes.data(), static_cast<int>(bytes.size()));
  return bytes.size();
}

int WebTerminal::ReadByte(int timeout_ms) {
  const int queued = web_keyboard_take();
  if (queued >= 0) return queued;
  return web_keyboard_wait(timeout_ms);
}

}  // namespace shardkeep
