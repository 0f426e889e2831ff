#pragma once
// The date and time picker of the right strip ("Datum setzen:"): a month
// calendar with year and month fields, the time group and the four buttons.
// It mirrors the engine's picker; every change and button goes to the engine.
#include <QGroupBox>
#include <functional>

#include "entry/date_time_picker.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velda::gui {

class DatePickerPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit DatePickerPanel(QWidget* parent = nullptr);

  struct Handlers {
    std::function<void(int year, int month, int day)> setDate;
    std::function<void(int hours, int minutes, int seconds, int days)> setTime;
    std::function<void()> takeDate;         // "nur Datum übernehmen"
    std::function<void()> takeDateAndTime;  // "Datum und Zeit übernehmen"
    std::function<void()> takeTime;         // "nur Zeit übernehmen"
    std::function<void()> clear;            // "Datum/Zeit in Liste löschen"
    std::function<void()> confirm;          // Return: the value as the type wants it
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Shows the engine's picker: fields, labels and the parts of its mode.
  void showPicker(const DateTimePicker& picker);

  QCalendarWidget* calendar() const { return calendar_; }
  QSpinBox* yearField() const { return year_; }
  QSpinBox* monthField() const { return month_; }
  QSpinBox* hoursField() const { return hours_; }
  QSpinBox* minutesField() const { return minutes_; }
  QSpinBox* secondsField() const { return seconds_; }
  QSpinBox* daysField() const { return days_; }
  QLabel* dateLabel() const { return dateLabel_; }
  QLabel* timeLabel() const { return timeLabel_; }
  QPushButton* dateButton() const { return dateButton_; }
  QPushButton* dateTimeButton() const { return dateTimeButton_; }
  QPushButton* timeButton() const { return timeButton_; }
  QPushButton* clearButton() const { return clearButton_; }

 protected:
  // Return anywhere in the panel confirms the value shown.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void dateEdited();
  void timeEdited();

  Handlers handlers_;
  bool showing_ = false;
  QCalendarWidget* calendar_;
  QSpinBox* year_;
  QSpinBox* month_;
  QLabel* dateLabel_;
  QWidget* timeGroup_;
  QSpinBox* hours_;
  QSpinBox* minutes_;
  QSpinBox* seconds_;
  QSpinBox* days_;
  QLabel* daysLabel_;
  QLabel* timeLabel_;
  QPushButton* dateButton_;
  QPushButton* dateTimeButton_;
  QPushButton* timeButton_;
  QPushButton* clearButton_;
};

}  // namespace velda::gui
