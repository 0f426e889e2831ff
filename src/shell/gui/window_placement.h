#pragma once
// Where the main window opens: at the size and place it had when it was last
// closed, or else at a size that shows the whole tab strip (maximised on a
// screen too small for that).
#include <QByteArray>
#include <QSize>

class QMainWindow;

namespace velda::gui {

// The settings key of the remembered geometry.
inline constexpr const char* kWindowGeometryKey = "Hauptfenster/Geometrie";

// Opens the window at its remembered geometry, else at `wanted` in the top
// left corner of its screen, or maximised when `wanted` does not fit.
void placeWindow(QMainWindow& window, QSize wanted);

// Keeps the window's geometry for the next start.
void rememberWindowPlace(const QMainWindow& window);

}  // namespace velda::gui
