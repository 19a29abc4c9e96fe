#include "assets/gen/shipped_skins.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>
#include <map>

#include "assets/builtin_look.h"
#include "assets/gen/backgrounds.h"
#include "assets/gen/buttons.h"
#include "assets/gen/english_texts.h"
#include "assets/gen/proof.h"
#include "assets/gen/quick_png.h"
#include "assets/gen/sea_tint.h"
#include "assets/gen/sprites.h"
#include "skins/skin_file.h"
#include "skins/table_skin.h"

namespace orbelia::lookgen {

namespace {

namespace skin = orbelia::skin;

struct ShippedSkin {
  QString folder;
  LookWords words;
  std::function<void(skin::TableSkinOptions&)> texts;
  Tint tint;
};

// Pictures a skin folder holds beside those its skin.all names: the about window's background
// and the preview the settings window shows in its skin list.
constexpr const char* kAboutPicture = "ImageInfoBgn.png";
constexpr const char* kPreviewPicture = "Preview.png";
constexpr QSize kPreviewSize(320, 240);

// The look's pictures: backgrounds (their balls left as they are), button states, the cell tile
// and the ball strip, which no skin recolours.
std::map<QString, QImage> drawPictures(const ShippedSkin& shipped) {
  std::map<QString, QImage> pictures;
  for (const LookItem& item : drawBackgrounds(shipped.words, shipped.tint))
    pictures[item.name] = item.picture;
  for (auto&& part : {drawButtons(shipped.words), drawSprites()})
    for (const LookItem& item : part)
      if (!item.picture.isNull())
        pictures[item.name] = shipped.tint && item.name != look::kBallStrip
                                  ? shipped.tint(item.picture)
                                  : item.picture;
  return pictures;
}

// The main window in this skin, with a game under way, scaled down.
QImage drawPreview(const std::map<QString, QImage>& pictures) {
  LookItems items;
  for (const auto& [name, picture] : pictures) items.push_back({name, picture, {}, {}});
  return mainWindowMock(items, /*checkered=*/false)
      .scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool savePicture(const QImage& picture, const QString& file) {
  if (saveQuickPng(picture, file)) return true;
  std::fprintf(stderr, "orbelia-lookgen: cannot write %s\n", qPrintable(file));
  return false;
}

// The keys whose value is a picture file.
bool namesPicture(std::string_view key) {
  return key == "GlyphUp" || key == "GlyphDown" || key == "GlyphDisable" || key == "GlyphOver" ||
         key == "Image" || key == "ImageRuler" || key == "ImageThumb";
}

// The look's name of the picture a key of a section names: a button's state pictures are
// drawn once per set ("BtnUser" for BtnUser1..4), other pictures under their own name.
QString lookPictureName(const skin::SkinSection& section, const std::string& key) {
  if (!key.starts_with("Glyph")) return QString::fromStdString(section.name);
  for (const skin::WindowTable* window :
       {&skin::MainWindowTable(), &skin::PlayerWindowTable(), &skin::SettingsWindowTable()}) {
    if (const skin::ControlSpec* spec = skin::FindControl(*window, section.name))
      return QString::fromLatin1(spec->pictures) + QStringLiteral("_") +
             QString::fromStdString(key);
  }
  return {};
}

bool writeSkin(const QDir& root, const ShippedSkin& shipped) {
  const QString folder = root.filePath(shipped.folder);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "orbelia-lookgen: cannot create %s\n", qPrintable(folder));
    return false;
  }
  const std::map<QString, QImage> pictures = drawPictures(shipped);

  skin::TableSkinOptions options;
  options.author = "Orbelia";
  if (shipped.texts) shipped.texts(options);
  options.pictureFile = [&](std::string_view name) -> std::optional<std::string> {
    const QString look = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (!pictures.count(look)) return std::nullopt;
    return std::string(name) + ".png";
  };
  const skin::SkinFile skinFile = skin::TableSkin(options);

  for (const skin::SkinSection& section : skinFile.sections) {
    for (const auto& [key, value] : section.entries) {
      if (!namesPicture(key)) continue;
      const auto picture = pictures.find(lookPictureName(section, key));
      const QString file = QDir(folder).filePath(QString::fromStdString(value));
      if (picture == pictures.end() || !saveQuickPng(picture->second, file)) {
        std::fprintf(stderr, "orbelia-lookgen: cannot write %s\n", qPrintable(file));
        return false;
      }
    }
  }
  if (!savePicture(pictures.at(look::kAboutBackground.toString()),
                   QDir(folder).filePath(QString::fromLatin1(kAboutPicture))) ||
      !savePicture(drawPreview(pictures),
                   QDir(folder).filePath(QString::fromLatin1(kPreviewPicture))))
    return false;
  try {
    skin::WriteSkinFile(
        skinFile,
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("skin.all"))).toStdString());
  } catch (const skin::SkinWriteError& e) {
    std::fprintf(stderr, "orbelia-lookgen: %s\n", e.what());
    return false;
  }
  return true;
}

}  // namespace

bool writeShippedSkins(const QString& root) {
  const ShippedSkin skins[] = {
      // The skin's language: the help and the windows' titles speak it, whatever the system's.
      {QStringLiteral("Domyślna"),
       LookWords::polish(),
       [](skin::TableSkinOptions& options) { options.extraHeader.push_back("Language=pl"); },
       {}},
      {QStringLiteral("English"),
       LookWords::english(),
       [](skin::TableSkinOptions& options) {
         addEnglishTexts(options);
         options.extraHeader.push_back("Language=en");
       },
       {}},
      {QStringLiteral("Morska"), LookWords::polish(),
       [](skin::TableSkinOptions& options) {
         // The joker's picture is smaller than its place: let the teal panel show around it
         // instead of the built-in panel colour.
         options.values["Bonus8"]["Transparent"] = "1";
         options.extraHeader.push_back("Language=pl");
       },
       seaTint},
  };
  const QDir out(root);
  for (const ShippedSkin& shipped : skins)
    if (!writeSkin(out, shipped)) return false;
  return true;
}

}  // namespace orbelia::lookgen
