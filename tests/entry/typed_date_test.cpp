/*
 * Checks readTypedDate against a table of typed field texts for the three field types "D", "T" and
 * "H". Each case gives whether the text is accepted and the normalised text that is stored, and
 * every refusal must carry a message naming the expected form. It also checks that a picker opened
 * for a "T" field is set from a field value and stays where it was when the value cannot be read.
 */
#include "entry/typed_date.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// One typed text, the field type it is read as, the expected acceptance and the stored text; the
// text is empty in every refused case.
struct DateCase {
  std::string typed;
  std::string type;
  bool ok;
  std::string text;
};

TEST(TypedDateTest, GermanDatesTimesAndDurationsAreReadByThePickersLimits) {
  const DateCase cases[] = {
      {"12.03.2026", "D", true, "12.03.2026"},
      {"5.3.2011", "D", true, "05.03.2011"},
      {" 05.03.2011 ", "D", true, "05.03.2011"},
      {"", "D", true, ""},  // an empty field is cleared
      {"29.02.2024", "D", true, "29.02.2024"},
      {"29.02.2023", "D", false, ""},
      {"31.04.2026", "D", false, ""},
      {"12.13.2026", "D", false, ""},
      {"12.03.1899", "D", false, ""},
      {"12.03.2101", "D", false, ""},
      {"2026-03-12", "D", false, ""},
      {"12.03.26", "D", false, ""},
      {"12.03.2026 14:30", "D", false, ""},  // a date field holds no time
      {"12.03.2026 14:30", "T", true, "12.03.2026 14:30:00"},
      {"12.03.2026 14:05:09", "T", true, "12.03.2026 14:05:09"},
      {"12.03.2026", "T", true, "12.03.2026"},  // as "nur Datum übernehmen" writes it
      {"12.03.2026 24:00", "T", false, ""},
      {"12.03.2026 14:61", "T", false, ""},
      {"1d02h30m00s", "H", true, "1d02h30m00s"},
      {"2:30", "H", true, "0d02h30m00s"},
      {"101d00h00m00s", "H", false, ""},
      {"zwei Stunden", "H", false, ""},
  };
  // Worked normalisations: "5.3.2011" is zero-padded to "05.03.2011", "14:30" on a "T" field gains
  // ":00" seconds, and "2:30" on an "H" field becomes "0d02h30m00s".
  for (const DateCase& c : cases) {
    const TypedDate read = readTypedDate(c.typed, c.type);
    EXPECT_EQ(read.ok, c.ok) << c.type << " " << c.typed;
    EXPECT_EQ(read.text, c.text) << c.type << " " << c.typed;
    // A message is present exactly when the text is refused, so an accepted empty field carries no
    // message either.
    EXPECT_EQ(read.message.empty(), c.ok) << c.type << " " << c.typed;
  }
}

TEST(TypedDateTest, TheMessageNamesTheExpectedForm) {
  // Each type's refusal names its own form; the form is searched as a substring, so the rest of
  // the message may vary.
  EXPECT_NE(readTypedDate("12/03/2026", "D").message.find("TT.MM.JJJJ"), std::string::npos);
  EXPECT_NE(readTypedDate("morgen", "T").message.find("TT.MM.JJJJ hh:mm"), std::string::npos);
  EXPECT_NE(readTypedDate("lang", "H").message.find("1d02h30m00s"), std::string::npos);
}

TEST(TypedDateTest, ThePickerOpensAtTheFieldsValue) {
  DateTimePicker picker;
  openPicker(picker, "T");
  // The value is split into the date and time labels, and year and month are set as numbers.
  setPickerToValue(picker, "05.03.2011 14:05:09", "T");
  EXPECT_EQ(picker.dateLabel, "05.03.2011");
  EXPECT_EQ(picker.timeLabel, "14:05:09");
  EXPECT_EQ(picker.year, 2011);
  EXPECT_EQ(picker.month, 3);
  // An unreadable value leaves the picker where it was.
  setPickerToValue(picker, "unbekannt", "T");
  EXPECT_EQ(picker.dateLabel, "05.03.2011");
}

}  // namespace
}  // namespace velda
