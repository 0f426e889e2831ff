/*
 * A page whose button runs the given backup callback and shows what it returns: the copy steps in
 * the list, and the secured flag in the disabled check box. Each click replaces what the previous
 * run showed.
 */
#include "shell/gui/backup_page.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velda::gui {

BackupPage::BackupPage(std::function<BackupRunResult()> backUp, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  button_ = new QPushButton("Daten sichern", this);
  steps_ = new QListWidget(this);
  secured_ = new QCheckBox("Projekt gesichert", this);
  secured_->setEnabled(false);  // shows the last run; the user does not set it
  layout->addWidget(button_, 0, Qt::AlignLeft);
  layout->addWidget(steps_, 1);
  layout->addWidget(secured_);
  connect(button_, &QPushButton::clicked, this,
          [this, backUp = std::move(backUp)] { showRun(backUp()); });
}

void BackupPage::showRun(const BackupRunResult& run) {
  // The list is cleared first, so it holds only the latest run's steps.
  steps_->clear();
  for (const auto& step : run.steps) steps_->addItem(QString::fromStdString(step));
  secured_->setChecked(run.secured);
}

}  // namespace velda::gui
