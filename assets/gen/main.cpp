// Draws the built-in look into a folder, with the resource list that compiles it in; or, with
// --balls, the ball sets that ship beside the game; or, with --skins, the shipped skins; or, with
// --icons, the application icon at each given size (AppIcon-<size>.png) for the desktop.
//   orbelia-lookgen <folder> [--sheet <png>] [--mock <png>] [--list]
//   orbelia-lookgen --balls <folder>
//   orbelia-lookgen --skins <folder>
//   orbelia-lookgen --icons <folder> <size>...
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "assets/builtin_backgrounds.h"
#include "assets/gen/backgrounds.h"
#include "assets/gen/ball_set_art.h"
#include "assets/gen/buttons.h"
#include "assets/gen/proof.h"
#include "assets/gen/quick_png.h"
#include "assets/gen/shipped_skins.h"
#include "assets/gen/sounds.h"
#include "assets/gen/sprites.h"

namespace lookgen = orbelia::lookgen;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "orbelia-lookgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QByteArray resourceList(const lookgen::LookItems& items) {
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/look\">\n";
  for (const auto& item : items)
    qrc +=
        "  <file>" + item.name.toUtf8() + (item.picture.isNull() ? ".wav" : ".png") + "</file>\n";
  qrc += "</qresource>\n</RCC>\n";
  return qrc;
}

int writeBallSets(const QString& folder) {
  const QDir out(folder);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "orbelia-lookgen: cannot create %s\n", qPrintable(folder));
    return 1;
  }
  for (const auto& set : lookgen::drawBallSets()) {
    if (!lookgen::saveQuickPng(set.strip, out.filePath(set.fileName))) {
      std::fprintf(stderr, "orbelia-lookgen: cannot write %s\n", qPrintable(set.fileName));
      return 1;
    }
  }
  return 0;
}

int writeIcons(const QString& folder, const QStringList& sizes) {
  const QDir out(folder);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "orbelia-lookgen: cannot create %s\n", qPrintable(folder));
    return 1;
  }
  for (const QString& text : sizes) {
    bool number = false;
    const int size = text.toInt(&number);
    if (!number || size < 16 || size > 1024) {
      std::fprintf(stderr, "orbelia-lookgen: not an icon size: %s\n", qPrintable(text));
      return 2;
    }
    const QString name = QStringLiteral("AppIcon-%1.png").arg(size);
    if (!lookgen::drawAppIcon(size).save(out.filePath(name), "PNG")) {
      std::fprintf(stderr, "orbelia-lookgen: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures need fonts, which need a GUI application; it must never wait for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr,
                 "usage: orbelia-lookgen <folder> [--sheet <png>] [--mock <png>] [--list]\n"
                 "       orbelia-lookgen --balls <folder>\n"
                 "       orbelia-lookgen --skins <folder>\n"
                 "       orbelia-lookgen --icons <folder> <size>...\n");
    return 2;
  }
  for (const char* family : {"Comic Neue", "Liberation Serif"})
    if (!QFontDatabase::families().contains(QString::fromLatin1(family)))
      std::fprintf(stderr, "orbelia-lookgen: font \"%s\" is missing; captions will fall back\n",
                   family);

  if (args.first() == QLatin1String("--balls")) {
    if (args.size() < 2) {
      std::fprintf(stderr, "orbelia-lookgen: --balls needs a folder\n");
      return 2;
    }
    return writeBallSets(args[1]);
  }
  if (args.first() == QLatin1String("--skins")) {
    if (args.size() < 2) {
      std::fprintf(stderr, "orbelia-lookgen: --skins needs a folder\n");
      return 2;
    }
    return lookgen::writeShippedSkins(args[1]) ? 0 : 1;
  }

  if (args.first() == QLatin1String("--icons")) {
    if (args.size() < 3) {
      std::fprintf(stderr, "orbelia-lookgen: --icons needs a folder and sizes\n");
      return 2;
    }
    return writeIcons(args[1], args.mid(2));
  }

  lookgen::LookItems items;
  for (auto&& part : {lookgen::drawBackgrounds(), lookgen::drawSprites(), lookgen::drawButtons(),
                      lookgen::makeSounds()})
    items.insert(items.end(), part.begin(), part.end());

  const QDir out(args.first());
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "orbelia-lookgen: cannot create %s\n", qPrintable(args.first()));
    return 1;
  }
  for (const auto& item : items) {
    if (item.picture.isNull()) {
      if (!writeFile(out.filePath(item.name + ".wav"), item.wave)) return 1;
    } else if (!lookgen::saveQuickPng(item.picture, out.filePath(item.name + ".png"))) {
      std::fprintf(stderr, "orbelia-lookgen: cannot write %s.png\n", qPrintable(item.name));
      return 1;
    }
  }
  // The window-sized backgrounds also as the pixels the windows paint (premultiplied ARGB32,
  // this machine's byte order), read back from their PNG files so that both are the same
  // picture: the game compiles these in and shows them without decoding.
  for (const QStringView name : orbelia::look::kPaintReadyBackgrounds) {
    const QImage picture = QImage(out.filePath(name.toString() + QStringLiteral(".png")), "PNG")
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() ||
        !writeFile(out.filePath(name.toString() + QStringLiteral(".argb")),
                   QByteArray(reinterpret_cast<const char*>(picture.constBits()),
                              qsizetype(picture.sizeInBytes()))))
      return 1;
  }
  // The pictures the start reads first, as they read from their PNG files.
  for (const orbelia::look::ReadyPicture& ready : orbelia::look::kReadyPictures) {
    const QImage picture =
        QImage(out.filePath(ready.name.toString() + QStringLiteral(".png")), "PNG")
            .convertToFormat(QImage::Format_ARGB32);
    if (picture.size() != QSize(ready.width, ready.height) ||
        !writeFile(out.filePath(ready.name.toString() + QStringLiteral(".argb")),
                   QByteArray(reinterpret_cast<const char*>(picture.constBits()),
                              qsizetype(picture.sizeInBytes())))) {
      std::fprintf(stderr, "orbelia-lookgen: %s is not %d x %d\n",
                   qPrintable(ready.name.toString()), ready.width, ready.height);
      return 1;
    }
  }
  // Written last: the build treats it as the sign that the whole set is there.
  if (!writeFile(out.filePath(QStringLiteral("look.qrc")), resourceList(items))) return 1;

  if (args.contains(QLatin1String("--list"))) {
    QTextStream list(stdout);
    for (const auto& item : items) {
      const QString size =
          item.picture.isNull()
              ? QStringLiteral("%1 bytes").arg(item.wave.size())
              : QStringLiteral("%1 x %2").arg(item.picture.width()).arg(item.picture.height());
      list << item.name << (item.picture.isNull() ? ".wav" : ".png") << '\t' << size << '\t'
           << item.role << '\n';
    }
  }
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--sheet")) lookgen::contactSheet(items).save(args[i + 1]);
    if (args[i] == QLatin1String("--mock")) lookgen::mainWindowMock(items).save(args[i + 1]);
  }
  return 0;
}
