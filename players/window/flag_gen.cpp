// Build-time tool: turns the 16 x 11 country flags of the system's flag set into the 18 x 12
// pictures the country box and the score list show, with the resource list that compiles them.
//   orbelia-flaggen <flag folder> <output folder>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr QSize kFlagSize(18, 12);

// Each flag keeps its own size, drawn at the top-left corner of a transparent picture.
QImage Framed(const QImage& flag) {
  QImage out(kFlagSize, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), flag);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orbelia-flaggen <flag folder> <output folder>\n");
    return 2;
  }
  const QDir in(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "orbelia-flaggen: cannot create %s\n", argv[2]);
    return 1;
  }
  // Two-letter names only: the set also holds regions such as "england" or "catalonia".
  const QStringList names =
      in.entryList({QStringLiteral("??.png")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  if (names.isEmpty()) {
    std::fprintf(stderr, "orbelia-flaggen: no flags in %s\n", argv[1]);
    return 1;
  }
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/flags\">\n";
  for (const QString& name : names) {
    const QImage flag(in.filePath(name));
    if (flag.isNull()) {
      std::fprintf(stderr, "orbelia-flaggen: %s is not a picture\n", qPrintable(name));
      return 1;
    }
    const QString file = name.toLower();
    if (!Framed(flag).save(out.filePath(file), "PNG")) {
      std::fprintf(stderr, "orbelia-flaggen: cannot write %s\n", qPrintable(file));
      return 1;
    }
    qrc += "  <file>" + file.toUtf8() + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  // Written last: the build takes it as the sign that every flag is there.
  QFile list(out.filePath(QStringLiteral("flags.qrc")));
  if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size()) {
    std::fprintf(stderr, "orbelia-flaggen: cannot write flags.qrc\n");
    return 1;
  }
  return 0;
}
