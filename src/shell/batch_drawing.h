#pragma once
// Batch drawing: one drawing of one exposure from the command line, with no
// user. The run drives the same engine, pages and buttons a user would, in
// the order a user would, and ends the program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velda {

class Application;
class BatchDialogs;

// The exit status of a batch run, for the calling system.
enum class BatchExit : int {
  Complete = 0,        // every requested drawing written from complete data
  DrawingMissing = 2,  // a requested drawing was not written, or the run was refused
  DataIncomplete = 3,  // the drawings were written, but some data could not be read
};

// What the option parameter asks for.
enum class BatchDrawingKind { None, Profile, Installation, ProbingDiagram, ProbingTable };
enum class BatchOutput { Dxf, Pdf };

BatchDrawingKind batchDrawingKind(std::string_view options);      // position 1
std::vector<BatchOutput> batchOutputs(std::string_view options);  // position 9
// Positions 10-12 as the text of the field "bis zu einer Tiefe von": the
// integer value, or the characters as they are when they are no number;
// nullopt when no depth is given ("000", three blanks or missing characters).
std::optional<std::string> batchDepthFieldText(std::string_view options);

// Whether the option parameter asks for any drawing at all.
bool batchDrawingRequested(std::string_view options);


class BatchDrawing {
 public:
  // log: the dialogs of the application in batch mode, which keep count of
  // the data files that could not be read completely.
  BatchDrawing(Application& app, const BatchDialogs& log) : app_(app), log_(log) {}

  // The whole batch run; every call after the first returns at once.
  void runBatch();

  // What the run came to (BatchExit as a number).
  int exitStatus() const;

 private:
  // The data folder, project and exposure of the command line; false when
  // the run cannot go on (the log says why).
  bool openData();
  void refuse(const std::string& logLine);
  void openProjectAndExposure();
  void chooseFromList(int row, const std::string& name);
  // "Gesamte Bohrstelle" and "anzeigen", then back to the drawing page.
  void showWholeSiteCompilation();
  void applyOptionPositions(std::string_view options);
  void emptyExternalFields();
  void drawRequested(std::string_view options);
  void pressDrawButtonFor(const std::vector<BatchOutput>& outputs);
  // "dxf File Diagramm" or "dxf File Tabelle" once per requested output.
  void drawProbingFor(BatchDrawingKind kind, std::string_view options,
                      const std::vector<BatchOutput>& outputs);

  Application& app_;
  const BatchDialogs& log_;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace velda
