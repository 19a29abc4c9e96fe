// The control the property inspector shows: its rows, read and written through, and one signal
// for every edit of it, whether made through a row or, for a property that tells of its own
// changes (a button's), by any other means.
#pragma once

#include <QObject>
#include <QVariant>
#include <vector>

#include "editor/inspector_rows.h"
#include "skins/window_tables.h"

class QWidget;

namespace orbelia::editor {

class InspectedControl : public QObject {
  Q_OBJECT
 public:
  // The control must outlive this.
  InspectedControl(QWidget& control, skin::ControlKind kind);

  QWidget& control() const { return control_; }
  const std::vector<InspectorRow>& Rows() const { return rows_; }
  // The row of that path, or null.
  const InspectorRow* Row(const QString& path) const;

  // The row's value: an int, a bool, a text or a picture; none for the font's row.
  QVariant Read(const InspectorRow& row) const;
  // False when the row is shown only or the control refuses the value.
  bool Write(const InspectorRow& row, const QVariant& value);

 signals:
  // The control was edited.
  void Changed();

 private:
  QWidget& control_;
  std::vector<InspectorRow> rows_;
};

}  // namespace orbelia::editor
