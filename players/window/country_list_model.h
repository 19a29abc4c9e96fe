// The country box's entries: every country's name and flag, in the country list's order. Each
// row is made when the box asks for it, so a box whose list is never opened costs a few rows,
// not some 250 items built while the player window is.
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <vector>

namespace orbelia {

class CountryListModel final : public QAbstractListModel {
 public:
  explicit CountryListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The name (display and edit roles) and the flag (decoration role) of a row.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  mutable std::vector<QIcon> flags_;  // made on first use; each reads its picture when drawn
};

}  // namespace orbelia
