#pragma once
// The settings of the next drawing: the nine-character drawing option code,
// the drawing variables every drawing routine reads (DrawingState), and the
// model of the page "dxf File erstellen" whose controls change them. The
// window mirrors DrawingSettingsPage; batch mode drives the same setters.
#include <string>
#include <string_view>

#include "base/outcome.h"
#include "drawing/profile/group_colours.h"

namespace velda {

// Format, head position, kind, stratigraphy, scale (3), datum and fill.
inline constexpr std::string_view kStartOptionCode = "4mpw100wf";
inline constexpr std::string_view kBatchOptionCode = "4mpm100ws";

// Positions of the drawing option code, counted from 1 as users read it.
enum class CodePosition : int {
  Format = 1,
  Head = 2,
  Kind = 3,
  Stratigraphy = 4,
  Scale = 5,  // positions 5 to 7
  Datum = 8,
  Fill = 9,
};

struct DrawingState {
  std::string optionCode{kStartOptionCode};
  int scaleDenominator = 100;   // set by the text layout at every drawing run
  int maxTextLineLength = 83;   // mm available to one line of a layer text
  int xOffset = 0;              // mm; shifts head texts and installation drawing
  bool pdfMode = false;
  int pdfDepthLimit = 0;        // tenths of metres, negative
  bool sheetBorder = true;      // frame of the 18 cm format with sheet border
  int installationVariant = 0;  // 0 standard, 1 variant 1, 2 cover sheet chosen
  double diameterFactor = 1.0;  // scale of pipe diameters, reset after every run
  double endDepth = 0.0;        // metres, from the site's "ENDTIEFE AUFSCHL."
  // The fill colours of the colour groups: set to the defaults by the first
  // profile, replaced by a colour scheme, kept for every later drawing.
  GroupColours groupColours;
  // Where the next text line below the profile would go (mm), as the
  // backfill text leaves it; the sheet frame reaches down to it.
  double nextLineBelowProfile = 0.0;
  // The last lines the installation details wrote below the drawing: the
  // water sample list and the test list. The sheet frame sizes the sheet by
  // them; both start at y(endDepth) - 4 in every installation drawing.
  double waterSampleLineY = 0.0;
  double testLineY = 0.0;
  // The sheet the frame of this run was drawn on: its right edge and the
  // lowest text it holds (mm). The title block stands on them; every run
  // starts them at 0 and 0, where the cover sheet drawn alone stays.
  double sheetRightEdge = 0.0;
  double lowestContent = 0.0;

  char at(CodePosition position) const;
  void set(CodePosition position, char value);
  // Positions 5-7: "100", "50 " or "25 ".
  std::string scaleText() const;
  void setScaleText(std::string_view threeCharacters);

  bool headOnTop() const { return at(CodePosition::Head) == 'm'; }
  bool isInstallation() const { return at(CodePosition::Kind) == 'a'; }
  bool landscapeFamily() const { return at(CodePosition::Format) == '3'; }
};

// The scale denominator positions 5-7 stand for: 100, 50 or 25 (100 for
// anything else, the start value).
int scaleDenominatorOf(std::string_view optionCode);

// y of a depth of t metres on the sheet: 10 mm per metre at 1:100.
double depthToY(double depthMetres, int scaleDenominator);

// The site field the absolute ground level is read from (row of the site page):
// 12 "GOK [mTN]" for datum "w", else 11 "GOK [müA]".
int groundLevelSiteRow(const DrawingState& state);

enum class DrawingKindChoice {
  ProfileOnly,                // "dxf File nur des Schichtenprofils"
  ProfileWithStratigraphy,    // "dxf File des Schichtenprofils mit Stratigraphie"
  BackfillWithInstallation,   // "dxf File der Verfüllung + event. Ausbaues ..."
  CoverSheet,                 // "dxf File des Deckblattes"
};
enum class SheetFormatChoice { A4Portrait, A4Landscape, Width18cm, Width27cm };
enum class ScaleChoice { M100, M50, M25 };
enum class DatumChoice { TarnerNull, Adriatic };
enum class FillChoice { SignatureOnly, SignatureWithColour };
enum class DrawingTableChoice { Layers, Samples, Groundwater1, Groundwater2 };

inline constexpr std::string_view kDepthNotANumber = "Tiefenangabe ist keine Zahl";
// The PDF depth limit of a field without a depth: 10 m, in tenths, negative.
inline constexpr int kDefaultPdfDepthLimit = -100;
inline constexpr std::string_view kPdfLabel = "Erstelle ein PDF";
inline constexpr std::string_view kDxfLabel = "Erstelle ein DXF";
inline constexpr std::string_view kSettingsTitle = "Einstellungen für das dxf - File:";

// Limits of the spin edits.
inline constexpr int kLineLengthMinimum = 30;
inline constexpr int kLineLengthStartMaximum = 175;
inline constexpr int kDiameterPercentMinimum = 10;
inline constexpr int kDiameterPercentMaximum = 100;
inline constexpr int kDiameterPercentStep = 10;

// Every control of the page with its state; each setter is one user action
// and changes only the code positions and variables that action names, so
// the code keeps the last choice of every group.
class DrawingSettingsPage {
 public:
  explicit DrawingSettingsPage(DrawingState& state) : state_(state) {}

  // "Profil/Ausbau"
  void chooseKind(DrawingKindChoice kind);
  void chooseInstallationVariant(int variant);  // "Standard" 0, "Variante 1" 1
  void setDiameterPercent(int percent);         // spin edit under "nur % darstellen:"

  // "Zeichnungsformat + Maßstab"
  void chooseFormat(SheetFormatChoice format);
  void chooseScale(ScaleChoice scale);
  void setLineLength(int millimetres);  // "max. Länge der Textzeile im Profil"
  void setPdf(bool on);                 // check box "PDF"
  void setDepthFieldText(std::string text) { depthFieldText_ = std::move(text); }
  // Leaving "bis zu einer Tiefe von": the PDF depth limit from the field.
  // A text that is no number gives the limit of 10 m and the failure
  // kDepthNotANumber, which the user is warned of.
  Status leaveDepthField();
  // No depth given at all: the field is emptied and the limit is the 10 m
  // an empty field stands for, without the warning a wrong depth gets.
  void emptyDepthField();
  void setSheetBorder(bool checked);    // "mit Blattrand"; ignored while disabled

  // "Absoluthöhen", "Schichtsignatur", "Tabellen"
  void chooseDatum(DatumChoice datum);
  void chooseFill(FillChoice fill);
  // "Schichtbeschreibung als Kurztext 1.,2.HA, 1.-3.NA": the caller rebuilds
  // the compilation so the drawing tables hold the short texts.
  void setShortText(bool checked) { shortText_ = checked; }
  void chooseTable(DrawingTableChoice table) { table_ = table; }

  // After a drawing run the pipe diameters are drawn at full size again.
  void finishDrawingRun() { state_.diameterFactor = 1.0; }

  DrawingKindChoice kind() const { return kind_; }
  bool coverSheetSelected() const { return kind_ == DrawingKindChoice::CoverSheet; }
  bool stratigraphyEnabled() const { return false; }
  bool installationGroupVisible() const { return installationGroupVisible_; }
  int installationVariantChoice() const { return variantChoice_; }
  int diameterPercent() const { return diameterPercent_; }
  SheetFormatChoice format() const { return format_; }
  ScaleChoice scale() const { return scale_; }
  int lineLength() const { return lineLength_; }
  int lineLengthMaximum() const { return lineLengthMaximum_; }
  bool pdf() const { return state_.pdfMode; }
  const std::string& depthFieldText() const { return depthFieldText_; }
  std::string_view outputLabel() const { return state_.pdfMode ? kPdfLabel : kDxfLabel; }
  bool sheetBorderChecked() const { return state_.sheetBorder; }
  bool sheetBorderEnabled() const { return sheetBorderEnabled_; }
  DatumChoice datum() const { return datum_; }
  FillChoice fill() const { return fill_; }
  bool colourSchemeGroupVisible() const { return fill_ == FillChoice::SignatureWithColour; }
  bool shortText() const { return shortText_; }
  DrawingTableChoice table() const { return table_; }

 private:
  DrawingState& state_;
  DrawingKindChoice kind_ = DrawingKindChoice::ProfileOnly;
  bool installationGroupVisible_ = false;
  int variantChoice_ = 0;
  int diameterPercent_ = kDiameterPercentMaximum;
  SheetFormatChoice format_ = SheetFormatChoice::A4Portrait;
  ScaleChoice scale_ = ScaleChoice::M100;
  int lineLength_ = 83;
  int lineLengthMaximum_ = kLineLengthStartMaximum;
  std::string depthFieldText_ = "10";
  bool sheetBorderEnabled_ = false;
  DatumChoice datum_ = DatumChoice::TarnerNull;
  FillChoice fill_ = FillChoice::SignatureWithColour;
  bool shortText_ = false;
  DrawingTableChoice table_ = DrawingTableChoice::Layers;
};

}  // namespace velda
