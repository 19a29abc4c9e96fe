#include "screen/control_dump.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <nlohmann/json.hpp>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "engine/message_texts.h"
#include "players/window/player_window.h"
#include "screen/main_window.h"
#include "screen/settings_window.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/window_tables.h"

namespace orbelia {

namespace {

using skin::ControlKind;

const char* ClassOf(const skin::ControlSpec& spec) {
  const std::string_view name = spec.name;
  switch (spec.kind) {
    case ControlKind::Button:
      return "TVtPngButton";
    case ControlKind::Picture:
      return "TImage";
    case ControlKind::Label:
      return name == "Punkty" || name == "LOnline" ? "TJvLabel" : "TLabel";
    case ControlKind::Edit:
      return "TEdit";
    case ControlKind::List:
      return name == "ECountry"    ? "TComboBoxEx"
             : name == "BallsList" ? "TJvImageComboBox"
                                   : "TJvComboBox";
    case ControlKind::Slider:
      return "TJvxSlider";
    case ControlKind::Board:
      return "TBevel";
    case ControlKind::MouseRegion:
      return "TVtProMouseRegion";
    case ControlKind::Holder:
      return "TLabel";
  }
  return "";
}

void AddFont(nlohmann::json& j, const QWidget& w) {
  const QFont f = w.font();
  j["fontName"] = f.family().toStdString();
  const int pixels = FontPixels(f);
  j["fontSize"] = int(std::lround(pixels * 72.0 / 96.0));
  j["fontColor"] = SkinFontColor(w);
  j["fontBold"] = f.bold();
  j["fontOrientation"] = w.property("fontOrientation").toInt();
}

nlohmann::json DumpControl(const skin::ControlSpec& spec, const QWidget& w) {
  nlohmann::json j = {{"class", ClassOf(spec)},
                      {"left", w.x()},
                      {"top", w.y()},
                      {"width", w.width()},
                      {"height", w.height()},
                      {"visible", !w.isHidden()},
                      {"hint", w.toolTip().toStdString()}};
  if (const auto* b = qobject_cast<const TVtPngButton*>(&w)) {
    j["caption"] = b->Caption().toStdString();
    AddFont(j, w);
    j["transparent"] = b->Transparent();
    j["glyphTransparent"] = b->GlyphTransparent();
    j["border"] = b->Border();
    j["textPos"] = TextPosCodeOf(b->TextPosition());
    j["flat"] =
        b->ButtonStyle() == TVtPngButton::btFlat || b->ButtonStyle() == TVtPngButton::btSpeedFlat;
    j["glyphs"] = {{"up", !b->GlyphUp().isNull()},
                   {"down", !b->GlyphDown().isNull()},
                   {"disable", !b->GlyphDisable().isNull()},
                   {"over", !b->GlyphOver().isNull()}};
  } else if (const auto* s = qobject_cast<const PictureSlider*>(&w)) {
    j["orientation"] = s->orientation() == Qt::Horizontal ? 1 : 0;
  } else if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w)) {
    AddFont(j, w);
    j["color"] = SkinBaseColor(w);
    if (const auto* list = qobject_cast<const QComboBox*>(&w)) {
      nlohmann::json items = nlohmann::json::array();
      for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
      j["items"] = items;
    }
  } else if (const auto* l = qobject_cast<const QLabel*>(&w)) {
    if (spec.kind == ControlKind::Picture) {
      j["image"] = !l->pixmap().isNull();
    } else {
      j["caption"] = l->text().toStdString();
      AddFont(j, w);
    }
  }
  return j;
}

template <typename Window>
nlohmann::json DumpWindow(const skin::WindowTable& table, const Window& window) {
  nlohmann::json controls = nlohmann::json::object();
  for (const skin::ControlSpec& spec : table.controls) {
    if (const QWidget* w = window.Control(QString::fromLatin1(spec.name)))
      controls[spec.name] = DumpControl(spec, *w);
  }
  return controls;
}

// The size and a hash of the premultiplied pixels: two decodings of one picture match whatever
// format they came in, and pixels that are fully transparent match whatever colour they carry.
std::string Fingerprint(const QImage& picture) {
  if (picture.isNull()) return {};
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes));
  return QStringLiteral("%1x%2 ")
      .arg(pixels.width())
      .arg(pixels.height())
      .append(QString::fromLatin1(hash.result().toHex().left(16)))
      .toStdString();
}

// Every picture of the window by "<control>.<skin key>": the background, the state pictures
// of the buttons, the sliders' pictures in their orientation, the picture controls'.
template <typename Window>
nlohmann::json WindowPictures(const skin::WindowTable& table, const Window& window) {
  nlohmann::json pictures = nlohmann::json::object();
  pictures[std::string(table.background) + ".Image"] = Fingerprint(window.Background());
  for (const skin::ControlSpec& spec : table.controls) {
    const QWidget* w = window.Control(QString::fromLatin1(spec.name));
    const std::string name = spec.name;
    if (const auto* b = qobject_cast<const TVtPngButton*>(w)) {
      pictures[name + ".GlyphUp"] = Fingerprint(b->GlyphUp());
      pictures[name + ".GlyphDown"] = Fingerprint(b->GlyphDown());
      pictures[name + ".GlyphDisable"] = Fingerprint(b->GlyphDisable());
      pictures[name + ".GlyphOver"] = Fingerprint(b->GlyphOver());
    } else if (const auto* s = qobject_cast<const PictureSlider*>(w)) {
      pictures[name + ".ImageRuler"] = Fingerprint(s->Ruler(s->orientation()));
      pictures[name + ".ImageThumb"] = Fingerprint(s->Thumb(s->orientation()));
    } else if (const auto* l = qobject_cast<const QLabel*>(w);
               l && spec.kind == ControlKind::Picture) {
      pictures[name + ".Image"] = Fingerprint(l->pixmap().toImage());
    }
  }
  return pictures;
}

}  // namespace

nlohmann::json DumpControls(const TForm1& main, const TFormUser& players, const TFrmSet& settings,
                            const MessageTexts& messages, int cellSize) {
  nlohmann::json messageList = nlohmann::json::array();
  for (int n = 1; n <= 20; ++n) messageList.push_back(messages.Text(n));
  const QRect board = main.BoardFrameRect();
  nlohmann::json mainPictures = WindowPictures(skin::MainWindowTable(), main);
  mainPictures["ImageStart.Image"] = Fingerprint(main.ImageStart());
  mainPictures["ImageQuad.Image"] = Fingerprint(main.CellTile());
  return {{"windows",
           {{"TForm1", DumpWindow(skin::MainWindowTable(), main)},
            {"TFormUser", DumpWindow(skin::PlayerWindowTable(), players)},
            {"TFrmSet", DumpWindow(skin::SettingsWindowTable(), settings)}}},
          {"board",
           {{"left", board.left()},
            {"top", board.top()},
            {"width", board.width()},
            {"height", board.height()}}},
          {"cellSize", cellSize},
          {"messages", messageList},
          {"pictures",
           {{"TForm1", mainPictures},
            {"TFormUser", WindowPictures(skin::PlayerWindowTable(), players)},
            {"TFrmSet", WindowPictures(skin::SettingsWindowTable(), settings)}}},
          {"error", nullptr}};
}

}  // namespace orbelia
