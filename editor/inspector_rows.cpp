/*
 * Builds the inspector's row list for one widget, each row holding closures that work on the
 * widget passed to them. InspectorRows gathers rows in three passes, the kind's skin keys, the
 * placing keys and the kind's extras, and a path already present is not added again by the later
 * two. It then filters the rows and puts a parent row before its first sub-row. The kind must
 * match the widget's class, because the slider and label rows cast without a check.
 */
#include "editor/inspector_rows.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPixmap>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "controls/picture_slider.h"
#include "editor/property_filter.h"
#include "editor/skin_picture_mark.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/keys/common_keys.h"

namespace orbelia::editor {

namespace {

using Read = std::function<QVariant(const QWidget&)>;
using Write = std::function<bool(QWidget&, const QVariant&)>;

// Leaving out `write` makes a row that is shown only. Callers set the display class, notifying
// property and key on the result where they apply.
InspectorRow Row(QString path, Read read, Write write = nullptr) {
  return {.path = std::move(path), .read = std::move(read), .write = std::move(write)};
}

// The cast is unchecked, so only rows made for slider keys may use it.
const PictureSlider& Slider(const QWidget& w) {
  return static_cast<const PictureSlider&>(w);
}
PictureSlider& Slider(QWidget& w) {
  return static_cast<PictureSlider&>(w);
}

// --- the widget's own Qt properties

// An enum shows by its key and is typed by its key or its number; other texts change nothing.
QVariant ReadOwn(const QWidget& w, const QByteArray& name) {
  // OwnRow has already found the name on the control the row was made for, so the index is valid
  // for that control.
  const QMetaProperty property = w.metaObject()->property(w.metaObject()->indexOfProperty(name));
  const QVariant value = property.read(&w);
  if (!property.isEnumType()) return value;
  // A number the enum has no key for shows as empty text, since valueToKey() returns null for it.
  return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
}

bool WriteOwn(QWidget& w, const QByteArray& name, const QVariant& value) {
  const QMetaProperty property = w.metaObject()->property(w.metaObject()->indexOfProperty(name));
  if (!property.isEnumType()) return property.write(&w, value);
  const QMetaEnum meta = property.enumerator();
  const QString text = value.toString().trimmed();
  bool ok = false;
  // The key is tried first: "btFlat" typed for a button style is resolved here, while a typed
  // number fails and goes on to toInt().
  int v = meta.keyToValue(text.toLatin1().constData(), &ok);
  if (!ok) {
    v = text.toInt(&ok);
    // A number must belong to one of the enum's keys. If none has the value 99, typing 99 is
    // refused and the property stays as it was.
    ok = ok && meta.valueToKey(v) != nullptr;
  }
  return ok && property.write(&w, v);
}

// A row of the widget's own property of that name; none when the widget has no such property.
std::optional<InspectorRow> OwnRow(const QWidget& w, const QString& path, const QByteArray& name) {
  const int index = w.metaObject()->indexOfProperty(name);
  // A key whose property this class lacks simply yields no row.
  if (index < 0) return std::nullopt;
  const QMetaProperty property = w.metaObject()->property(index);
  // The name is captured by value because the row outlives the caller's string, and the property
  // is looked up again on each read.
  InspectorRow row = Row(path, [name](const QWidget& shown) { return ReadOwn(shown, name); });
  // A read-only property keeps an empty write function, which makes InspectedControl::Write return
  // false and keeps the item from being editable.
  if (property.isWritable())
    row.write = [name](QWidget& edited, const QVariant& value) {
      return WriteOwn(edited, name, value);
    };
  // The glyph state follows the mouse, which is no edit: only a write through the row counts.
  if (property.hasNotifySignal() && name != "GlyphState") row.notifyingProperty = name;
  return row;
}

// --- the font, one row with a sub-row per property

bool SetFont(QWidget& w, const QFont& font) {
  // Setting a font with an attribute of its own also sets WA_SetFont, which the skin writer tests
  // before it saves the name, size or style.
  w.setFont(font);
  w.update();
  return true;
}

// The name, height and style writers change a copy of the widget's current font, so the attributes
// they do not touch survive.
InspectorRow FontRow(skin::SkinKeyType type) {
  using Type = skin::SkinKeyType;
  // RowsOfKey passes only the five font types, so the default branch stands for FontBold.
  switch (type) {
    case Type::FontName:
      return Row(
          QStringLiteral("Font.Name"), [](const QWidget& w) { return w.font().family(); },
          [](QWidget& w, const QVariant& value) {
            const QString family = value.toString().trimmed();
            // Blank text is refused and the font stays as it was.
            if (family.isEmpty()) return false;
            QFont f = w.font();
            f.setFamily(family);
            return SetFont(w, f);
          });
    case Type::FontSize:
      return Row(
          QStringLiteral("Font.Height"), [](const QWidget& w) { return FontPixels(w.font()); },
          [](QWidget& w, const QVariant& value) {
            const int pixels = value.toInt();
            // QFont needs a positive pixel size. Zero, negative numbers and text that does not
            // convert, for which toInt() gives 0, are refused.
            if (pixels <= 0) return false;
            QFont f = w.font();
            f.setPixelSize(pixels);
            return SetFont(w, f);
          });
    case Type::FontColor:
      return Row(
          QStringLiteral("Font.Color"), [](const QWidget& w) { return SkinFontColor(w); },
          [](QWidget& w, const QVariant& value) {
            SetSkinFontColor(w, value.toInt());
            w.update();
            return true;
          });
    case Type::FontOrientation:
      return Row(
          QStringLiteral("Font.Orientation"),
          [](const QWidget& w) { return w.property("fontOrientation").toInt(); },
          [](QWidget& w, const QVariant& value) {
            // The value is kept in a property of the widget, from which the skin writer reads it
            // back; never set, it reads as 0.
            w.setProperty("fontOrientation", value.toInt());
            return true;
          });
    default:  // FontBold: the style, "fsBold,fsItalic" or ""
      return Row(
          QStringLiteral("Font.Style"),
          [](const QWidget& w) {
            const QFont f = w.font();
            QStringList styles;
            if (f.bold()) styles << QStringLiteral("fsBold");
            if (f.italic()) styles << QStringLiteral("fsItalic");
            if (f.underline()) styles << QStringLiteral("fsUnderline");
            if (f.strikeOut()) styles << QStringLiteral("fsStrikeOut");
            return styles.join(QLatin1Char(','));
          },
          [](QWidget& w, const QVariant& value) {
            const QString style = value.toString();
            QFont f = w.font();
            // The text describes the whole style, so a name that is absent switches its attribute
            // off: "fsBold,fsItalic" sets those two and clears underline and strike-out, and an
            // empty text clears all four. Letter case counts.
            f.setBold(style.contains(QLatin1String("fsBold")));
            f.setItalic(style.contains(QLatin1String("fsItalic")));
            f.setUnderline(style.contains(QLatin1String("fsUnderline")));
            f.setStrikeOut(style.contains(QLatin1String("fsStrikeOut")));
            return SetFont(w, f);
          });
  }
}

// --- rows by the type of their key

InspectorRow BoundRow(std::string_view key) {
  // The closures copy the string_view but not its characters, so the key's text must live as long
  // as the row.
  return Row(
      QString::fromLatin1(key.data(), key.size()),
      [key](const QWidget& w) {
        return key == "Left"    ? w.x()
               : key == "Top"   ? w.y()
               : key == "Width" ? w.width()
                                : w.height();
      },
      [key](QWidget& w, const QVariant& value) {
        const int v = value.toInt();
        // Each branch passes the other coordinate or dimension back unchanged, so editing one
        // bound leaves the remaining three alone.
        if (key == "Left") w.move(v, w.y());
        if (key == "Top") w.move(w.x(), v);
        // A negative size becomes 0, so -5 gives width 0, while Left and Top may be negative.
        // resize() also keeps to the widget's minimum and maximum size, so the value read back can
        // differ from the one written.
        if (key == "Width") w.resize(std::max(0, v), w.height());
        if (key == "Height") w.resize(w.width(), std::max(0, v));
        return true;
      });
}

// A slider's picture for one orientation: its track or its thumb.
InspectorRow SliderPictureRow(bool ruler, Qt::Orientation orientation) {
  const bool horizontal = orientation == Qt::Horizontal;
  // The path is put together from the two choices: a horizontal ruler gives "ImageHRuler", a
  // vertical thumb "ImageVThumb".
  InspectorRow row = Row(
      QStringLiteral("Image%1%2")
          .arg(horizontal ? QLatin1Char('H') : QLatin1Char('V'))
          .arg(ruler ? QLatin1String("Ruler") : QLatin1String("Thumb")),
      [ruler, orientation](const QWidget& w) {
        return ruler ? Slider(w).Ruler(orientation) : Slider(w).Thumb(orientation);
      },
      [ruler, orientation](QWidget& w, const QVariant& value) {
        const QImage picture = value.value<QImage>();
        ruler ? Slider(w).SetRuler(orientation, picture) : Slider(w).SetThumb(orientation, picture);
        // The skin writer leaves out a slider's pictures unless this mark is set.
        MarkSkinPicture(w);
        return true;
      });
  row.displayClass = QStringLiteral("TBitmap");
  return row;
}

// The rows a key shows as; none for a key the inspector leaves to the skin file.
std::vector<InspectorRow> RowsOfKey(const QWidget& control, const skin::SkinKey& key) {
  using Type = skin::SkinKeyType;
  const QString name = QString::fromLatin1(key.name.data(), key.name.size());
  const QByteArray property(key.name.data(), key.name.size());
  std::vector<InspectorRow> rows;
  // Adds nothing when the control has no such property; for this reason the ButtonPicture case
  // tests for an empty list before it uses back().
  const auto own = [&](const QString& path, const QByteArray& ownName) {
    if (std::optional<InspectorRow> row = OwnRow(control, path, ownName))
      rows.push_back(std::move(*row));
  };
  switch (key.type) {
    case Type::Bound:
      rows.push_back(BoundRow(key.name));
      break;
    case Type::Visible:
      // Reads the control's own hidden state, so a control on a panel that is not on screen still
      // shows as visible.
      rows.push_back(Row(
          name, [](const QWidget& w) { return !w.isHidden(); },
          [](QWidget& w, const QVariant& value) {
            w.setVisible(value.toBool());
            return true;
          }));
      break;
    case Type::Hint:
      rows.push_back(Row(
          name, [](const QWidget& w) { return w.toolTip(); },
          [](QWidget& w, const QVariant& value) {
            w.setToolTip(value.toString());
            return true;
          }));
      break;
    case Type::FontName:
    case Type::FontSize:
    case Type::FontBold:
    case Type::FontColor:
    case Type::FontOrientation:
      rows.push_back(FontRow(key.type));
      break;
    case Type::BaseColor:
      rows.push_back(Row(
          name, [](const QWidget& w) { return SkinBaseColor(w); },
          [](QWidget& w, const QVariant& value) {
            SetSkinBaseColor(w, value.toInt());
            return true;
          }));
      break;
    case Type::ButtonText:
    case Type::ButtonFlag:
      own(name, property);
      break;
    case Type::ButtonPicture:
      own(name, property);
      if (!rows.empty()) rows.back().displayClass = QStringLiteral("TPngImage");
      break;
    case Type::TextPos:
      own(QStringLiteral("TextPosition"), "TextPosition");
      break;
    case Type::Flat:
      // The row edits the whole style although the skin key is a single flag: on saving, btFlat
      // and btSpeedFlat give 1 and the other styles 0.
      own(QStringLiteral("ButtonStyle"), "ButtonStyle");
      break;
    case Type::Orientation:
      rows.push_back(Row(
          name,
          [](const QWidget& w) {
            return Slider(w).orientation() == Qt::Horizontal ? QStringLiteral("trHorizontal")
                                                             : QStringLiteral("trVertical");
          },
          [](QWidget& w, const QVariant& value) {
            const QString text = value.toString();
            // The text must match one of the two names in full, letter case included. Anything
            // else leaves the slider alone and is reported as refused.
            if (text == QLatin1String("trHorizontal")) Slider(w).setOrientation(Qt::Horizontal);
            if (text == QLatin1String("trVertical")) Slider(w).setOrientation(Qt::Vertical);
            return text == QLatin1String("trHorizontal") || text == QLatin1String("trVertical");
          }));
      break;
    case Type::SliderRuler:
    case Type::SliderThumb:
      // Both orientations get a row whatever the slider's present one is; the skin writer saves
      // only the picture that belongs to the present one.
      for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        rows.push_back(SliderPictureRow(key.type == Type::SliderRuler, orientation));
      break;
    case Type::Picture: {
      InspectorRow row = Row(
          QStringLiteral("Picture"),
          [](const QWidget& w) { return static_cast<const QLabel&>(w).pixmap().toImage(); },
          [](QWidget& w, const QVariant& value) {
            // A value without an image clears the label's picture, and the skin writer then skips
            // the key even though the mark is set.
            static_cast<QLabel&>(w).setPixmap(QPixmap::fromImage(value.value<QImage>()));
            MarkSkinPicture(w);
            return true;
          });
      row.displayClass = QStringLiteral("TPicture");
      rows.push_back(std::move(row));
      break;
    }
  }
  // The row keeps a pointer to the key, so the key has to outlive the row. InspectorRows therefore
  // passes references to the stored keys and not copies, and its kPlacing array must stay static.
  for (InspectorRow& row : rows) row.key = &key;
  return rows;
}

// --- what a control shows beside its keys

// Labels and pictures are drawn over the window's background.
InspectorRow AlwaysTransparent() {
  return Row(QStringLiteral("Transparent"), [](const QWidget&) { return true; });
}

// Rows made here keep a null key, as they do not come from a skin key.
std::vector<InspectorRow> OwnRows(const QWidget& control, skin::ControlKind kind) {
  using skin::ControlKind;
  std::vector<InspectorRow> rows;
  rows.push_back(Row(
      QStringLiteral("Enabled"), [](const QWidget& w) { return w.isEnabled(); },
      [](QWidget& w, const QVariant& value) {
        w.setEnabled(value.toBool());
        return true;
      }));
  switch (kind) {
    case ControlKind::Button: {
      const QMetaObject* meta = control.metaObject();
      // Inherited properties come first in a meta object, so starting at QWidget's count skips
      // QObject's and QWidget's and lists those added by the classes below them.
      for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QByteArray name = meta->property(i).name();
        if (std::optional<InspectorRow> row = OwnRow(control, QString::fromLatin1(name), name))
          rows.push_back(std::move(*row));
      }
      break;
    }
    case ControlKind::Label:
      rows.push_back(Row(
          QStringLiteral("Caption"),
          [](const QWidget& w) { return static_cast<const QLabel&>(w).text(); },
          [](QWidget& w, const QVariant& value) {
            static_cast<QLabel&>(w).setText(value.toString());
            return true;
          }));
      rows.push_back(AlwaysTransparent());
      break;
    case ControlKind::Picture:
      rows.push_back(AlwaysTransparent());
      break;
    case ControlKind::Edit:
    case ControlKind::List:
      rows.push_back(Row(
          QStringLiteral("Text"),
          [](const QWidget& w) -> QVariant {
            // Edits and lists share this row, so the class is tested at each call; a widget that
            // is neither reads as empty text.
            if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
            if (const auto* list = qobject_cast<const QComboBox*>(&w)) return list->currentText();
            return QString();
          },
          [](QWidget& w, const QVariant& value) {
            if (auto* edit = qobject_cast<QLineEdit*>(&w)) edit->setText(value.toString());
            if (auto* list = qobject_cast<QComboBox*>(&w)) {
              // Writing replaces all the list's former items with the one typed text.
              list->clear();
              list->addItem(value.toString());
            }
            return true;
          }));
      break;
    default:
      break;
  }
  return rows;
}

bool HasRow(const std::vector<InspectorRow>& rows, const QString& path) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const InspectorRow& row) { return row.path == path; });
}

}  // namespace

QString ParentPath(const QString& path) {
  // The split is at the last dot: "Font.Height" gives "Font", and "Left" gives an empty text.
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : path.left(dot);
}

QString OwnName(const QString& path) {
  // Without a dot lastIndexOf() gives -1, so mid(0) returns the whole path. In "Font.Height" the
  // dot is at 4 and mid(5) gives "Height".
  return path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
}

std::vector<InspectorRow> InspectorRows(const QWidget& control, skin::ControlKind kind) {
  std::vector<InspectorRow> all;
  // A kind with no matching skin kind adds nothing here and starts with the placing rows.
  if (const std::optional<skin::SkinKind> skinKind = skin::SkinKindOf(kind))
    for (const skin::SkinKey& key : skin::SkinKeys(*skinKind))
      for (InspectorRow& row : RowsOfKey(control, key)) all.push_back(std::move(row));
  // Every control is placed, shown or hidden and hinted, whether or not its kind's skin keys
  // carry those.
  static constexpr skin::SkinKey kPlacing[] = {skin::keys::kLeft,    skin::keys::kTop,
                                               skin::keys::kWidth,   skin::keys::kHeight,
                                               skin::keys::kVisible, skin::keys::kHint};
  for (const skin::SkinKey& key : kPlacing)
    for (InspectorRow& row : RowsOfKey(control, key))
      if (!HasRow(all, row.path)) all.push_back(std::move(row));
  // A button's Qt properties include ones its keys have already shown. The earlier row has to win,
  // because it carries the key pointer and, for a picture, the display class that keeps it from
  // being typed.
  for (InspectorRow& row : OwnRows(control, kind))
    if (!HasRow(all, row.path)) all.push_back(std::move(row));

  std::vector<InspectorRow> shown;
  for (InspectorRow& row : all) {
    // The filter sees the name without its parent: "Font.Height" is tested as "Height".
    if (!InspectorShowsProperty(OwnName(row.path).toStdString())) continue;
    const QString parent = ParentPath(row.path);
    // The search is in `shown`, not `all`, so the parent is added once and only if one of its
    // sub-rows passed the filter. It has neither a read nor a write function.
    if (!parent.isEmpty() && !HasRow(shown, parent)) {
      // The font's own row (the only one with sub-rows), before its first sub-row.
      shown.push_back({.path = parent, .displayClass = QStringLiteral("TFont")});
    }
    shown.push_back(std::move(row));
  }
  return shown;
}

}  // namespace orbelia::editor
