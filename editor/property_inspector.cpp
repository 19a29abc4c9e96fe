#include "editor/property_inspector.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMetaProperty>
#include <QToolButton>

namespace orbelia::editor {

namespace {

enum Role { kObject = Qt::UserRole, kName, kPath, kFlags };

QObject* ObjectOf(const QTreeWidgetItem* item) {
  return item->data(0, kObject).value<QObject*>();
}

QString ClassInfo(const QMetaObject* meta, const char* name, const char* fallback) {
  const int index = meta->indexOfClassInfo(name);
  return QString::fromLatin1(index >= 0 ? meta->classInfo(index).value() : fallback);
}

// The text an item shows: the value, or the class name in parentheses for a picture or an
// object.
QString DisplayOf(QObject* object, const QMetaProperty& property) {
  const QVariant value = property.read(object);
  switch (property.metaType().id()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QImage:
      return "(" + ClassInfo(object->metaObject(), property.name(), "TPicture") + ")";
    case QMetaType::QObjectStar: {
      QObject* child = value.value<QObject*>();
      return child ? "(" + ClassInfo(child->metaObject(), "DisplayClass", "TObject") + ")"
                   : QStringLiteral("(nil)");
    }
    default:
      return value.toString();
  }
}

bool Typeable(const QMetaProperty& property) {
  const int type = property.metaType().id();
  return property.isWritable() && type != QMetaType::QImage && type != QMetaType::QObjectStar;
}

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
    if (!filling_ && column == 1 && ObjectOf(item)) Write(item, item->text(1));
  });
}

void PropertyInspector::Clear() {
  clear();
}

void PropertyInspector::AddObject(QObject* object, const QString& category) {
  filling_ = true;
  auto* top = new QTreeWidgetItem(this, {category});
  AddProperties(top, object, QString());
  top->setExpanded(true);
  filling_ = false;
}

void PropertyInspector::AddProperties(QTreeWidgetItem* parent, QObject* object,
                                      const QString& prefix) {
  const QMetaObject* meta = object->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    const QString name = QString::fromLatin1(property.name());
    if (name == QLatin1String("objectName")) continue;
    if (hooks_.beforeItemCreate && !hooks_.beforeItemCreate(name)) continue;
    const QString display = DisplayOf(object, property);
    auto* item = new QTreeWidgetItem(parent, {name, display});
    item->setData(0, kObject, QVariant::fromValue(object));
    item->setData(0, kName, name);
    item->setData(0, kPath, prefix + name);
    item->setForeground(1, QColor(0, 0, 128));
    const int flags = hooks_.afterItemCreate ? hooks_.afterItemCreate(name, display) : 0;
    item->setData(0, kFlags, flags);
    if (Typeable(property) && !(flags & FixedEdit))
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (flags & EditButton) {
      auto* holder = new QWidget;
      auto* row = new QHBoxLayout(holder);
      row->setContentsMargins(4, 0, 0, 0);
      row->addWidget(new QLabel(display));
      auto* button = new QToolButton;
      button->setText(QStringLiteral("…"));
      button->setFixedSize(18, 16);
      row->addStretch();
      row->addWidget(button);
      const QString path = prefix + name;
      connect(button, &QToolButton::clicked, this, [this, path] { PressEditButton(path); });
      setItemWidget(item, 1, holder);
    }
    if (property.metaType().id() == QMetaType::QObjectStar) {
      if (QObject* child = property.read(object).value<QObject*>())
        AddProperties(item, child, prefix + name + ".");
    }
  }
}

void PropertyInspector::ShowValue(QTreeWidgetItem* item) {
  QObject* object = ObjectOf(item);
  if (!object) return;
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfProperty(item->data(0, kName).toString().toLatin1().constData());
  if (index >= 0) item->setText(1, DisplayOf(object, meta->property(index)));
}

void PropertyInspector::Refresh() {
  filling_ = true;
  for (QTreeWidgetItemIterator it(this); *it; ++it) ShowValue(*it);
  filling_ = false;
}

void PropertyInspector::Write(QTreeWidgetItem* item, const QString& text) {
  QObject* object = ObjectOf(item);
  const QMetaObject* meta = object->metaObject();
  const QMetaProperty property =
      meta->property(meta->indexOfProperty(item->data(0, kName).toString().toLatin1().constData()));
  QVariant value;
  bool ok = true;
  switch (property.metaType().id()) {
    case QMetaType::Bool: {
      const QString t = text.trimmed().toLower();
      ok = t == QLatin1String("true") || t == QLatin1String("false") || t == QLatin1String("1") ||
           t == QLatin1String("0");
      value = t == QLatin1String("true") || t == QLatin1String("1");
      break;
    }
    case QMetaType::Int:
      value = text.trimmed().toInt(&ok);
      break;
    default:
      value = text;
  }
  if (ok) property.write(object, value);
  // The object may have adjusted the value (the board frame snaps), or refused it.
  Refresh();
}

QTreeWidgetItem* PropertyInspector::Find(const QString& path) const {
  for (QTreeWidgetItemIterator it(const_cast<PropertyInspector*>(this)); *it; ++it)
    if ((*it)->data(0, kPath).toString() == path) return *it;
  return nullptr;
}

QStringList PropertyInspector::ItemPaths() const {
  QStringList paths;
  for (QTreeWidgetItemIterator it(const_cast<PropertyInspector*>(this)); *it; ++it)
    if (ObjectOf(*it)) paths << (*it)->data(0, kPath).toString();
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
  return true;
}

bool PropertyInspector::PressEditButton(const QString& path) {
  QTreeWidgetItem* item = Find(path);
  if (!item || !(item->data(0, kFlags).toInt() & EditButton)) return false;
  if (hooks_.itemEdit) hooks_.itemEdit(item->data(0, kName).toString(), item->text(1));
  return true;
}

}  // namespace orbelia::editor
