#pragma once
// Batch drawing: one drawing of one exposure from the command line, with no
// user. The run drives the same engine, pages and buttons a user would, in
// the order a user would, and ends the program.
#include <string>
#include <string_view>
#include <vector>

namespace velda {

class Application;

// What the option parameter asks for.
enum class BatchDrawingKind { None, Profile, Installation, ProbingDiagram, ProbingTable };
enum class BatchOutput { Dxf, Pdf };

BatchDrawingKind batchDrawingKind(std::string_view options);      // position 1
std::vector<BatchOutput> batchOutputs(std::string_view options);  // position 9
// Positions 10-12 as the text of the field "bis zu einer Tiefe von": the
// integer value, or empty for "000", three blanks or missing characters.
std::string batchDepthFieldText(std::string_view options);

inline constexpr std::string_view kProbingNotAvailableMessage =
    "Rammsondierungs-Zeichnungen sind in dieser Version noch nicht verfügbar: ";

class BatchDrawing {
 public:
  explicit BatchDrawing(Application& app) : app_(app) {}

  // The whole batch run; every call after the first returns at once.
  void BuildDXFAutoMode();

  // 0 when every requested output was written or nothing was requested.
  int exitStatus() const { return failed_ ? 2 : 0; }

 private:
  void openProjectAndExposure();
  void chooseFromList(int row, const std::string& name);
  // "Gesamte Bohrstelle" and "anzeigen", then back to the drawing page.
  void showWholeSiteCompilation();
  void applyOptionPositions(std::string_view options);
  void emptyExternalFields();
  void drawRequested(std::string_view options);
  void pressDrawButtonFor(const std::vector<BatchOutput>& outputs);

  Application& app_;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace velda
