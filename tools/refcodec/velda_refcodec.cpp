// Turns the readable UTF-8 sources of the reference files into the files the
// program reads (Windows-1252, CR LF, optionally scrambled) and back.
//
//   velda_refcodec scramble   SOURCE.txt  TARGET.dat   (listen.dat, schichten.dat)
//   velda_refcodec plain      SOURCE.txt  TARGET.dat   (bohrmeister.dat)
//   velda_refcodec unscramble SOURCE.dat  TARGET.txt
//   velda_refcodec unplain    SOURCE.dat  TARGET.txt
#include <iostream>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "dictionary/line_scrambling.h"

namespace {

int fail(const std::string& message) {
  std::cerr << "velda_refcodec: " << message << "\n";
  return 1;
}

int convert(const std::string& source, const std::string& target, bool encode, bool scrambled) {
  std::string error;
  const auto bytes = velda::readFileBytes(source, &error);
  if (!bytes) return fail(source + ": " + error);
  std::string out;
  if (encode) {
    auto encoded = velda::encodeReferenceFile(*bytes, scrambled, &error);
    if (!encoded) return fail(source + ": " + error);
    out = std::move(*encoded);
  } else {
    out = velda::decodeReferenceFile(*bytes, scrambled);
  }
  error = velda::writeFileAtomic(target, out);
  return error.empty() ? 0 : fail(target + ": " + error);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 3)
    return fail("usage: velda_refcodec scramble|plain|unscramble|unplain SOURCE TARGET");
  const std::string& mode = args[0];
  if (mode == "scramble") return convert(args[1], args[2], true, true);
  if (mode == "plain") return convert(args[1], args[2], true, false);
  if (mode == "unscramble") return convert(args[1], args[2], false, true);
  if (mode == "unplain") return convert(args[1], args[2], false, false);
  return fail("unknown mode " + mode);
}
