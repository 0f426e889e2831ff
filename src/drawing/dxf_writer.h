#pragma once
// The DXF receiver of the drawing primitives: every call appends one entity
// in the textual DXF form (with subclass markers) to an in-memory buffer,
// through the tag writer. Header, tables and the end of file come from the
// drawing templates; the buffer holds only the entity lines between them.
// A text is black or white unless its caller names a colour.
//
// Each entity starts with its type line (the group code 0 before it was
// written by the template or by the previous entity) and ends with the group
// code 0 of the next item. Lines end with CR LF. The buffer is UTF-8, like
// every text inside the program; the file assembly encodes it to
// Windows-1252 (encodedText() does that in one step).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/dxf_tag_writer.h"

namespace velda {

class DxfWriter final : public DrawingCanvas {
 public:
  // handleSeed: the handle of the first entity, normally the $HANDSEED of
  // the head template.
  explicit DxfWriter(std::uint32_t handleSeed = 0);

  void dxf_text(std::string_view layer, std::string_view text, double x, double y,
                double height, double angle, double widthFactor = 1.0) override;
  void dxf_text_farbig(std::string_view layer, std::string_view text, double x, double y,
                       double height, double angle, int colour) override;
  void dxf_linie(std::string_view layer, LineType lineType, double x1, double y1, double x2,
                 double y2) override;
  void dxf_linie_rot(std::string_view layer, LineType lineType, double x1, double y1,
                     double x2, double y2) override;
  void dxf_rechteck(std::string_view layer, double x1, double y1, double x2,
                    double y2) override;
  void dxf_rechteck_voll(std::string_view layer, int colour, double x1, double y1, double x2,
                         double y2) override;
  void dxf_plinie(std::string_view layer, LineType lineType) override;
  void dxf_plinie_geschl(std::string_view layer) override;
  void dxf_solid(std::string_view layer) override;
  void dxf_solid_farbig(std::string_view layer, int colour) override;
  void dxf_ellipse(std::string_view layer, int colour, const Ellipse& e) override;
  void dxf_kreis(std::string_view layer, double x, double y, double radius) override;
  void dxf_bogen(std::string_view layer, double x, double y, double radius, double startAngle,
                 double endAngle) override;

  // The handle the next entity takes; after a drawing it is the next free
  // handle, the value the assembled file's $HANDSEED gets.
  std::uint32_t handleCounter() const { return handleCounter_; }
  void setHandleCounter(std::uint32_t handle) { handleCounter_ = handle; }

  // The entity lines written so far, UTF-8, CR LF after every line.
  const std::string& text() const { return tags_.text(); }
  // The same lines as Windows-1252 bytes for the drawing file; nullopt when
  // a text holds a character Windows-1252 cannot hold.
  std::optional<std::string> encodedText() const;
  // Hands the buffer over and leaves it empty; the handle counter stays.
  std::string takeText();

  // The first number that no sheet can hold (not finite, or beyond
  // kLargestDrawingNumber) with its group code, e.g. 20; such a drawing
  // must not be written. nullopt while every number was drawable.
  struct NumberFault {
    int groupCode = 0;
    double value = 0.0;
  };
  const std::optional<NumberFault>& numberFault() const { return numberFault_; }

 private:
  // A coordinate, height or angle; remembers the first one no sheet can hold.
  void number(int groupCode, double value);
  // x and y under xCode and xCode + 10; with `zero`, z = 0 under xCode + 20.
  void point(int xCode, DrawingPoint at);
  void point(int xCode, DrawingPoint at, std::string_view zero);
  // Type line, handle, "AcDbEntity" marker and layer: the common start.
  void entityStart(std::string_view type, std::string_view layer);
  // The common start, then line type, colour and the entity's subclass.
  void styledStart(std::string_view type, std::string_view layer, std::string_view lineType,
                   int colour, std::size_t colourWidth, std::string_view subclass);
  // Colour, subclass and the four corners of a SOLID, in the plane z = 0.
  void trace(int colour, std::size_t colourWidth, std::string_view zero,
             const std::array<DrawingPoint, 4>& corners);
  void textEntity(std::string_view layer, std::string_view text, double x, double y,
                  double height, double angle, int colour, double widthFactor = 1.0);
  void lineEntity(std::string_view layer, LineType lineType, int colour, double x1, double y1,
                  double x2, double y2);
  void polylineEntity(std::string_view layer, LineType lineType, int closedFlag);

  std::uint32_t handleCounter_;
  DxfTagWriter tags_;
  std::optional<NumberFault> numberFault_;
};

}  // namespace velda
