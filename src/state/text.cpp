/*
 * Appending keeps only the bytes that still fit under the cap.
 */
#include "state/text.h"

namespace shardkeep {

Text& Text::operator+=(std::string_view more) {
  const std::size_t room = kMaxLength - bytes_.size();
  bytes_.append(more.substr(0, room));
  return *this;
}

}  // namespace shardkeep
