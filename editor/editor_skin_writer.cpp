/*
 * Turns the live widgets of the design panels into a skin held in memory, then saves it to a
 * folder. MakePanelsSkin walks the shared slot list, finds each slot's widget by name and asks a
 * SectionWriter for its keys' values; a key without a value leaves no entry. Pictures met on the
 * way are collected in the result while the section receives just the file name. WritePanelsSkin
 * does the disk work afterwards, so gathering the values writes no file.
 */
#include "editor/editor_skin_writer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <optional>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "editor/board_bevel.h"
#include "editor/board_fit.h"
#include "editor/design_panels.h"
#include "editor/skin_picture_mark.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/table_skin.h"

namespace orbelia::editor {

namespace {

using skin::SkinKind;

std::string Flag(bool value) {
  return value ? "1" : "0";
}

// Line breaks as CR LF, the form in which the reader gives a continued text back.
std::string Lines(const QString& text) {
  QString out = text;
  // Existing CR LF pairs are folded to LF first; otherwise the next replace would turn "\r\n" into
  // "\r\r\n".
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return out.toStdString();
}

// Reads one widget by skin key. It holds references to the widget, the slot and the picture list,
// so it must not outlive them; MakePanelsSkin creates one per slot inside its loop.
class SectionWriter {
 public:
  SectionWriter(QWidget& w, const skin::WriterSlot& slot, std::vector<SkinPictureFile>& pictures)
      : w_(w), slot_(slot), name_(slot.name), pictures_(pictures) {}

  // The value of `key`, or none when the control has nothing the key would carry (a font it
  // never got, a picture of the built-in look).
  std::optional<std::string> operator()(const skin::SkinKey& key) const {
    using Type = skin::SkinKeyType;
    // Either cast gives null for a control of another class; the button and slider cases below
    // then return no value.
    auto* button = qobject_cast<TVtPngButton*>(&w_);
    auto* slider = qobject_cast<PictureSlider*>(&w_);
    switch (key.type) {
      case Type::Bound:
        return std::to_string(key.name == "Left"    ? w_.x()
                              : key.name == "Top"   ? w_.y()
                              : key.name == "Width" ? w_.width()
                                                    : w_.height());
      case Type::Visible:
        // isHidden() reflects the control itself. isVisible() would also be false while the panel
        // around it is not on screen, and the control would be saved as hidden.
        return Flag(!w_.isHidden());
      case Type::Hint:
        return Lines(w_.toolTip());
      case Type::FontName:
      case Type::FontSize:
      case Type::FontBold:
      case Type::FontColor:
      case Type::FontOrientation:
        return FontValue(key.type);
      case Type::BaseColor: {
        // A property that was never set reads as an invalid QVariant, so such a control gets no
        // colour entry.
        const QVariant colour = w_.property("color");
        return colour.isValid() ? std::optional(std::to_string(colour.toInt())) : std::nullopt;
      }
      case Type::ButtonText:
        if (!button) return std::nullopt;
        // property() takes a C string, so key.name has to view zero-terminated text.
        return Lines(button->property(key.name.data()).toString());
      case Type::ButtonFlag:
        if (!button) return std::nullopt;
        return Flag(button->property(key.name.data()).toBool());
      case Type::TextPos:
        if (!button) return std::nullopt;
        return std::to_string(TextPosCodeOf(button->TextPosition()));
      case Type::Flat:
        if (!button) return std::nullopt;
        return Flag(button->ButtonStyle() == TVtPngButton::btFlat ||
                    button->ButtonStyle() == TVtPngButton::btSpeedFlat);
      case Type::ButtonPicture: {
        if (!button) return std::nullopt;
        const QImage picture = button->property(key.name.data()).value<QImage>();
        if (picture.isNull()) return std::nullopt;
        return Picture(skin::GlyphFileName(name_, key.name), picture, "PNG");
      }
      case Type::Orientation:
        if (!slider) return std::nullopt;
        return Flag(slider->orientation() == Qt::Horizontal);
      case Type::SliderRuler:
      case Type::SliderThumb: {
        if (!slider) return std::nullopt;
        // The key carries one picture, so the one for the slider's present orientation is taken.
        const QImage& picture = key.type == Type::SliderRuler
                                    ? slider->Ruler(slider->orientation())
                                    : slider->Thumb(slider->orientation());
        // Without the mark check the slider's built-in look would be saved as if a skin had
        // supplied it.
        if (!HasSkinPicture(w_) || picture.isNull()) return std::nullopt;
        return Picture(name_ + "_" + std::string(key.name) + ".bmp", picture, "BMP");
      }
      case Type::Picture: {
        auto* label = qobject_cast<QLabel*>(&w_);
        if (!label || !HasSkinPicture(w_) || label->pixmap().isNull()) return std::nullopt;
        return Picture(name_ + ".png", label->pixmap().toImage(), "PNG");
      }
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string> FontValue(skin::SkinKeyType type) const {
    using Type = skin::SkinKeyType;
    // A control keeps the program's own font until the table or a skin gives it one.
    const bool ownFont = w_.testAttribute(Qt::WA_SetFont);
    const QFont f = w_.font();
    if (type == Type::FontColor) {
      // Any one of three things makes the colour count as given: a font set on the widget, a
      // stored "fontColor", or a non-zero colour in the slot's spec. So the colour can be written
      // for a control whose other font keys are left out.
      const bool given = ownFont || w_.property("fontColor").isValid() ||
                         (slot_.spec && slot_.spec->font.color != 0);
      return given ? std::optional(std::to_string(SkinFontColor(w_))) : std::nullopt;
    }
    if (!ownFont) return std::nullopt;
    if (type == Type::FontName) return f.family().toStdString();
    if (type == Type::FontSize) return std::to_string(skin::SkinFontSize(FontPixels(f)));
    if (type == Type::FontOrientation)
      return std::to_string(w_.property("fontOrientation").toInt());
    // The flag stands for a style that is exactly bold: bold alone gives 1, bold with italic gives
    // 0.
    return Flag(f.bold() && !f.italic() && !f.underline() && !f.strikeOut());
  }

  // Queues the picture and returns its file name, so the entry and the saved file agree. The
  // format pointer is stored as it is, which works because the callers pass string literals.
  std::string Picture(std::string file, const QImage& picture, const char* format) const {
    pictures_.push_back({file, picture, format});
    return file;
  }

  QWidget& w_;
  const skin::WriterSlot& slot_;
  std::string name_;
  std::vector<SkinPictureFile>& pictures_;
};

skin::SkinSection Section(std::string_view name) {
  skin::SkinSection section;
  section.name = std::string(name);
  section.header = "[" + section.name + "]";
  return section;
}

}  // namespace

PanelsSkin MakePanelsSkin(const DesignPanels& panels, const QString& author,
                          const std::vector<std::string>& otherHeader) {
  PanelsSkin out;
  skin::SkinFile& file = out.file;
  file.header = {"Version=1", "Autor=" + author.toStdString()};
  file.header.insert(file.header.end(), otherHeader.begin(), otherHeader.end());

  // The widget shows the frame around the board, while the skin stores the rectangle derived from
  // it; the raw geometry would put the board in the wrong place.
  const skin::Rect board = SkinBoardOfBevel(
      {panels.board->x(), panels.board->y(), panels.board->width(), panels.board->height()});
  skin::SkinSection boardSection = Section("Board");
  boardSection.entries = {{"Left", std::to_string(board.x)},
                          {"Top", std::to_string(board.y)},
                          {"Width", std::to_string(board.width)},
                          {"Height", std::to_string(board.height)}};
  file.sections.push_back(std::move(boardSection));

  for (const skin::WriterSlot& slot : skin::WriterSlots()) {
    const DesignPanel* panel = panels.PanelOf(*slot.window);
    QWidget* w =
        panel ? panel->Find(QString::fromLatin1(slot.name.data(), slot.name.size())) : nullptr;
    // A slot whose panel or control is not found leaves no section.
    if (!w) continue;
    const SectionWriter values(*w, slot, out.pictures);
    skin::SkinSection section = Section(slot.name);
    if (slot.imageOnly) {
      // A held picture: only its file, and only when the skin has its own.
      for (const skin::SkinKey& key : skin::SkinKeys(SkinKind::Picture))
        if (key.type == skin::SkinKeyType::Picture)
          if (std::optional<std::string> image = values(key))
            section.entries.emplace_back(std::string(key.name), std::move(*image));
      // An image slot without a picture of its own is dropped whole, whereas an ordinary control
      // keeps its section even if no key had a value.
      if (section.entries.empty()) continue;
    } else {
      for (const skin::SkinKey& key : skin::SkinKeys(slot.kind))
        if (std::optional<std::string> value = values(key))
          section.entries.emplace_back(std::string(key.name), std::move(*value));
    }
    file.sections.push_back(std::move(section));
  }

  skin::SkinSection messages = Section("Messages");
  const QStringList lines = panels.memo->toPlainText().split(QLatin1Char('\n'));
  // Slots count from 1 and the list from 0. With a memo of 3 lines, slot 3 takes lines[2] and the
  // later slots are written empty; memo lines beyond kMessageLines are left out.
  for (int n = 1; n <= kMessageLines; ++n)
    messages.entries.emplace_back(std::to_string(n),
                                  n <= lines.size() ? lines[n - 1].toStdString() : std::string());
  file.sections.push_back(std::move(messages));
  return out;
}

// Pictures saved before a failing one stay in the folder.
void WritePanelsSkin(const PanelsSkin& skin, const std::filesystem::path& folder) {
  for (const SkinPictureFile& picture : skin.pictures) {
    const std::filesystem::path path = folder / picture.name;
    // save() reports failure by its result and does not throw, so the result is turned into the
    // exception here.
    if (!picture.picture.save(QFile::decodeName(path.c_str()), picture.format))
      throw skin::SkinWriteError("Cannot write " + picture.name);
  }
  skin::WriteSkinFile(skin.file, folder / "skin.all");
}

}  // namespace orbelia::editor
