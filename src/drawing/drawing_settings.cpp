/*
 * Turns the controls of the drawing settings page into characters of the option code and values of
 * DrawingState. Three constant tables map each kind, format and scale choice to the code
 * characters it writes, and each setter looks up its row and writes only those positions through
 * DrawingState::set, which pads a short code with blanks. The scale positions written here are
 * read back by scaleDenominatorOf, and depthToY turns depths into sheet coordinates with that
 * denominator. Depth and PDF setters keep pdfDepthLimit in negative tenths of a metre.
 */
#include "drawing/drawing_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/plain_text.h"

namespace velda {
namespace {

// Code positions count from 1, so Format (1) is index 0 and Fill (9) is index 8.
std::size_t indexOf(CodePosition position) { return static_cast<std::size_t>(position) - 1; }

struct KindEffect {
  DrawingKindChoice kind;
  // A 0 in kindCode or stratigraphy leaves that position as it was; the CoverSheet row therefore
  // changes neither.
  char kindCode;      // position 3, 0 = unchanged
  char stratigraphy;  // position 4, 0 = unchanged
  bool showsInstallationGroup;
  // Rows with changesGroup false leave the installation group's visibility as the previous choice
  // left it.
  bool changesGroup;
};

// What each kind radio button does to the code and the installation group.
constexpr std::array<KindEffect, 4> kKindEffects{{
    {DrawingKindChoice::ProfileOnly, 'p', 'o', false, true},
    {DrawingKindChoice::ProfileWithStratigraphy, 'p', 'm', false, false},
    {DrawingKindChoice::BackfillWithInstallation, 'a', 'o', true, true},
    {DrawingKindChoice::CoverSheet, 0, 0, false, false},
}};

struct FormatEffect {
  SheetFormatChoice format;
  char family;  // position 1
  char head;    // position 2
  int lineLength;
};

constexpr std::array<FormatEffect, 4> kFormatEffects{{
    {SheetFormatChoice::A4Portrait, '4', 'm', 83},
    {SheetFormatChoice::A4Landscape, '3', 'm', 173},
    {SheetFormatChoice::Width18cm, '4', 'o', 83},
    {SheetFormatChoice::Width27cm, '3', 'o', 173},
}};

struct ScaleEffect {
  ScaleChoice scale;
  std::string_view text;
  int denominator;
};

constexpr std::array<ScaleEffect, 3> kScales{{
    {ScaleChoice::M100, "100", 100},
    {ScaleChoice::M50, "50 ", 50},
    {ScaleChoice::M25, "25 ", 25},
}};

}  // namespace

char DrawingState::at(CodePosition position) const {
  const std::size_t index = indexOf(position);
  // A position beyond a short code reads as a blank instead of out of range.
  return index < optionCode.size() ? optionCode[index] : ' ';
}

void DrawingState::set(CodePosition position, char value) {
  const std::size_t index = indexOf(position);
  // A code too short for the position grows with blanks, e.g. a 3-character code set at Datum
  // (index 7) becomes 8 characters.
  if (optionCode.size() <= index) optionCode.resize(index + 1, ' ');
  optionCode[index] = value;
}

std::string DrawingState::scaleText() const {
  std::string text;
  for (int position = 5; position <= 7; ++position) {
    text += at(static_cast<CodePosition>(position));
  }
  return text;
}

void DrawingState::setScaleText(std::string_view threeCharacters) {
  for (std::size_t i = 0; i < 3; ++i) {
    // A shorter text is padded with blanks, so "50" is stored as "50 ".
    const char c = i < threeCharacters.size() ? threeCharacters[i] : ' ';
    set(static_cast<CodePosition>(5 + i), c);
  }
}

int scaleDenominatorOf(std::string_view optionCode) {
  // substr(4, 3) is positions 5 to 7; a code shorter than 7 gives an empty scale, which matches no
  // entry and yields 100. Comparing trimmed texts lets "50 " and "50" both give 50.
  const std::string_view scale = optionCode.size() >= 7 ? optionCode.substr(4, 3) : "";
  for (const auto& entry : kScales) {
    if (trimmed(scale) == trimmed(entry.text)) return entry.denominator;
  }
  return 100;
}

double depthToY(double depthMetres, int scaleDenominator) {
  // Downwards is negative: 3 m at 1:50 gives -(1000 / 50) * 3 = -60 mm.
  return -(1000.0 / scaleDenominator) * depthMetres;
}

int groundLevelSiteRow(const DrawingState& state) {
  // Any datum character other than 'w', a blank included, reads row 11.
  return state.at(CodePosition::Datum) == 'w' ? 12 : 11;
}

void DrawingSettingsPage::chooseKind(DrawingKindChoice kind) {
  kind_ = kind;
  for (const auto& effect : kKindEffects) {
    if (effect.kind != kind) continue;
    if (effect.kindCode != 0) state_.set(CodePosition::Kind, effect.kindCode);
    if (effect.stratigraphy != 0) state_.set(CodePosition::Stratigraphy, effect.stratigraphy);
    if (effect.changesGroup) installationGroupVisible_ = effect.showsInstallationGroup;
  }
  // The cover sheet leaves the installation variant alone: the radio
  // buttons still show it, and the next installation drawing uses it.
}

void DrawingSettingsPage::chooseInstallationVariant(int variant) {
  // Any variant other than 1 is stored as 0.
  variantChoice_ = variant == 1 ? 1 : 0;
  state_.installationVariant = variantChoice_;
}

void DrawingSettingsPage::setDiameterPercent(int percent) {
  // E.g. 250 becomes 100 (factor 1.0), 5 becomes 10 (factor 0.1).
  percent = std::clamp(percent, kDiameterPercentMinimum, kDiameterPercentMaximum);
  diameterPercent_ = percent;
  state_.diameterFactor = percent / 100.0;
}

void DrawingSettingsPage::chooseFormat(SheetFormatChoice format) {
  format_ = format;
  for (const auto& effect : kFormatEffects) {
    if (effect.format != format) continue;
    state_.set(CodePosition::Format, effect.family);
    state_.set(CodePosition::Head, effect.head);
    lineLengthMaximum_ = effect.lineLength;
    // The maximum must be set first: switching from portrait (83) to landscape would otherwise
    // clamp 173 to the old 83.
    setLineLength(effect.lineLength);
  }
  // The sheet border belongs to the frame of the 18 cm profile only.
  sheetBorderEnabled_ =
      format == SheetFormatChoice::Width18cm && kind_ == DrawingKindChoice::ProfileOnly;
}

void DrawingSettingsPage::chooseScale(ScaleChoice scale) {
  scale_ = scale;
  for (const auto& entry : kScales) {
    if (entry.scale == scale) state_.setScaleText(entry.text);
  }
}

void DrawingSettingsPage::setLineLength(int millimetres) {
  // E.g. 20 mm becomes 30; 200 mm in the portrait formats becomes 83.
  lineLength_ = std::clamp(millimetres, kLineLengthMinimum, lineLengthMaximum_);
  state_.maxTextLineLength = lineLength_;
}

void DrawingSettingsPage::setPdf(bool on) {
  state_.pdfMode = on;
  // Switched on before the depth field was ever left: 5 m.
  if (on && state_.pdfDepthLimit == 0) state_.pdfDepthLimit = -50;
}

Status DrawingSettingsPage::leaveDepthField() {
  const std::optional<double> parsed = decimalNumber(depthFieldText_);
  if (!parsed) {
    state_.pdfDepthLimit = kDefaultPdfDepthLimit;
    return Status::failure(std::string(kDepthNotANumber));
  }
  // Absurd depths are held to what an int can keep rather than overflowing.
  const double limit = std::clamp(*parsed * -10.0, -1.0e9, 1.0e9);
  state_.pdfDepthLimit = static_cast<int>(std::lround(limit));
  return {};
}

void DrawingSettingsPage::emptyDepthField() {
  depthFieldText_.clear();
  state_.pdfDepthLimit = kDefaultPdfDepthLimit;
}

void DrawingSettingsPage::setSheetBorder(bool checked) {
  // While disabled the state keeps its value, whatever the check box shows.
  if (sheetBorderEnabled_) state_.sheetBorder = checked;
}

void DrawingSettingsPage::chooseDatum(DatumChoice datum) {
  datum_ = datum;
  // Every datum other than TarnerNull writes 'a'.
  state_.set(CodePosition::Datum, datum == DatumChoice::TarnerNull ? 'w' : 'a');
}

void DrawingSettingsPage::chooseFill(FillChoice fill) {
  fill_ = fill;
  state_.set(CodePosition::Fill, fill == FillChoice::SignatureOnly ? 's' : 'f');
}

}  // namespace velda
