#pragma once
// The core speaks UTF-8 std::string, Qt speaks QString: the two conversions
// every widget of the window needs.
#include <QString>

#include <string>
#include <string_view>

namespace velda::gui {

inline QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace velda::gui
