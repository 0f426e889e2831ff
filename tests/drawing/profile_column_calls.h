#pragma once
// Small helpers for the tests of the profile columns: the recorded calls of
// one layer, and texts found by their content.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/recording_canvas.h"

namespace velda::testing {

inline std::vector<RecordedCall> callsOn(const RecordingCanvas& canvas, std::string_view layer,
                                         Primitive primitive) {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : canvas.calls())
    if (call.layer == layer && call.primitive == primitive) found.push_back(call);
  return found;
}

inline std::vector<std::string> describedOn(const RecordingCanvas& canvas, std::string_view layer) {
  std::vector<std::string> lines;
  for (const RecordedCall& call : canvas.calls())
    if (call.layer == layer) lines.push_back(describeCall(call));
  return lines;
}

// The first text call showing `text`; nullptr when there is none.
inline const RecordedCall* textCall(const RecordingCanvas& canvas, std::string_view text) {
  const auto& calls = canvas.calls();
  const auto found = std::find_if(calls.begin(), calls.end(), [&](const RecordedCall& call) {
    return call.primitive == Primitive::Text && call.text == text;
  });
  return found == calls.end() ? nullptr : &*found;
}

inline bool contains(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace velda::testing
