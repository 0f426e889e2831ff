/*
 * Restores the main window from the geometry kept in QSettings, or otherwise places it at a wanted
 * size. rememberWindowPlace saves under the same key, which is what the next placeWindow reads.
 */
#include "shell/gui/window_placement.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace velda::gui {

void placeWindow(QMainWindow& window, QSize wanted) {
  const QByteArray remembered = QSettings().value(kWindowGeometryKey).toByteArray();
  if (!remembered.isEmpty() && window.restoreGeometry(remembered)) return;
  const QScreen* screen = window.screen();
  // Without a screen the room is the wanted size itself, so the window is resized and moved to
  // 0,0.
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, wanted.width(), wanted.height());
  if (wanted.width() > room.width() || wanted.height() > room.height()) {
    window.setGeometry(room);
    // Example: a wanted size of 1600x900 in a room of 1366x728 fills the room and is marked
    // maximised.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return;
  }
  window.resize(wanted);
  window.move(room.topLeft());
}

void rememberWindowPlace(const QMainWindow& window) {
  QSettings().setValue(kWindowGeometryKey, window.saveGeometry());
}

}  // namespace velda::gui
