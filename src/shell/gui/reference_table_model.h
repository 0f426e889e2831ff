#pragma once
// A read-only view of one reference table (component matrix or list table);
// its first rows and columns are the table's fixed header cells.
#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <string>

namespace velda::gui {

class ReferenceTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  struct Source {
    std::function<int()> rows;
    std::function<int()> columns;
    std::function<std::string(int, int)> cell;
  };
  ReferenceTableModel(Source source, int fixedRows, int fixedColumns, QColor fixedColour,
                      QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  Source source_;
  int fixedRows_;
  int fixedColumns_;
  QColor fixedColour_;
};

}  // namespace velda::gui
