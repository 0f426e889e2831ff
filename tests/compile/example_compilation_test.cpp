// The whole-site compilation of the example exposure "KB 3" in text and code
// form, saved as the program saves it and compared byte for byte with the
// reviewed files tests/fixtures/compile/kb3_text.rtf and kb3_code.rtf.
// To regenerate them after a reviewed change, run the test with
// VELDA_WRITE_GOLDEN=1 and review the difference line by line.
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "compile/compilation.h"
#include "compile/compilation_output.h"
#include "compile_fixture.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(VELDA_FIXTURES_DIR) / "compile";

void compareWithGolden(const CompilationResult& result, const std::string& name) {
  testing::TempFolder temp;
  const auto file = temp.path() / name;
  const auto written = writeCompilationFile(result.view, file);
  ASSERT_TRUE(written.ok()) << written.message();
  const auto bytes = readFileBytes(file).value_or("");
  if (std::getenv("VELDA_WRITE_GOLDEN") != nullptr) {
    ASSERT_EQ(writeFileAtomic(kGolden / name, bytes), "");
  }
  EXPECT_EQ(bytes, readFileBytes(kGolden / name).value_or("missing")) << name;
}

TEST(ExampleCompilationTest, WholeSiteInTextForm) {
  testing::OpenedExposure kb3;
  testing::openExample(kb3);
  CompilationResult result;
  showCompilation(CompilationKind::WholeSite, kb3.pages, kb3.stores, {}, result);
  compareWithGolden(result, "kb3_text.rtf");
  // The two water samples of the example lack their sampling method.
  EXPECT_FALSE(result.dataComplete);
}

TEST(ExampleCompilationTest, WholeSiteInCodeForm) {
  testing::OpenedExposure kb3;
  testing::openExample(kb3);
  CompilationResult result;
  CompilationSettings settings;
  settings.codeForm = true;
  showCompilation(CompilationKind::WholeSite, kb3.pages, kb3.stores, settings, result);
  compareWithGolden(result, "kb3_code.rtf");
  EXPECT_FALSE(result.dataComplete);
}

}  // namespace
}  // namespace velda
