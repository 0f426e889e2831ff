#pragma once
// The box "Schichtbausteine:" of the right strip: the sorted list of stored
// layer blocks, the selected-block box and the three buttons. It shows the
// engine's block table; every click goes to the engine through a handler.
#include <QFrame>
#include <functional>

#include "layer/building_block_table.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace velda::gui {

class BuildingBlockPanel : public QFrame {
  Q_OBJECT
 public:
  explicit BuildingBlockPanel(QWidget* parent = nullptr);

  struct Handlers {
    std::function<void(int)> show;  // a click on a list entry
    std::function<void()> insert;   // "akt. Schichtbeschr. einfügen"
    std::function<void()> apply;    // "diesen ausgewählten Baustein übernehmen"
    std::function<void()> remove;   // "ausgew. Baustein löschen"
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  void showBlocks(const BuildingBlockTable& blocks);

  QListWidget* list() const { return list_; }
  QLineEdit* selectedBox() const { return selected_; }
  QPushButton* insertButton() const { return insert_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* removeButton() const { return remove_; }

 private:
  Handlers handlers_;
  bool showing_ = false;
  QListWidget* list_;
  QLineEdit* selected_;
  QPushButton* insert_;
  QPushButton* apply_;
  QPushButton* remove_;
};

}  // namespace velda::gui
