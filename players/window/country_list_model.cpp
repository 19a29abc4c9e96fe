/*
 * Serves the country box straight from CountryList(), a row's number being its position there, and
 * keeps each row's icon after its first request.
 */
#include "players/window/country_list_model.h"

#include "players/country_list.h"
#include "players/window/flag_icon.h"

namespace orbelia {

// Sized once with null icons; data() indexes it by row and never grows it.
CountryListModel::CountryListModel(QObject* parent)
    : QAbstractListModel(parent), flags_(CountryList().size()) {}

int CountryListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is itself a row, and rows of a flat list have no children.
  return parent.isValid() ? 0 : int(CountryList().size());
}

QVariant CountryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const Country& country = CountryList()[size_t(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromUtf8(country.name.data(), qsizetype(country.name.size()));
    case Qt::DecorationRole: {
      QIcon& flag = flags_[size_t(index.row())];
      // Null means not asked for yet; a lazy icon never reports null, so each row's is made once.
      if (flag.isNull()) flag = LazyFlagIcon(country.code);
      return flag;
    }
    default:
      return {};
  }
}

}  // namespace orbelia
