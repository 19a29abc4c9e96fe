/*
 * Reads and writes one widget through its inspector rows and joins two sources of edits into the
 * Changed signal: the notify signals connected in the constructor, and Write for rows without one.
 */
#include "editor/inspected_control.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>

namespace orbelia::editor {

InspectedControl::InspectedControl(QWidget& control, skin::ControlKind kind)
    : control_(control), rows_(InspectorRows(control, kind)) {
  const QMetaMethod changed = QMetaMethod::fromSignal(&InspectedControl::Changed);
  const QMetaObject* meta = control.metaObject();
  for (const InspectorRow& row : rows_) {
    if (row.notifyingProperty.isEmpty()) continue;
    const QMetaProperty property = meta->property(meta->indexOfProperty(row.notifyingProperty));
    // The property is known only by name at run time, hence the connection by QMetaMethod.
    // Changed() has no parameters, so it can be joined to a notify signal with or without
    // arguments.
    connect(&control, property.notifySignal(), this, changed);
  }
}

const InspectorRow* InspectedControl::Row(const QString& path) const {
  for (const InspectorRow& row : rows_)
    if (row.path == path) return &row;
  return nullptr;
}

QVariant InspectedControl::Read(const InspectorRow& row) const {
  return row.read ? row.read(control_) : QVariant();
}

bool InspectedControl::Write(const InspectorRow& row, const QVariant& value) {
  if (!row.write || !row.write(control_, value)) return false;
  // A property that tells of its own changes has told of this one, if it was one.
  if (row.notifyingProperty.isEmpty()) emit Changed();
  return true;
}

}  // namespace orbelia::editor
