#include "shell/gui/building_block_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velda::gui {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

BuildingBlockPanel::BuildingBlockPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("Schichtbausteine");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Schichtbausteine:", this));
  list_ = new QListWidget(this);
  // Long names are shortened in the middle, so the block number at the end
  // stays in view; the whole name is the tool tip.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setTextElideMode(Qt::ElideMiddle);
  layout->addWidget(list_, 1);
  selected_ = new QLineEdit(this);
  selected_->setReadOnly(true);
  layout->addWidget(selected_);
  insert_ = new QPushButton("akt. Schichtbeschr. einfügen", this);
  apply_ = new QPushButton("diesen ausgewählten Baustein übernehmen", this);
  remove_ = new QPushButton("ausgew. Baustein löschen", this);
  for (QPushButton* button : {insert_, apply_, remove_}) layout->addWidget(button);

  // A click chooses an entry, as the keys do; the box then shows its name.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_ && row >= 0 && handlers_.show) handlers_.show(row);
  });
  connect(insert_, &QPushButton::clicked, this, [this] { if (handlers_.insert) handlers_.insert(); });
  connect(apply_, &QPushButton::clicked, this, [this] { if (handlers_.apply) handlers_.apply(); });
  connect(remove_, &QPushButton::clicked, this, [this] { if (handlers_.remove) handlers_.remove(); });
  hide();
}

void BuildingBlockPanel::showBlocks(const BuildingBlockTable& blocks) {
  showing_ = true;
  list_->clear();
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(blocks.names.size()); ++i) {
    auto* item = new QListWidgetItem(qs(blocks.names[i]), list_);
    item->setToolTip(item->text());
    if (blocks.names[i] == blocks.selected) chosen = i;
  }
  list_->setCurrentRow(chosen);
  selected_->setText(qs(blocks.selected));
  selected_->setToolTip(selected_->text());
  selected_->setCursorPosition(0);
  apply_->setEnabled(true);  // also without a block: stores, checks and writes the layer
  remove_->setEnabled(!blocks.selected.empty());
  showing_ = false;
}

}  // namespace velda::gui
