/*
 * A group box that mirrors a DateTimePicker. It has year and month fields, a calendar without its
 * own navigation bar, day and time fields, and the take buttons. Edits go out through the setDate
 * and setTime handlers, and the picker state comes back through showPicker. showPicker sets every
 * widget with showing_ true, so its own changes are not reported back. Return or Enter on a child
 * widget is routed by the event filter, either to clicking a focused button or to the confirm
 * handler.
 */
#include "shell/gui/date_picker_panel.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velda::gui {
namespace {

QSpinBox* spinBox(int minimum, int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(minimum, maximum);
  // Without keyboard tracking, typing digits raises no valueChanged per keystroke; the value is
  // reported when the entry is committed.
  box->setKeyboardTracking(false);
  return box;
}

void setQuietly(QSpinBox* box, int value) {
  if (box->value() == value) return;
  // The previous blocking state is restored, not simply switched off, so an outer block stays in
  // force.
  const bool blocked = box->blockSignals(true);
  box->setValue(value);
  box->blockSignals(blocked);
}

}  // namespace

DatePickerPanel::DatePickerPanel(QWidget* parent) : QGroupBox("Datum setzen:", parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);

  auto* yearMonth = new QHBoxLayout;
  year_ = spinBox(1900, 2100, this);
  month_ = spinBox(1, 12, this);
  yearMonth->addWidget(new QLabel("Jahr", this));
  yearMonth->addWidget(year_);
  yearMonth->addWidget(new QLabel("Monat", this));
  yearMonth->addWidget(month_);
  layout->addLayout(yearMonth);

  calendar_ = new QCalendarWidget(this);
  calendar_->setGridVisible(true);
  calendar_->setNavigationBarVisible(false);  // the year and month fields navigate
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setFirstDayOfWeek(Qt::Monday);
  // German locale for the day and month names of the calendar.
  calendar_->setLocale(QLocale(QLocale::German, QLocale::Germany));
  layout->addWidget(calendar_);

  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(new QLabel("ausgewähltes Datum:", this));
  dateLabel_ = new QLabel(this);
  dateLabel_->setStyleSheet("font-weight: bold;");
  dateRow->addWidget(dateLabel_);
  dateRow->addStretch();
  layout->addLayout(dateRow);

  auto* timeBox = new QGroupBox("Zeit", this);
  timeGroup_ = timeBox;
  auto* timeLayout = new QGridLayout(timeBox);
  timeLayout->setContentsMargins(4, 4, 4, 4);
  days_ = spinBox(0, 100, timeBox);
  hours_ = spinBox(0, 23, timeBox);
  minutes_ = spinBox(0, 60, timeBox);
  seconds_ = spinBox(0, 60, timeBox);
  daysLabel_ = new QLabel("d", timeBox);
  timeLayout->addWidget(days_, 0, 0);
  timeLayout->addWidget(daysLabel_, 1, 0, Qt::AlignHCenter);
  timeLayout->addWidget(hours_, 0, 1);
  timeLayout->addWidget(new QLabel("h", timeBox), 1, 1, Qt::AlignHCenter);
  timeLayout->addWidget(minutes_, 0, 2);
  timeLayout->addWidget(new QLabel("m", timeBox), 1, 2, Qt::AlignHCenter);
  timeLayout->addWidget(seconds_, 0, 3);
  timeLayout->addWidget(new QLabel("s", timeBox), 1, 3, Qt::AlignHCenter);
  timeLabel_ = new QLabel(timeBox);
  timeLabel_->setStyleSheet("font-weight: bold;");
  timeLayout->addWidget(timeLabel_, 2, 0, 1, 4, Qt::AlignHCenter);
  layout->addWidget(timeBox);

  dateButton_ = new QPushButton("nur Datum übernehmen", this);
  dateTimeButton_ = new QPushButton("Datum und Zeit übernehmen", this);
  timeButton_ = new QPushButton("nur Zeit übernehmen", this);
  clearButton_ = new QPushButton("Datum/Zeit in Liste löschen", this);
  for (QPushButton* button : {dateButton_, dateTimeButton_, timeButton_, clearButton_})
    layout->addWidget(button);
  layout->addStretch();

  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    if (showing_) return;
    const QDate date = calendar_->selectedDate();
    if (handlers_.setDate) handlers_.setDate(date.year(), date.month(), date.day());
  });
  // Paging the calendar only updates the year and month fields, quietly; it does not send a date.
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    if (showing_) return;
    setQuietly(year_, year);
    setQuietly(month_, month);
  });
  for (QSpinBox* box : {year_, month_})
    connect(box, &QSpinBox::valueChanged, this, [this] { dateEdited(); });
  for (QSpinBox* box : {days_, hours_, minutes_, seconds_})
    connect(box, &QSpinBox::valueChanged, this, [this] { timeEdited(); });
  connect(dateButton_, &QPushButton::clicked, this, [this] { if (handlers_.takeDate) handlers_.takeDate(); });
  connect(dateTimeButton_, &QPushButton::clicked, this,
          [this] { if (handlers_.takeDateAndTime) handlers_.takeDateAndTime(); });
  connect(timeButton_, &QPushButton::clicked, this, [this] { if (handlers_.takeTime) handlers_.takeTime(); });
  connect(clearButton_, &QPushButton::clicked, this, [this] { if (handlers_.clear) handlers_.clear(); });
  // The filter goes on every child created above, so Return works wherever the focus is.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool DatePickerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Other keys take the normal path.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QGroupBox::eventFilter(watched, event);
  if (auto* button = qobject_cast<QPushButton*>(watched)) {
    // Enter on a focused button clicks it instead of confirming.
    button->click();
    return true;
  }
  // A number typed into a field counts before the value is taken.
  for (QObject* object = watched; object && object != this; object = object->parent())
    if (auto* box = qobject_cast<QSpinBox*>(object)) box->interpretText();
  if (handlers_.confirm) handlers_.confirm();
  // Enter is consumed in every case that reaches here.
  return true;
}

// The year and month fields set the calendar; the day is kept inside the month.
void DatePickerPanel::dateEdited() {
  if (showing_) return;
  // Example: day 31 selected, then month 2 of 2023, which has 28 days, sends day 28.
  const int day = std::min(calendar_->selectedDate().day(), QDate(year_->value(), month_->value(), 1).daysInMonth());
  if (handlers_.setDate) handlers_.setDate(year_->value(), month_->value(), day);
}

void DatePickerPanel::timeEdited() {
  if (showing_ || !handlers_.setTime) return;
  // The argument order is hours, minutes, seconds, then days.
  handlers_.setTime(hours_->value(), minutes_->value(), seconds_->value(), days_->value());
}

void DatePickerPanel::showPicker(const DateTimePicker& picker) {
  showing_ = true;
  setQuietly(year_, picker.year);
  setQuietly(month_, picker.month);
  const QDate date(picker.year, picker.month, picker.day);
  // An invalid date leaves the selection as it is; the comparison avoids a redundant
  // selectionChanged, which showing_ would ignore anyway.
  if (date.isValid() && calendar_->selectedDate() != date) calendar_->setSelectedDate(date);
  // The page is set only when it differs, since selecting a date need not show its month.
  if (calendar_->yearShown() != picker.year || calendar_->monthShown() != picker.month)
    calendar_->setCurrentPage(picker.year, picker.month);
  setQuietly(hours_, picker.hours);
  setQuietly(minutes_, picker.minutes);
  setQuietly(seconds_, picker.seconds);
  setQuietly(days_, picker.days);
  dateLabel_->setText(QString::fromStdString(picker.dateLabel));
  timeLabel_->setText(QString::fromStdString(picker.timeLabel));
  // Visibility of the time group, day field and buttons comes entirely from the picker.
  timeGroup_->setVisible(picker.timeGroupShown);
  days_->setVisible(picker.dayFieldShown);
  daysLabel_->setVisible(picker.dayFieldShown);
  dateButton_->setVisible(picker.dateButtonShown);
  dateTimeButton_->setVisible(picker.dateTimeButtonShown);
  timeButton_->setVisible(picker.timeButtonShown);
  showing_ = false;
}

}  // namespace velda::gui
