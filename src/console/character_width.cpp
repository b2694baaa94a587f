#include "console/character_width.h"

#include <locale.h>
#include <wchar.h>

namespace shardkeep {

int CharacterColumns(char32_t character) {
  // Only the character tables of a UTF-8 locale: numbers and letter case
  // stay as the game has them.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return 1;
  const locale_t before = uselocale(utf8);
  const int columns = wcwidth(static_cast<wchar_t>(character));
  uselocale(before);
  return columns;
}

}  // namespace shardkeep
