// The rows the property inspector shows for a control, walked from its kind's skin keys: each key
// becomes the row a skin author knows (TextPosition for TextPos, Font.Height for FontSize, a
// slider's ImageHRuler and ImageVRuler for ImageRuler), read from and written to the widget at
// once. After the keys come what places every control, its Enabled switch and the properties a
// few kinds show beside their keys; a button's are its own Qt properties. Only the rows the
// property filter passes are made.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "skins/keys/skin_keys.h"

class QWidget;

namespace orbelia::editor {

struct InspectorRow {
  QString path = {};  // "Caption", or "Font.Height" under the font's row
  // A picture's kind ("TPngImage", "TBitmap", "TPicture"), or "TFont" for the font's row:
  // shown in parentheses and edited through a dialog, never typed.
  QString displayClass = {};
  // The value: an int, a bool, a text or a picture; none for the font's row.
  std::function<QVariant(const QWidget&)> read = {};
  // Writes the value; false when the control refuses it. None: the row is shown only.
  std::function<bool(QWidget&, const QVariant&)> write = {};
  // The widget's own Qt property the row shows when the widget tells of its changes: an edit
  // through the row is then told by the widget.
  QByteArray notifyingProperty = {};
  // The skin key the row shows; none for the control's own properties.
  const skin::SkinKey* key = nullptr;
};

// The rows of `control`, a control of that kind, in the order of the kind's keys.
std::vector<InspectorRow> InspectorRows(const QWidget& control, skin::ControlKind kind);

// The parent of a sub-item's path ("Font" for "Font.Height"), empty for a top row; and its own
// name ("Height").
QString ParentPath(const QString& path);
QString OwnName(const QString& path);

}  // namespace orbelia::editor
