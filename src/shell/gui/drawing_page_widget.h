#pragma once
// The page "dxf File erstellen": the settings of the next drawing on five
// sub-pages and, on the sixth, plan number, change index and the button
// "dxf File erstellen". Every control hands its user action to the core's
// drawing page and then shows the core's state again; the widget keeps no
// state of its own. Messages come from the core through its dialogs.
#include <QWidget>
#include <filesystem>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace velda {
class Application;
}

namespace velda::gui {

class DrawingTableModel;

class DrawingPageWidget : public QWidget {
  Q_OBJECT
 public:
  // Sub-pages in the order of the tabs.
  enum SubPage { Profile, FormatAndScale, Heights, Signature, Tables, Plan };

  // afterAction runs after every user action, so the window can show what
  // else the action changed (the short-text option rebuilds the compilation).
  DrawingPageWidget(Application& core, std::function<void()> afterAction,
                    QWidget* parent = nullptr);
  ~DrawingPageWidget() override;

  // Shows the core's state in every control.
  void refresh();
  // Entering the page "dxf File erstellen" starts on the first sub-page.
  void showFirstSubPage();
  // Told the file of every drawing written.
  void setDrawingWritten(std::function<void(const std::filesystem::path&)> written) {
    drawingWritten_ = std::move(written);
  }

  QLabel* titleLabel() const { return title_; }
  QTabWidget* subPages() const { return subPages_; }

  // "Profil/Ausbau"
  QAbstractButton* kindButton(int choice) const;  // by DrawingKindChoice
  QGroupBox* installationGroup() const { return installationGroup_; }
  QAbstractButton* variantButton(int variant) const;
  QSpinBox* diameterSpin() const { return diameterSpin_; }

  // "Zeichnungsformat + Maßstab"
  QAbstractButton* formatButton(int choice) const;  // by SheetFormatChoice
  QAbstractButton* scaleButton(int choice) const;   // by ScaleChoice
  QSpinBox* lineLengthSpin() const { return lineLengthSpin_; }
  QCheckBox* pdfBox() const { return pdf_; }
  QLineEdit* depthField() const { return depthField_; }
  QLabel* outputLabel() const { return outputLabel_; }
  QCheckBox* sheetBorderBox() const { return sheetBorder_; }

  // "Absoluthöhen", "Schichtsignatur", "Tabellen"
  QAbstractButton* datumButton(int choice) const;  // by DatumChoice
  QAbstractButton* fillButton(int choice) const;   // by FillChoice
  QGroupBox* colourSchemeGroup() const { return colourSchemeGroup_; }
  QPushButton* chooseSchemeButton() const { return chooseScheme_; }
  QLabel* schemeLabel() const { return schemeLabel_; }
  QPushButton* takeSchemeButton() const { return takeScheme_; }
  QCheckBox* shortTextBox() const { return shortText_; }
  QAbstractButton* tableButton(int choice) const;  // by DrawingTableChoice
  QTableView* drawingTable() const { return drawingTable_; }

  // "Plannummer ,Änderungsindex und dxf File erstellen"
  QLineEdit* planNumberField() const { return planNumber_; }
  QLineEdit* drawnByField() const { return drawnBy_; }
  QLineEdit* checkedByField() const { return checkedBy_; }
  QTableWidget* revisionTable() const { return revisions_; }
  QLineEdit* descriptionField() const { return description_; }
  QPushButton* newIndexButton() const { return newIndex_; }
  QPushButton* deleteLastRowButton() const { return deleteLastRow_; }
  QPushButton* savePlanButton() const { return savePlan_; }
  QCheckBox* preliminaryBox() const { return preliminary_; }
  QCheckBox* despiteMissingBox() const { return despiteMissing_; }
  QPushButton* drawButton() const { return draw_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildProfilePage();
  QWidget* buildFormatPage();
  QWidget* buildHeightsPage();
  QWidget* buildSignaturePage();
  QWidget* buildTablesPage();
  QWidget* buildPlanPage();
  void connectControls();

  // Runs one user action on the core's drawing page, then refreshes.
  void act(const std::function<void()>& action);
  bool ready() const;
  void refreshSettings();
  void refreshPlan();
  void pressDrawButton();

  Application& core_;
  std::function<void()> afterAction_;
  std::function<void(const std::filesystem::path&)> drawingWritten_;
  int guard_ = 0;

  QLabel* title_ = nullptr;
  QTabWidget* subPages_ = nullptr;

  QButtonGroup* kinds_ = nullptr;
  QGroupBox* installationGroup_ = nullptr;
  QButtonGroup* variants_ = nullptr;
  QSpinBox* diameterSpin_ = nullptr;

  QButtonGroup* formats_ = nullptr;
  QButtonGroup* scales_ = nullptr;
  QSpinBox* lineLengthSpin_ = nullptr;
  QCheckBox* pdf_ = nullptr;
  QLineEdit* depthField_ = nullptr;
  QLabel* outputLabel_ = nullptr;
  QCheckBox* sheetBorder_ = nullptr;

  QButtonGroup* datums_ = nullptr;
  QButtonGroup* fills_ = nullptr;
  QGroupBox* colourSchemeGroup_ = nullptr;
  QPushButton* chooseScheme_ = nullptr;
  QLabel* schemeLabel_ = nullptr;
  QPushButton* takeScheme_ = nullptr;
  QCheckBox* shortText_ = nullptr;
  QButtonGroup* tables_ = nullptr;
  QTableView* drawingTable_ = nullptr;
  DrawingTableModel* tableModel_ = nullptr;

  QLineEdit* planNumber_ = nullptr;
  QLineEdit* drawnBy_ = nullptr;
  QLineEdit* checkedBy_ = nullptr;
  QTableWidget* revisions_ = nullptr;
  QLineEdit* description_ = nullptr;
  QPushButton* newIndex_ = nullptr;
  QPushButton* deleteLastRow_ = nullptr;
  QPushButton* savePlan_ = nullptr;
  QCheckBox* preliminary_ = nullptr;
  QCheckBox* despiteMissing_ = nullptr;
  QPushButton* draw_ = nullptr;
};

}  // namespace velda::gui
