// A small property inspector: the rows of the selected control under a category, the font's
// with sub-items, typed values written to the control at once, and an ellipsis button on items
// that are edited elsewhere (pictures, the font). Hooks give items their flags and handle the
// edit buttons.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

#include "editor/inspected_control.h"

namespace orbelia::editor {

class PropertyInspector : public QTreeWidget {
  Q_OBJECT
 public:
  enum ItemFlag { EditButton = 1, FixedEdit = 2 };

  struct Hooks {
    // The flags of a new item, from its name and display text ("(TPngImage)" for a picture).
    std::function<int(const QString& name, const QString& displayText)> afterItemCreate;
    // The edit button of the item of that path was pressed.
    std::function<void(const QString& path, const QString& displayText)> itemEdit;
  };

  explicit PropertyInspector(QWidget* parent = nullptr);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  void Clear();
  // Shows the control's rows; the control must stay until the next Clear.
  void ShowControl(InspectedControl& control, const QString& category);
  // Reads every value again (after the control changed by other means).
  void Refresh();

  // Items by path: "Caption", or "Font.Height" for a sub-item.
  QStringList ItemPaths() const;
  QString DisplayText(const QString& path) const;
  int Flags(const QString& path) const;
  // As if the author typed `text` into the item; false when there is no such item or it cannot
  // be typed into.
  bool TypeValue(const QString& path, const QString& text);
  // As if the author pressed the item's edit button; false without one.
  bool PressEditButton(const QString& path);

 private:
  void AddRow(QTreeWidgetItem* parent, const InspectorRow& row);
  QString DisplayOf(const InspectorRow& row) const;
  void Write(QTreeWidgetItem* item, const QString& text);
  const InspectorRow* RowOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* Find(const QString& path) const;

  Hooks hooks_;
  QPointer<InspectedControl> control_;
  bool filling_ = false;
};

}  // namespace orbelia::editor
