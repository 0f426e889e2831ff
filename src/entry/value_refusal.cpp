/*
 * Finds the first reason why a code or text cannot be stored and shows it as an error. messageFor
 * checks in a fixed order: the section sign, then line breaks, then characters outside
 * Windows-1252. A value with several problems is refused with the first one only.
 */
#include "entry/value_refusal.h"

#include "base/text_codec.h"

namespace velda {
namespace {

constexpr const char* kKeptValue = " Der bisherige Wert bleibt erhalten.";

std::string messageFor(const std::string& value) {
  if (value.find(kSectionSign) != std::string::npos) return kSectionSignRefusal;
  if (value.find_first_of("\r\n") != std::string::npos)
    return std::string("Ein Zeilenumbruch kann nicht gespeichert werden.") + kKeptValue;
  if (!fitsCp1252(value))
    return "Das Zeichen \"" + firstCharacterOutsideCp1252(value) +
           "\" kann nicht gespeichert werden, weil der Windows-Zeichensatz es nicht enthält." +
           kKeptValue;
  return {};
}

}  // namespace

std::string unstorableValueMessage(const std::string& code, const std::string& text) {
  std::string message = messageFor(code);
  // The text is only checked when the code passes, so a bad code hides a bad text.
  return message.empty() ? messageFor(text) : message;
}

bool refuseUnstorableValue(EntrySession& session, const std::string& code,
                           const std::string& text) {
  const std::string message = unstorableValueMessage(code, text);
  if (message.empty()) return false;
  session.dialogs.showMessage(MessageIcon::Error, message);
  return true;
}

}  // namespace velda
