// The two boxes of the layer page's right strip as the user works them: the
// colour picker of the colour rows (palette, slots, presets saved and loaded
// through the dialogs) and the box "Schichtbausteine:" (insert, choose,
// delete, apply).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dictionary/field_rows.h"
#include "gui/example_window_test.h"
#include "shell/gui/building_block_panel.h"
#include "shell/gui/colour_picker_panel.h"

namespace velda::gui {
namespace {

// Returns the first button under parent with exactly this caption; a missing one records a failure
// and yields nullptr, which click then rejects.
QPushButton* buttonNamed(QWidget* parent, const QString& caption) {
  for (QPushButton* button : parent->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

// Opens the example exposure's layer page and works the colour picker and the block box through
// their widgets.
class LayerSidePanelsTest : public testing::ExampleWindowTest {
 protected:
  // The core's layer grid, read after each GUI step to see what the panels committed.
  const PageGrid& layer() const { return core.pages()[Page::Layer]; }
  ColourPickerPanel* colours() const { return window->colourPickerPanel(); }
  BuildingBlockPanel* blocks() const { return window->buildingBlockPanel(); }

  // Switching the tab must also switch the session's active page, or the rows clicked next would
  // belong to another page.
  void openLayerPage() {
    openExampleExposure();
    window->tabs()->setCurrentIndex(pageIndex(Page::Layer));
    ASSERT_EQ(core.session().state.activePage, Page::Layer);
  }

  // A palette box set to the entry with that word, as a click in its list does.
  void choose(int box, const QString& word) {
    // QComboBox::findText matches exactly and case-sensitively by default; setting the index then
    // acts like a pick from the list.
    QComboBox* combo = colours()->box(box);
    ASSERT_TRUE(combo->isEnabled()) << "box " << box;
    const int entry = combo->findText(word);
    ASSERT_GE(entry, 0) << word.toStdString();
    combo->setCurrentIndex(entry);
  }

  // The button must exist and be enabled, since a click on a disabled button would pass without
  // any effect.
  void click(QPushButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Clicks the entry's centre in viewport coordinates; index must be below the list's count.
  void clickBlockEntry(int index) {
    QListWidget* list = blocks()->list();
    ASSERT_LT(index, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(index)).center());
  }
};

TEST_F(LayerSidePanelsTest, TwoColoursComposedInThePaletteReachTheLayerRow) {
  openLayerPage();
  EXPECT_FALSE(colours()->isVisible());
  clickRow(Page::Layer, row::layer::LayerColours);
  ASSERT_TRUE(colours()->isVisible());
  // Clearing first removes the example's own colours; the second slot then stays disabled until
  // the first one holds a colour.
  click(buttonNamed(colours(), "Farbe(n) löschen"));
  EXPECT_FALSE(colours()->slotButton(1)->isEnabled());
  choose(0, "hell");
  choose(1, "grau");
  // Boxes 0 and 1 make one colour, "hellgrau", in slot 0; clicking slot 1 moves on and "rostbraun"
  // goes into its box 1.
  click(colours()->slotButton(1));
  choose(1, "rostbraun");
  click(colours()->takeButton());

  EXPECT_TRUE(dialogs.messageTexts().empty());
  EXPECT_FALSE(colours()->isVisible());
  // The code holds four comma-separated slots: slot 0 has "hell" and "grau" codes in fields 1 and
  // 2, slot 1 has only field 2 set for box 1, the others are empty.
  EXPECT_EQ(layer().text(row::layer::LayerColours), "hellgrau, rostbraun");
  EXPECT_EQ(layer().code(row::layer::LayerColours),
            "h|gr||||||||||,|rf||||||||||,|||||||||||,|||||||||||");
  // Taking the colours closes the picker and returns focus to the layer grid.
  EXPECT_EQ(QApplication::focusWidget(), window->pageView(Page::Layer));

  // Opened again and taken unchanged: the same value, no extra blank.
  clickRow(Page::Layer, row::layer::LayerColours);
  ASSERT_TRUE(colours()->isVisible());
  // Clicking a slot loads its stored colours back into the boxes.
  click(colours()->slotButton(1));
  EXPECT_EQ(colours()->box(1)->currentText(), QString("rostbraun"));
  click(colours()->slotButton(0));
  EXPECT_EQ(colours()->box(0)->currentText(), QString("hell"));
  EXPECT_EQ(colours()->box(1)->currentText(), QString("grau"));
  click(colours()->takeButton());
  // Taking the loaded slots unchanged keeps the text exactly, without an extra separator.
  EXPECT_EQ(layer().text(row::layer::LayerColours), "hellgrau, rostbraun");
}

TEST_F(LayerSidePanelsTest, PresetsAreSavedAndLoadedThroughTheDialogs) {
  openLayerPage();
  clickRow(Page::Layer, row::layer::LayerColours);
  ASSERT_TRUE(colours()->isVisible());
  click(buttonNamed(colours(), "Farbe(n) löschen"));
  choose(0, "dunkel");
  choose(1, "braun");
  click(buttonNamed(colours(), "fertige Farbe"));
  click(buttonNamed(colours(), "aktuelle ausgewählt Farbe übernehmen"));
  // The preset list is the picker's only list widget; one preset after taking the current colour.
  QListWidget* presets = colours()->findChild<QListWidget*>();
  ASSERT_NE(presets, nullptr);
  ASSERT_EQ(presets->count(), 1);

  // The name given ends in ".far"; the saved file appears as "Kies.farbe", with the extension of
  // the filter.
  const std::filesystem::path chosen = temp.path() / "Kies.far";
  dialogs.expectFile(chosen.string());
  click(buttonNamed(colours(), "speichern"));
  const auto saved = readFileBytes(temp.path() / "Kies.farbe");
  ASSERT_TRUE(saved.has_value());
  // The file starts with the preset's name, "dunkelbraun" being 11 characters.
  EXPECT_EQ(saved->substr(0, 11), "dunkelbraun");
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].filter, "Farbe (*.farbe)");

  // A damaged file is refused with a message; the list stays.
  const std::filesystem::path damaged = temp.path() / "kaputt.farbe";
  // writeFileAtomic returns an empty string on success; this content is what the loader has to
  // refuse.
  ASSERT_EQ(writeFileAtomic(damaged, std::string_view("gelb\x81                         "
                                                       "[|ge||||||||||]\r\n")),
            "");
  dialogs.expectFile(damaged.string());
  click(buttonNamed(colours(), "laden"));
  // The refusal gives one message and leaves the list as it was.
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(presets->count(), 1);

  // Two presets in the list, then the saved file loaded over them.
  click(buttonNamed(colours(), "aktuelle ausgewählt Farbe übernehmen"));
  ASSERT_EQ(presets->count(), 2);
  dialogs.expectFile((temp.path() / "Kies.farbe").string());
  click(buttonNamed(colours(), "laden"));
  // Loading replaces the list with the file's single preset instead of adding to it.
  EXPECT_EQ(presets->count(), 1);
  EXPECT_TRUE(presets->item(0)->text().startsWith("dunkelbraun"));
}

TEST_F(LayerSidePanelsTest, BlocksAreInsertedChosenDeletedAndApplied) {
  openLayerPage();
  EXPECT_FALSE(blocks()->isVisible());
  clickRow(Page::Layer, row::layer::BuildingBlocks);
  ASSERT_TRUE(blocks()->isVisible());
  EXPECT_TRUE(dialogs.messageTexts().empty());

  click(blocks()->insertButton());
  ASSERT_EQ(blocks()->list()->count(), 1);
  const QString name = blocks()->list()->item(0)->text();
  // A new block gets a number, the first one "[01]"; nothing is chosen yet, so removing is
  // disabled.
  EXPECT_TRUE(name.endsWith("[01]")) << name.toStdString();
  EXPECT_TRUE(blocks()->selectedBox()->text().isEmpty());
  EXPECT_FALSE(blocks()->removeButton()->isEnabled());

  clickBlockEntry(0);
  EXPECT_EQ(blocks()->selectedBox()->text(), name);
  click(blocks()->removeButton());
  EXPECT_EQ(blocks()->list()->count(), 0);
  EXPECT_TRUE(blocks()->selectedBox()->text().isEmpty());

  // The same number is free again; the block applied to its own layer
  // leaves every row as it was and closes the box.
  click(blocks()->insertButton());
  ASSERT_EQ(blocks()->list()->count(), 1);
  EXPECT_TRUE(blocks()->list()->item(0)->text().endsWith("[01]"));
  // A copy of the grid as it was, to compare row by row after applying.
  const PageGrid before = layer();
  clickBlockEntry(0);
  click(blocks()->applyButton());
  EXPECT_TRUE(dialogs.messageTexts().empty());
  EXPECT_FALSE(blocks()->isVisible());
  // From row 1 on, as the other grid checks do, code and text of every row must be unchanged.
  for (int row = 1; row < before.rowCount(); ++row) {
    EXPECT_EQ(layer().code(row), before.code(row)) << row;
    EXPECT_EQ(layer().text(row), before.text(row)) << row;
  }
}

// The picker's colours belong to the row it was opened on, also when the
// user leaves it by clicking another row.
TEST_F(LayerSidePanelsTest, AClickOnAnotherRowCommitsTheColoursToTheirOwnRow) {
  openLayerPage();
  // The supplement row's values are kept to show that the click on it commits nothing there.
  const std::string supplementCode = layer().code(row::layer::LayerSupplement);
  const std::string supplementText = layer().text(row::layer::LayerSupplement);
  clickRow(Page::Layer, row::layer::LayerColours);
  ASSERT_TRUE(colours()->isVisible());
  click(buttonNamed(colours(), "Farbe(n) löschen"));
  choose(0, "dunkel");
  choose(1, "grau");
  // Clicking another row closes the picker and commits its colours to the colour row.
  clickRow(Page::Layer, row::layer::LayerSupplement);
  EXPECT_FALSE(colours()->isVisible());
  EXPECT_EQ(layer().text(row::layer::LayerColours), "dunkelgrau");
  EXPECT_EQ(layer().code(row::layer::LayerColours),
            "d|gr||||||||||,|||||||||||,|||||||||||,|||||||||||");
  EXPECT_EQ(layer().code(row::layer::LayerSupplement), supplementCode);
  EXPECT_EQ(layer().text(row::layer::LayerSupplement), supplementText);
}

TEST_F(LayerSidePanelsTest, AClickOnAnotherRowHidesTheBlockBox) {
  openLayerPage();
  clickRow(Page::Layer, row::layer::BuildingBlocks);
  ASSERT_TRUE(blocks()->isVisible());
  // Moving to the colour row swaps the block box for the picker: only one box shows at a time.
  clickRow(Page::Layer, row::layer::LayerColours);
  EXPECT_FALSE(blocks()->isVisible());
  EXPECT_TRUE(colours()->isVisible());
}

}  // namespace
}  // namespace velda::gui
