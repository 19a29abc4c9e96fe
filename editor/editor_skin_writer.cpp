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
#include "editor/control_facades.h"
#include "editor/design_panels.h"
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
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return out.toStdString();
}

class SectionWriter {
 public:
  SectionWriter(QWidget& w, const skin::WriterSlot& slot, std::vector<SkinPictureFile>& pictures)
      : w_(w), slot_(slot), name_(slot.name), pictures_(pictures) {}

  // The value of `key`, or none when the control has nothing the key would carry (a font it
  // never got, a picture of the built-in look).
  std::optional<std::string> operator()(std::string_view key) const {
    if (key == "Left") return std::to_string(w_.x());
    if (key == "Top") return std::to_string(w_.y());
    if (key == "Width") return std::to_string(w_.width());
    if (key == "Height") return std::to_string(w_.height());
    if (key == "Visible") return Flag(!w_.isHidden());
    if (key == "Hint") return Lines(w_.toolTip());
    if (key.starts_with("Font")) return FontValue(key);
    if (key == "Color") {
      const QVariant colour = w_.property("color");
      return colour.isValid() ? std::optional(std::to_string(colour.toInt())) : std::nullopt;
    }
    if (auto* button = qobject_cast<TVtPngButton*>(&w_)) return ButtonValue(*button, key);
    if (auto* slider = qobject_cast<PictureSlider*>(&w_)) return SliderValue(*slider, key);
    if (key == "Image") {
      auto* label = qobject_cast<QLabel*>(&w_);
      if (!label || !HasSkinPicture(w_) || label->pixmap().isNull()) return std::nullopt;
      return Picture(name_ + ".png", label->pixmap().toImage(), "PNG");
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string> FontValue(std::string_view key) const {
    // A control keeps the program's own font until the table or a skin gives it one.
    const bool ownFont = w_.testAttribute(Qt::WA_SetFont);
    const QFont f = w_.font();
    if (key == "FontColor") {
      const bool given = ownFont || w_.property("fontColor").isValid() ||
                         (slot_.spec && slot_.spec->font.color != 0);
      return given ? std::optional(std::to_string(SkinFontColor(w_))) : std::nullopt;
    }
    if (!ownFont) return std::nullopt;
    if (key == "FontName") return f.family().toStdString();
    if (key == "FontSize") return std::to_string(skin::SkinFontSize(FontPixels(f)));
    if (key == "FontOrientation") return std::to_string(w_.property("fontOrientation").toInt());
    if (key == "FontBold") return Flag(f.bold() && !f.italic() && !f.underline() && !f.strikeOut());
    return std::nullopt;
  }

  std::optional<std::string> ButtonValue(const TVtPngButton& b, std::string_view key) const {
    if (key == "Caption") return Lines(b.Caption());
    if (key == "Transparent") return Flag(b.Transparent());
    if (key == "Border") return Flag(b.Border());
    if (key == "GlyphTransparent") return Flag(b.GlyphTransparent());
    if (key == "TextPos") return std::to_string(TextPosCodeOf(b.TextPosition()));
    if (key == "Flat")
      return Flag(b.ButtonStyle() == TVtPngButton::btFlat ||
                  b.ButtonStyle() == TVtPngButton::btSpeedFlat);
    const QImage* picture = key == "GlyphUp"        ? &b.GlyphUp()
                            : key == "GlyphDown"    ? &b.GlyphDown()
                            : key == "GlyphDisable" ? &b.GlyphDisable()
                            : key == "GlyphOver"    ? &b.GlyphOver()
                                                    : nullptr;
    if (!picture || picture->isNull()) return std::nullopt;
    return Picture(skin::GlyphFileName(name_, key), *picture, "PNG");
  }

  std::optional<std::string> SliderValue(const PictureSlider& s, std::string_view key) const {
    if (key == "Orientation") return Flag(s.orientation() == Qt::Horizontal);
    const bool ruler = key == "ImageRuler";
    if (!ruler && key != "ImageThumb") return std::nullopt;
    const QImage& picture = ruler ? s.Ruler(s.orientation()) : s.Thumb(s.orientation());
    if (!HasSkinPicture(w_) || picture.isNull()) return std::nullopt;
    return Picture(name_ + "_" + std::string(key) + ".bmp", picture, "BMP");
  }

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
    if (!w) continue;
    const SectionWriter values(*w, slot, out.pictures);
    skin::SkinSection section = Section(slot.name);
    if (slot.imageOnly) {
      // A held picture: only its file, and only when the skin has its own.
      if (std::optional<std::string> image = values("Image"))
        section.entries.emplace_back("Image", *image);
      if (section.entries.empty()) continue;
    } else {
      for (std::string_view key : skin::WriterKeys(slot.kind))
        if (std::optional<std::string> value = values(key))
          section.entries.emplace_back(std::string(key), std::move(*value));
    }
    file.sections.push_back(std::move(section));
  }

  skin::SkinSection messages = Section("Messages");
  const QStringList lines = panels.memo->toPlainText().split(QLatin1Char('\n'));
  for (int n = 1; n <= kMessageLines; ++n)
    messages.entries.emplace_back(std::to_string(n),
                                  n <= lines.size() ? lines[n - 1].toStdString() : std::string());
  file.sections.push_back(std::move(messages));
  return out;
}

void WritePanelsSkin(const PanelsSkin& skin, const std::filesystem::path& folder) {
  for (const SkinPictureFile& picture : skin.pictures) {
    const std::filesystem::path path = folder / picture.name;
    if (!picture.picture.save(QFile::decodeName(path.c_str()), picture.format))
      throw skin::SkinWriteError("Cannot write " + picture.name);
  }
  skin::WriteSkinFile(skin.file, folder / "skin.all");
}

}  // namespace orbelia::editor
