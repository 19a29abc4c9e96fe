#include "screen/control_dump.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "engine/message_texts.h"
#include "players/window/player_window.h"
#include "screen/main_window.h"
#include "screen/settings_window.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/keys/skin_keys.h"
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

// The dump's name of a skin key: the key with a small first letter ("FontName": "fontName").
std::string FieldName(std::string_view key) {
  std::string field(key);
  if (!field.empty()) field[0] = char(std::tolower(static_cast<unsigned char>(field[0])));
  return field;
}

// One key of the control's kind as the control has it now, in the dump's plain JSON types.
void DumpKey(const skin::SkinKey& key, const QWidget& w, nlohmann::json& j) {
  using Type = skin::SkinKeyType;
  const auto* button = qobject_cast<const TVtPngButton*>(&w);
  const auto* slider = qobject_cast<const PictureSlider*>(&w);
  const auto* label = qobject_cast<const QLabel*>(&w);
  const std::string field = FieldName(key.name);
  switch (key.type) {
    case Type::Bound:
    case Type::Visible:
    case Type::Hint:
      // Every control has these, whether a skin names it or not: written with its place.
      return;
    case Type::FontName:
      j[field] = w.font().family().toStdString();
      return;
    case Type::FontSize:
      j[field] = int(std::lround(FontPixels(w.font()) * 72.0 / 96.0));
      return;
    case Type::FontBold:
      j[field] = w.font().bold();
      return;
    case Type::FontColor:
      j[field] = SkinFontColor(w);
      return;
    case Type::FontOrientation:
      j[field] = w.property("fontOrientation").toInt();
      return;
    case Type::BaseColor:
      j[field] = SkinBaseColor(w);
      return;
    case Type::ButtonText:
      if (button) j[field] = button->property(key.name.data()).toString().toStdString();
      return;
    case Type::ButtonFlag:
      if (button) j[field] = button->property(key.name.data()).toBool();
      return;
    case Type::TextPos:
      if (button) j[field] = TextPosCodeOf(button->TextPosition());
      return;
    case Type::Flat:
      if (button)
        j[field] = button->ButtonStyle() == TVtPngButton::btFlat ||
                   button->ButtonStyle() == TVtPngButton::btSpeedFlat;
      return;
    case Type::ButtonPicture:
      // Only whether the state has a picture ("GlyphUp": glyphs.up); the pictures themselves
      // are fingerprinted with the window's.
      if (button) {
        std::string_view state = key.name;
        state.remove_prefix(std::min(state.size(), std::string_view("Glyph").size()));
        j["glyphs"][FieldName(state)] = !button->property(key.name.data()).value<QImage>().isNull();
      }
      return;
    case Type::Orientation:
      if (slider) j[field] = slider->orientation() == Qt::Horizontal ? 1 : 0;
      return;
    case Type::SliderRuler:
    case Type::SliderThumb:
      // Fingerprinted with the window's pictures.
      return;
    case Type::Picture:
      if (label) j[field] = !label->pixmap().isNull();
      return;
  }
}

// The keys the control's kind takes from a skin, all of them as the skin editor reads them;
// a holder is a hidden label and is dumped as one.
std::span<const skin::SkinKey> KeysOf(const skin::ControlSpec& spec) {
  if (spec.kind == ControlKind::Holder) return skin::SkinKeys(skin::SkinKind::Label);
  const std::optional<skin::SkinKind> kind = skin::SkinKindOf(spec.kind);
  return kind ? skin::SkinKeys(*kind) : std::span<const skin::SkinKey>();
}

nlohmann::json DumpControl(const skin::ControlSpec& spec, const QWidget& w) {
  nlohmann::json j = {{"class", ClassOf(spec)},
                      {"left", w.x()},
                      {"top", w.y()},
                      {"width", w.width()},
                      {"height", w.height()},
                      {"visible", !w.isHidden()},
                      {"hint", w.toolTip().toStdString()}};
  for (const skin::SkinKey& key : KeysOf(spec)) DumpKey(key, w, j);
  // What no skin sets but tests compare: a label's text and a list's items.
  if (const auto* l = qobject_cast<const QLabel*>(&w); l && spec.kind != ControlKind::Picture)
    j["caption"] = l->text().toStdString();
  if (const auto* list = qobject_cast<const QComboBox*>(&w)) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    j["items"] = items;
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
