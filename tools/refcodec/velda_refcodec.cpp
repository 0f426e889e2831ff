// Turns the readable UTF-8 sources of the reference files into the files the
// program reads (Windows-1252, CR LF, optionally scrambled) and back.
//
//   velda_refcodec scramble   SOURCE.txt  TARGET.dat   (listen.dat, schichten.dat)
//   velda_refcodec plain      SOURCE.txt  TARGET.dat   (bohrmeister.dat)
//   velda_refcodec unscramble SOURCE.dat  TARGET.txt
#include <iostream>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/line_scrambling.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "velda_refcodec: " << message << "\n";
  return 1;
}

int encode(const std::string& source, const std::string& target, bool scramble) {
  std::string error;
  auto bytes = velda::readFileBytes(source, &error);
  if (!bytes) return fail(source + ": " + error);
  std::string out;
  int lineNumber = 0;
  for (const auto& line : velda::splitLines(*bytes)) {
    ++lineNumber;
    auto encoded = velda::utf8ToCp1252(line);
    if (!encoded)
      return fail(source + ":" + std::to_string(lineNumber) +
                  ": character outside Windows-1252: " +
                  velda::firstCharacterOutsideCp1252(line));
    out += scramble ? velda::scrambleLine(*encoded) : *encoded;
    out += "\r\n";
  }
  error = velda::writeFileAtomic(target, out);
  return error.empty() ? 0 : fail(target + ": " + error);
}

int decode(const std::string& source, const std::string& target) {
  std::string error;
  auto bytes = velda::readFileBytes(source, &error);
  if (!bytes) return fail(source + ": " + error);
  std::string out;
  for (const auto& line : velda::splitLines(*bytes))
    out += velda::cp1252ToUtf8(velda::unscrambleLine(line)) + "\n";
  error = velda::writeFileAtomic(target, out);
  return error.empty() ? 0 : fail(target + ": " + error);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 3)
    return fail("usage: velda_refcodec scramble|plain|unscramble SOURCE TARGET");
  if (args[0] == "scramble") return encode(args[1], args[2], true);
  if (args[0] == "plain") return encode(args[1], args[2], false);
  if (args[0] == "unscramble") return decode(args[1], args[2]);
  return fail("unknown mode " + args[0]);
}
