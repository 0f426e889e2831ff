#pragma once
// The one QApplication of the GUI test program.
#include <QApplication>

namespace velda::gui::testing {

// The application itself is made by the test program's main.
inline QApplication& qtApp() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace velda::gui::testing
