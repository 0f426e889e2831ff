// The GUI tests share one QApplication that lives on main's stack, so it is
// torn down in order before the program's static objects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The window remembers its place in the user's settings; the tests keep
  // theirs in a folder of their own, which starts empty.
  QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
