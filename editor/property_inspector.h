// A small property inspector: an object's Qt properties as items under a category, object-valued
// properties (a font) with sub-items, typed values written to the object at once, and an
// ellipsis button on items that are edited elsewhere (pictures). Hooks decide which items exist,
// give items their flags and handle the edit buttons.
#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <functional>

namespace orbelia::editor {

class PropertyInspector : public QTreeWidget {
  Q_OBJECT
 public:
  enum ItemFlag { EditButton = 1, FixedEdit = 2 };

  struct Hooks {
    // Called before each item, sub-items included, with the property's name; false cancels it.
    std::function<bool(const QString& name)> beforeItemCreate;
    // The flags of a new item, from its name and display text ("(TPngImage)" for a picture).
    std::function<int(const QString& name, const QString& displayText)> afterItemCreate;
    // The edit button of an item was pressed.
    std::function<void(const QString& name, const QString& displayText)> itemEdit;
  };

  explicit PropertyInspector(QWidget* parent = nullptr);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  void Clear();
  void AddObject(QObject* object, const QString& category);
  // Reads every value again (after the object changed by other means).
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
  void AddProperties(QTreeWidgetItem* parent, QObject* object, const QString& prefix);
  void Write(QTreeWidgetItem* item, const QString& text);
  QTreeWidgetItem* Find(const QString& path) const;
  void ShowValue(QTreeWidgetItem* item);

  Hooks hooks_;
  bool filling_ = false;
};

}  // namespace orbelia::editor
