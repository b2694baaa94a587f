// Text: a byte string of at most 255 characters. Every store and every join
// keeps only the first 255 bytes, so no caller has to remember the limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shardkeep {

class Text {
 public:
  static constexpr std::size_t kMaxLength = 255;

  Text() = default;
  Text(const char* bytes) : Text(std::string_view(bytes)) {}
  Text(std::string_view bytes) : bytes_(bytes.substr(0, kMaxLength)) {}
  Text(const std::string& bytes) : Text(std::string_view(bytes)) {}

  const std::string& str() const { return bytes_; }
  std::string_view view() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  char operator[](std::size_t i) const { return bytes_[i]; }

  // Appends while there is room; the rest is dropped.
  Text& operator+=(std::string_view more);
  Text& operator+=(const Text& more) { return *this += more.view(); }
  Text& operator+=(const char* more) { return *this += std::string_view(more); }
  Text& operator+=(char c) { return *this += std::string_view(&c, 1); }

  friend Text operator+(Text left, std::string_view right) { return left += right; }
  friend Text operator+(Text left, const Text& right) { return left += right.view(); }
  friend Text operator+(Text left, const char* right) { return left += std::string_view(right); }
  friend Text operator+(std::string_view left, const Text& right) { return Text(left) += right; }
  friend Text operator+(const char* left, const Text& right) { return Text(left) += right; }

  friend bool operator==(const Text& a, const Text& b) { return a.bytes_ == b.bytes_; }
  friend bool operator==(const Text& a, std::string_view b) { return a.bytes_ == b; }
  friend bool operator==(const Text& a, const char* b) { return a.bytes_ == b; }
  friend bool operator==(const Text& a, const std::string& b) { return a.bytes_ == b; }

 private:
  std::string bytes_;
};

}  // namespace shardkeep
