/*
 * Shows each of seven record stores on its own read-only tab, through a model that reads cells
 * straight from the referenced store. Nothing is copied, so refresh only resets every model to
 * make the views read the stores again.
 */
#include "shell/gui/record_stores_view.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

namespace velda::gui {
namespace {

// Rows are the store's field rows, columns its records.
class RecordStoreModel : public QAbstractTableModel {
 public:
  RecordStoreModel(const RecordStore& store, QObject* parent) : QAbstractTableModel(parent), store_(store) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    // lastRow is used as an index, so a store whose last row is 4 shows 5 rows.
    return parent.isValid() ? 0 : store_.lastRow() + 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : store_.columnCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // The store's cell takes column first, then row.
    return QString::fromStdString(store_.cell(index.column(), index.row()));
  }
  void refresh() {
    // An empty reset makes attached views drop everything and query counts and cells anew.
    beginResetModel();
    endResetModel();
  }

 private:
  const RecordStore& store_;
};

struct StoreTab {
  const char* caption;
  const RecordStore& (*store)(const RecordStores&);
};

const StoreTab kStoreTabs[] = {
    {"Schichten", [](const RecordStores& s) -> const RecordStore& { return s.layers; }},
    {"Grundwasser", [](const RecordStores& s) -> const RecordStore& { return s.groundwater; }},
    {"Proben", [](const RecordStores& s) -> const RecordStore& { return s.samples; }},
    {"Ausbau", [](const RecordStores& s) -> const RecordStore& { return s.installations; }},
    {"Teilrohre", [](const RecordStores& s) -> const RecordStore& { return s.pipes; }},
    {"Verfüllung", [](const RecordStores& s) -> const RecordStore& { return s.backfill; }},
    {"Wasserproben", [](const RecordStores& s) -> const RecordStore& { return s.waterSamples; }},
};

}  // namespace

RecordInspectionView::RecordInspectionView(const RecordStores& stores, QWidget* parent)
    : QTabWidget(parent), stores_(stores) {
  for (const StoreTab& tab : kStoreTabs) {
    auto* view = new QTableView(this);
    // The model is parented to its view and lives as long as the tab.
    view->setModel(new RecordStoreModel(tab.store(stores_), view));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(18);
    view->setFocusPolicy(Qt::NoFocus);
    addTab(view, QString::fromUtf8(tab.caption));
  }
  setFocusPolicy(Qt::NoFocus);
}

void RecordInspectionView::refresh() {
  for (int i = 0; i < count(); ++i) {
    // The casts hold because the constructor adds only QTableViews carrying RecordStoreModels.
    auto* view = static_cast<QTableView*>(widget(i));
    static_cast<RecordStoreModel*>(view->model())->refresh();
  }
}

}  // namespace velda::gui
