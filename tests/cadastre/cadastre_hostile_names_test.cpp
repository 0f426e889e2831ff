// Names and texts that break naive SQL, CSV or encodings arrive in the
// cadastre exactly as the program shows them: quotes, "§" and umlauts in the
// folder names that make the key, 255 characters in a field, and a change
// of such an exposure replaces exactly its rows.
#include <gtest/gtest.h>

#include "cadastre_fixture.h"

namespace velda {
namespace {

using namespace velda::testing;

// `count` characters (not bytes) of a text made of the awkward ones.
std::string awkwardText(std::size_t count) {
  const std::vector<std::string> pieces = {"O'Brien", " ", "\"Süd\"", " ", "Müßiggang", " ",
                                           "€", "'", "\"\"", ";", "%", "_", "\\", "Ä"};
  std::string text;
  std::size_t characters = 0;
  for (std::size_t i = 0; characters < count; ++i) {
    const auto& piece = pieces[i % pieces.size()];
    for (std::size_t p = 0; p < piece.size() && characters < count;) {
      std::size_t length = 1;
      const auto lead = static_cast<unsigned char>(piece[p]);
      if (lead >= 0xf0) length = 4;
      else if (lead >= 0xe0) length = 3;
      else if (lead >= 0xc0) length = 2;
      text += piece.substr(p, length);
      p += length;
      ++characters;
    }
  }
  return text;
}

TEST(CadastreHostileNamesTest, QuotesParagraphSignsUmlautsAndLongTextsArriveUnchanged) {
  ExampleCopy copy;
  const std::string project = "Grube_\"Süd\"_O'Neil§1";
  // "§" separates code and text in the files, so only a folder made by hand
  // carries it; the designation typed on the page cannot.
  const std::string exposure = "B§1_\"ä\"_'x'";
  const std::string designation = "B 1 \"ä\" 'x'";
  const std::string remark = awkwardText(255);
  ASSERT_EQ(remark.size() > 255, true);

  // A project and an exposure under these names, made from the example.
  const auto projectFolder = copy.data() / project;
  fs::create_directories(projectFolder / exposure);
  fs::copy_file(copy.data() / "OU_Wendlach" / "OU_Wendlach.prj", projectFolder / (project + ".prj"));
  const std::string shortSign = ExampleCopy::cp1252(project + "§" + project);
  ExampleCopy::setLine(projectFolder / (project + ".prj"), 1, shortSign);
  ExampleCopy::setLine(projectFolder / (project + ".prj"), 2, shortSign);
  for (const auto& entry : fs::directory_iterator(copy.exposure("OU_Wendlach", "KB_3"))) {
    const auto name = entry.path().filename().string();
    fs::copy_file(entry.path(), projectFolder / exposure / (exposure + name.substr(4)));
  }
  const auto site = projectFolder / exposure / (exposure + ".bst");
  ExampleCopy::setLine(site, 2, ExampleCopy::cp1252(designation + "§" + designation));
  ExampleCopy::setLine(site, 30, ExampleCopy::cp1252(remark + "§" + remark));

  const auto target = copy.file("kataster \"'§ä.gpkg").string();
  auto run = runKataster({copy.data().string(), target});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 3,")) << run.output;

  const std::string key = project + "/" + exposure;
  {
    Cadastre cadastre(target);
    ASSERT_TRUE(cadastre.ok());
    const auto rows = cadastre.rows("aufschluesse", key);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Projekt"), project);
    EXPECT_EQ(rows[0].at("Aufschluss"), exposure);
    EXPECT_EQ(rows[0].at("Aufschlussbezeichnung"), designation);
    EXPECT_EQ(rows[0].at("Projekt-Kurzzeichen"), project);
    EXPECT_EQ(rows[0].at("Anmerkung"), remark);
    EXPECT_FALSE(cadastre.rows("schichten", key).empty());
    // The attribute filter a GIS would use finds it too.
    OGRLayer* points = cadastre.layer("aufschluesse");
    std::string literal = "'";
    for (const char c : key) literal += c == '\'' ? std::string("''") : std::string(1, c);
    points->SetAttributeFilter(("\"Schlüssel\" = " + literal + "'").c_str());
    EXPECT_EQ(points->GetFeatureCount(), 1);
  }

  // A change replaces the rows of exactly this exposure.
  const std::string changed = awkwardText(40);
  ExampleCopy::setLine(site, 30, ExampleCopy::cp1252(changed + "§" + changed));
  run = runKataster({copy.data().string(), target});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.has("hinzugefügt: 0, geändert: 1, entfernt: 0, unverändert: 2")) << run.output;
  Cadastre cadastre(target);
  const auto rows = cadastre.rows("aufschluesse", key);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("Anmerkung"), changed);
  EXPECT_EQ(cadastre.rows("schichten", key).size(),
            cadastre.rows("schichten", "OU_Wendlach/KB_3").size());
}

}  // namespace
}  // namespace velda
