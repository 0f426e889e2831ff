#include "dictionary/line_scrambling.h"

namespace velda {
namespace {

int keyDigit(std::size_t index) {
  return kLineScrambleKey[index % kLineScrambleKey.size()] - '0';
}

std::string shiftLine(std::string_view bytes, int direction) {
  std::string out(bytes);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    out[i] = static_cast<char>(static_cast<unsigned char>(b + direction * keyDigit(i)));
  }
  return out;
}

}  // namespace

std::string unscrambleLine(std::string_view storedBytes) { return shiftLine(storedBytes, +1); }
std::string scrambleLine(std::string_view plainBytes) { return shiftLine(plainBytes, -1); }

}  // namespace velda
