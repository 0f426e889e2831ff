#pragma once
// The page "Rammsondierung": the blow counts per 10 cm step, the probe's
// header fields and free text, the drawing settings and the two drawing
// buttons. Keys, pastes and clicks go to the core's probing page, and the
// widget then shows what the core holds; it keeps no state of its own.
#include <QWidget>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velda {
class Application;
}

namespace velda::gui {

class ProbingPageWidget : public QWidget {
  Q_OBJECT
 public:
  // afterAction runs after every user action, so the window can show the
  // save indicator and the caption again.
  ProbingPageWidget(Application& core, std::function<void()> afterAction,
                    QWidget* parent = nullptr);

  // Shows the core's probing page in every control.
  void refresh();

  QTableWidget* grid() const { return grid_; }
  QLineEdit* tipAreaField() const { return tipArea_; }
  QLineEdit* dropHeightField() const { return dropHeight_; }
  QLineEdit* hammerMassField() const { return hammerMass_; }
  QLineEdit* freeTextField() const { return freeText_; }
  QAbstractButton* scaleButton(int denominator) const;
  QAbstractButton* adriaticButton() const;
  QCheckBox* pdfBox() const { return pdf_; }
  QPushButton* tableButton() const { return tableButton_; }
  QPushButton* diagramButton() const { return diagramButton_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildHeaderPanel();
  QWidget* buildSettingsPanel();
  void connectControls();
  bool ready() const;
  void act(const std::function<void()>& action);
  void draw(bool table);
  void refreshGrid();

  Application& core_;
  std::function<void()> afterAction_;
  int guard_ = 0;
  QTableWidget* grid_ = nullptr;
  QLineEdit* tipArea_ = nullptr;
  QLineEdit* dropHeight_ = nullptr;
  QLineEdit* hammerMass_ = nullptr;
  QLineEdit* freeText_ = nullptr;
  QButtonGroup* scales_ = nullptr;
  QButtonGroup* datums_ = nullptr;
  QCheckBox* pdf_ = nullptr;
  QPushButton* tableButton_ = nullptr;
  QPushButton* diagramButton_ = nullptr;
};

}  // namespace velda::gui
