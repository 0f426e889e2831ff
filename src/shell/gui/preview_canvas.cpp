#include "shell/gui/preview_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "drawing/pdf/pdf_colour.h"
#include "shell/gui/qt_text.h"

namespace velda::gui {
namespace {

constexpr int kBlack = 7;
constexpr int kRed = 1;
// The font is laid out at this pixel size and scaled to the text height, so
// small heights keep their exact size instead of a rounded pixel size.
constexpr int kFontPixels = 100;
// "VERDECKT2" in the templates: 3.75 mm dash, 1.25 mm gap.
constexpr double kDash = 3.75;
constexpr double kGap = 1.25;

QColor colourOf(int dxfColour) {
  const RgbColour rgb = farbe_neu_setzen(dxfColour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A circle or arc as a polygon path, counter-clockwise on the sheet: the
// painter's own arcs would turn the other way under the flipped y axis.
QPainterPath arcPath(double x, double y, double radius, double startAngle, double endAngle) {
  double sweep = endAngle - startAngle;
  while (sweep <= 0) sweep += 360.0;
  const int steps = std::max(8, static_cast<int>(std::ceil(sweep / 4.0)));
  QPainterPath path;
  for (int i = 0; i <= steps; ++i) {
    const double a = radians(startAngle + sweep * i / steps);
    const QPointF point(x + radius * std::cos(a), y + radius * std::sin(a));
    if (i == 0) path.moveTo(point); else path.lineTo(point);
  }
  return path;
}

}  // namespace

// A cache that has grown past every drawing's texts starts afresh.
constexpr std::size_t kMostCachedTexts = 50000;

QStaticText& PreviewTextCache::text(std::string_view utf8) {
  if (texts_.size() > kMostCachedTexts) texts_.clear();
  auto [entry, added] = texts_.try_emplace(std::string(utf8));
  if (added) {
    entry->second.setText(qs(utf8));
    entry->second.setTextFormat(Qt::PlainText);
    entry->second.setPerformanceHint(QStaticText::AggressiveCaching);
  }
  return entry->second;
}

PreviewCanvas::PreviewCanvas(QPainter& painter, PreviewTextCache* texts)
    : painter_(painter),
      texts_(texts),
      sheet_(painter.transform()),
      font_(QStringLiteral("Liberation Sans")) {
  font_.setPixelSize(kFontPixels);
  font_.setHintingPreference(QFont::PreferNoHinting);
  font_.setStyleStrategy(QFont::PreferOutline);
  painter_.setFont(font_);
  const QFontMetricsF metrics(font_);
  capHeight_ = metrics.capHeight();
  if (capHeight_ <= 0) capHeight_ = 0.716 * kFontPixels;
  ascent_ = metrics.ascent();
}

void PreviewCanvas::stroke(const QPainterPath& path, int colour, LineType lineType) {
  QPen pen(colourOf(colour));
  pen.setCosmetic(true);  // one pixel at every zoom, as a CAD program shows lines
  pen.setWidth(1);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  if (lineType == LineType::Continuous) {
    painter_.drawPath(path);
    return;
  }
  // The dash pattern in sheet millimetres, so it scales with the zoom.
  const double length = path.length();
  QPainterPath dashed;
  for (double at = 0; at < length; at += kDash + kGap) {
    const double end = std::min(length, at + kDash);
    dashed.moveTo(path.pointAtPercent(path.percentAtLength(at)));
    dashed.lineTo(path.pointAtPercent(path.percentAtLength(end)));
  }
  painter_.drawPath(dashed);
}

void PreviewCanvas::fill(const QPainterPath& path, int colour) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(colourOf(colour));
  painter_.drawPath(path);
}

void PreviewCanvas::text(std::string_view text, double x, double y, double height,
                         double angle, double widthFactor, int colour) {
  if (text.empty() || !(height > 0)) return;
  const double scale = height / capHeight_;
  QTransform place = sheet_;
  place.translate(x, y);
  place.rotate(angle);  // counter-clockwise on the sheet: its y axis points up
  place.scale(scale * widthFactor, -scale);
  painter_.setTransform(place);
  painter_.setPen(colourOf(colour));
  // The static text stands below its position: lift it by the ascent so
  // that the base line lies at the text's point.
  if (texts_) {
    painter_.drawStaticText(QPointF(0, -ascent_), texts_->text(text));
  } else {
    painter_.drawText(QPointF(0, 0), qs(text));
  }
  painter_.setTransform(sheet_);
}

void PreviewCanvas::dxf_text(std::string_view, std::string_view text, double x, double y,
                             double height, double angle, double widthFactor) {
  ++count_;
  this->text(text, x, y, height, angle, widthFactor, kBlack);
}

void PreviewCanvas::dxf_text_farbig(std::string_view, std::string_view text, double x,
                                    double y, double height, double angle, int colour) {
  ++count_;
  this->text(text, x, y, height, angle, 1.0, colour);
}

void PreviewCanvas::line(LineType lineType, int colour, double x1, double y1, double x2,
                         double y2) {
  ++count_;
  QPainterPath path(QPointF(x1, y1));
  path.lineTo(x2, y2);
  stroke(path, colour, lineType);
}

void PreviewCanvas::dxf_linie(std::string_view, LineType lineType, double x1, double y1,
                              double x2, double y2) {
  line(lineType, kBlack, x1, y1, x2, y2);
}

void PreviewCanvas::dxf_linie_rot(std::string_view, LineType lineType, double x1, double y1,
                                  double x2, double y2) {
  line(lineType, kRed, x1, y1, x2, y2);
}

void PreviewCanvas::dxf_rechteck(std::string_view, double x1, double y1, double x2,
                                 double y2) {
  ++count_;
  QPainterPath path;
  path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  stroke(path, kBlack, LineType::Continuous);
}

void PreviewCanvas::dxf_rechteck_voll(std::string_view, int colour, double x1, double y1,
                                      double x2, double y2) {
  ++count_;
  QPainterPath path;
  path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  fill(path, colour);
}

QPainterPath PreviewCanvas::vertexPath(bool closed) const {
  QPainterPath path;
  for (std::size_t number = 1; number <= vertices().count(); ++number) {
    const DrawingPoint point = vertices().at(number);
    if (number == 1) path.moveTo(point.x, point.y); else path.lineTo(point.x, point.y);
  }
  if (closed && vertices().count() > 1) path.closeSubpath();
  return path;
}

void PreviewCanvas::dxf_plinie(std::string_view, LineType lineType) {
  ++count_;
  stroke(vertexPath(false), kBlack, lineType);
}

void PreviewCanvas::dxf_plinie_geschl(std::string_view) {
  ++count_;
  stroke(vertexPath(true), kBlack, LineType::Continuous);
}

// Corners 3 and 4 of a solid are joined crosswise: its outline runs 1, 2, 4, 3.
void PreviewCanvas::dxf_solid(std::string_view layer) { dxf_solid_farbig(layer, kBlack); }

void PreviewCanvas::dxf_solid_farbig(std::string_view, int colour) {
  ++count_;
  QPainterPath path;
  const DrawingPoint p1 = vertices().at(1), p2 = vertices().at(2), p3 = vertices().at(3),
                     p4 = vertices().at(4);
  path.moveTo(p1.x, p1.y);
  path.lineTo(p2.x, p2.y);
  path.lineTo(p4.x, p4.y);
  path.lineTo(p3.x, p3.y);
  path.closeSubpath();
  fill(path, colour);
}

void PreviewCanvas::dxf_ellipse(std::string_view, int colour, const Ellipse& e) {
  ++count_;
  // Point at parameter t: centre + major cos t + minor sin t, the minor axis
  // the major one turned by a right angle and shortened by the ratio.
  const double minorX = -e.majorY * e.ratio, minorY = e.majorX * e.ratio;
  double sweep = e.endParameter - e.startParameter;
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  const int steps = std::max(8, static_cast<int>(std::ceil(sweep / radians(4.0))));
  QPainterPath path;
  for (int i = 0; i <= steps; ++i) {
    const double t = e.startParameter + sweep * i / steps;
    const QPointF point(e.centreX + e.majorX * std::cos(t) + minorX * std::sin(t),
                        e.centreY + e.majorY * std::cos(t) + minorY * std::sin(t));
    if (i == 0) path.moveTo(point); else path.lineTo(point);
  }
  stroke(path, colour, LineType::Continuous);
}

void PreviewCanvas::dxf_kreis(std::string_view, double x, double y, double radius) {
  ++count_;
  QPainterPath path = arcPath(x, y, radius, 0.0, 360.0);
  path.closeSubpath();
  stroke(path, kBlack, LineType::Continuous);
}

void PreviewCanvas::dxf_bogen(std::string_view, double x, double y, double radius,
                              double startAngle, double endAngle) {
  ++count_;
  stroke(arcPath(x, y, radius, startAngle, endAngle), kBlack, LineType::Continuous);
}

}  // namespace velda::gui
