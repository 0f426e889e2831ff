/*
 * Checks that BatchDialogs, built from a log path and a clock function, logs messages and
 * questions instead of showing them. Each call to ask logs its text with the fallback answer and
 * returns that fallback. chooseSaveFile gives no file.
 */
#include "shell/batch_dialogs.h"

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

TEST(BatchDialogs, MessagesGoToTheLogAndQuestionsTakeTheirFallback) {
  testing::TempFolder work;
  const auto log = work / "velda_error.log";
  const auto fixed = std::chrono::system_clock::from_time_t(0);
  BatchDialogs dialogs(log, [fixed] { return fixed; });
  dialogs.showMessage(MessageIcon::Error, "Vorlage fehlt: 4mp_kv.dxf");
  EXPECT_EQ(dialogs.ask(MessageIcon::Warning, "Überschreiben?", Answer::No), Answer::No);
  EXPECT_EQ(dialogs.ask(MessageIcon::Warning, "Weiter?", Answer::Yes), Answer::Yes);
  EXPECT_FALSE(dialogs.chooseSaveFile({}).has_value());
  auto lines = readTextLines(log);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_NE((*lines)[0].find(" Vorlage fehlt: 4mp_kv.dxf"), std::string::npos);
  EXPECT_NE((*lines)[1].find("Überschreiben? -> Nein"), std::string::npos);
  // The first line is exactly a 19-character timestamp plus the message with its leading space, so
  // nothing else, such as the icon, is written.
  EXPECT_EQ((*lines)[0].size(), std::string("dd.mm.yyyy hh:mm:ss").size() +
                                    std::string(" Vorlage fehlt: 4mp_kv.dxf").size());
}

}  // namespace
}  // namespace velda
