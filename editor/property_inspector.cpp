/*
 * Shows the rows of an InspectedControl as a tree of names and values and sends typed text back to
 * it. ShowControl fills the tree; a changed value text, typed by the user or set by TypeValue,
 * reaches Write through itemChanged, and Write converts it, passes it on and refreshes all values.
 * The filling_ flag is set while the class itself sets texts, so these do not count as edits.
 * Items keep their row's path and look the row up by it.
 */
#include "editor/property_inspector.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

namespace orbelia::editor {

namespace {

enum Role { kPath = Qt::UserRole, kFlags };

}  // namespace

PropertyInspector::PropertyInspector(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setIndentation(10);
  header()->setStretchLastSection(true);
  setColumnWidth(0, 100);
  setStyleSheet(QStringLiteral("QTreeView::item { height: 16px; }"));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::SelectedClicked);
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // The category item has no path, so RowOf gives null and it is not written. Write relies on
    // this test, as it dereferences RowOf's result directly.
    if (!filling_ && column == 1 && RowOf(item)) Write(item, item->text(1));
  });
}

void PropertyInspector::Clear() {
  clear();
  control_ = nullptr;
}

// Adds to the tree without emptying it, so Clear() belongs before showing another control. The
// control is kept by pointer and must live as long as it is shown.
void PropertyInspector::ShowControl(InspectedControl& control, const QString& category) {
  filling_ = true;
  control_ = &control;
  auto* top = new QTreeWidgetItem(this, {category});
  for (const InspectorRow& row : control.Rows()) {
    const QString parent = ParentPath(row.path);
    // InspectorRows puts a parent before its sub-rows, so Find can already place "Font.Height"
    // under "Font". A row whose parent is not found is skipped.
    if (QTreeWidgetItem* under = parent.isEmpty() ? top : Find(parent)) AddRow(under, row);
  }
  top->setExpanded(true);
  filling_ = false;
}

// The text an item shows: the value, or the kind of picture or font in parentheses.
QString PropertyInspector::DisplayOf(const InspectorRow& row) const {
  if (!row.displayClass.isEmpty()) return "(" + row.displayClass + ")";
  const QVariant value = control_->Read(row);
  if (value.metaType().id() == QMetaType::Bool)
    return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  return value.toString();
}

void PropertyInspector::AddRow(QTreeWidgetItem* parent, const InspectorRow& row) {
  const QString name = OwnName(row.path);
  const QString display = DisplayOf(row);
  auto* item = new QTreeWidgetItem(parent, {name, display});
  item->setData(0, kPath, row.path);
  item->setForeground(1, QColor(0, 0, 128));
  // The hook is optional; without it the flags are 0, which means no edit button and no ban on
  // typing.
  const int flags = hooks_.afterItemCreate ? hooks_.afterItemCreate(name, display) : 0;
  item->setData(0, kFlags, flags);
  // Typing needs a write function, a value that is not a picture or font, and no FixedEdit flag.
  if (row.write && row.displayClass.isEmpty() && !(flags & FixedEdit))
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  if (flags & EditButton) {
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(4, 0, 0, 0);
    line->addWidget(new QLabel(display));
    auto* button = new QToolButton;
    button->setText(QStringLiteral("…"));
    button->setFixedSize(18, 16);
    line->addStretch();
    line->addWidget(button);
    // The button captures the path, and PressEditButton looks the item up when it is clicked, so
    // no pointer to the row or item is held.
    connect(button, &QToolButton::clicked, this,
            [this, path = row.path] { PressEditButton(path); });
    // The tree takes ownership of the holder, and with it the label and button inside.
    setItemWidget(item, 1, holder);
  }
}

const InspectorRow* PropertyInspector::RowOf(const QTreeWidgetItem* item) const {
  const QString path = item->data(0, kPath).toString();
  return control_ && !path.isEmpty() ? control_->Row(path) : nullptr;
}

void PropertyInspector::Refresh() {
  filling_ = true;
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if (const InspectorRow* row = RowOf(*it)) (*it)->setText(1, DisplayOf(*row));
  filling_ = false;
}

void PropertyInspector::Write(QTreeWidgetItem* item, const QString& text) {
  const InspectorRow& row = *RowOf(item);
  QVariant value;
  bool ok = true;
  // The text is read as the kind of value the row holds.
  switch (control_->Read(row).metaType().id()) {
    case QMetaType::Bool: {
      const QString t = text.trimmed().toLower();
      ok = t == QLatin1String("true") || t == QLatin1String("false") || t == QLatin1String("1") ||
           t == QLatin1String("0");
      value = t == QLatin1String("true") || t == QLatin1String("1");
      break;
    }
    case QMetaType::Int:
      // toInt() clears `ok` for text such as "12a", and the value is then not written.
      value = text.trimmed().toInt(&ok);
      break;
    default:
      value = text;
  }
  // If the text did not convert, nothing is written and the refresh below puts the current value
  // back.
  if (ok) control_->Write(row, value);
  // The control may have adjusted the value (the board frame snaps), or refused it.
  Refresh();
}

QTreeWidgetItem* PropertyInspector::Find(const QString& path) const {
  // The iterator accepts only a non-const tree; the walk itself changes nothing.
  for (QTreeWidgetItemIterator it(const_cast<PropertyInspector*>(this)); *it; ++it)
    if ((*it)->data(0, kPath).toString() == path) return *it;
  return nullptr;
}

QStringList PropertyInspector::ItemPaths() const {
  QStringList paths;
  for (QTreeWidgetItemIterator it(const_cast<PropertyInspector*>(this)); *it; ++it)
    if (RowOf(*it)) paths << (*it)->data(0, kPath).toString();
  return paths;
}

QString PropertyInspector::DisplayText(const QString& path) const {
  const QTreeWidgetItem* item = Find(path);
  return item ? item->text(1) : QString();
}

int PropertyInspector::Flags(const QString& path) const {
  const QTreeWidgetItem* item = Find(path);
  return item ? item->data(0, kFlags).toInt() : 0;
}

bool PropertyInspector::TypeValue(const QString& path, const QString& text) {
  QTreeWidgetItem* item = Find(path);
  if (!item || !(item->flags() & Qt::ItemIsEditable)) return false;
  item->setText(1, text);  // itemChanged writes it
  // True says only that the item could be typed into. The control may still have refused the
  // value, in which case the item shows the old one again.
  return true;
}

bool PropertyInspector::PressEditButton(const QString& path) {
  QTreeWidgetItem* item = Find(path);
  if (!item || !(item->data(0, kFlags).toInt() & EditButton)) return false;
  // The press counts as handled even when no hook is set.
  if (hooks_.itemEdit) hooks_.itemEdit(path, item->text(1));
  return true;
}

}  // namespace orbelia::editor
