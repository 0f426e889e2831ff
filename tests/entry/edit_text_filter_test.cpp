/*
 * Checks how an edit to a field is filtered. filterEditedText compares the text before and after
 * the edit and passes only the inserted part through the field's key filter and width. It returns
 * the resulting text, the cursor after the insertion and whether anything was dropped. The
 * single-key filter, the sign showing free characters and the width limit read for a field are
 * covered too.
 */
#include "entry/edit_text_filter.h"

#include <gtest/gtest.h>

#include "dictionary/field_rows.h"

namespace velda {
namespace {

// One edit: the text before and after, the field's type and width cell, and the expected text,
// cursor and refused flag.
struct EditCase {
  const char* what;
  std::string before;
  std::string edited;
  std::string type;
  std::string width;
  std::string text;
  int cursor;
  bool refused;
};

TEST(EditTextFilterTest, TheInsertedPartPassesTheKeyFiltersAndTheWidth) {
  // For C fields the width counts characters, with umlauts and ß counting as one, so "Erdbaulabor
  // Groß" fills 16. Pasting "XYZ" into "ab" with width 4 leaves room for 2, which gives "aXYb"
  // with the cursor at 3. N fields keep digits, point and minus, turn a comma into a point and
  // ignore the width while typing.
  const EditCase cases[] = {
      {"typed in the middle", "Ort", "Oxrt", "C", "16", "Oxrt", 2, false},
      {"deleted in the middle", "Oxrt", "Ort", "C", "16", "Ort", 1, false},
      {"pasted over a selection", "alt", "neu", "C", "16", "neu", 3, false},
      {"a full field takes nothing more", "Erdbaulabor Groß", "Erdbaulabor XGroß", "C", "16",
       "Erdbaulabor Groß", 12, true},
      {"a long paste is cut to the room left", "", "Erdbaulabor Großenbach GmbH", "C", "16",
       "Erdbaulabor Groß", 16, true},
      {"a paste in the middle keeps the end", "ab", "aXYZb", "C", "4", "aXYb", 3, true},
      {"umlauts count as one character", "ä", "äöü", "C", "3", "äöü", 3, false},
      {"a number takes digits, point and minus", "1", "1a2-b", "N", "3,2", "12-", 3, true},
      {"a comma in a number becomes a point", "1", "1,5", "N", "3,2", "1.5", 3, false},
      {"a pasted number with a comma", "", "-2,75", "N", "3,2", "-2.75", 5, false},
      {"numbers have no length limit while typing", "123", "1234567", "N", "3,2", "1234567",
       7, false},
      {"unchanged text", "abc", "abc", "C", "5", "abc", 3, false},
  };
  for (const EditCase& c : cases) {
    const FilteredEdit result =
        filterEditedText(c.before, c.edited, c.type, c.width, Page::Site, row::site::Town);
    EXPECT_EQ(result.text, c.text) << c.what;
    EXPECT_EQ(result.cursor, c.cursor) << c.what;
    EXPECT_EQ(result.refused, c.refused) << c.what;
  }
}

TEST(EditTextFilterTest, TheBarrierNoteTakesOnlyItsLettersAsCapitals) {
  // On the barrier note, letters pass as capitals and the comma and spaces are dropped, so "ja,
  // nH" becomes "JANH" and refused is true. The single key "x" is refused there but passes in
  // Town.
  const FilteredEdit result = filterEditedText("", "ja, nH", "C", "4", Page::Security,
                                               row::security::BarrierNote);
  EXPECT_EQ(result.text, "JANH");
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(filterEditKey("x", "C", Page::Security, row::security::BarrierNote), "");
  EXPECT_EQ(filterEditKey("x", "C", Page::Site, row::site::Town), "x");
}

TEST(EditTextFilterTest, TheCountSignShowsTheCharactersStillFree) {
  // The sign shows free characters over the limit. "Groß" has 4 characters, so 12 of 16 remain. An
  // overlong text shows 0 rather than a negative count, and N fields show no sign.
  EXPECT_EQ(characterCountSign("Groß", "C", "16"), "12/16");
  EXPECT_EQ(characterCountSign("", "C", "16"), "16/16");
  EXPECT_EQ(characterCountSign("Erdbaulabor Großenbach", "C", "16"), "0/16");
  EXPECT_EQ(characterCountSign("12", "N", "3,2"), "");
  // textFieldLimit reads the width for a C field, while an L field gives 0.
  EXPECT_EQ(textFieldLimit("C", "40"), 40);
  EXPECT_EQ(textFieldLimit("L", "12"), 0);
}

}  // namespace
}  // namespace velda
