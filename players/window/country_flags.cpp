#include "players/window/country_flags.h"

#include <QImageReader>
#include <QPainter>
#include <QString>

#include "players/country_list.h"

// The generated resource lives in a static library: it needs an explicit start.
static void InitFlagResources() {
  Q_INIT_RESOURCE(flags);
}

namespace orbelia {

namespace {

// A flag-sized grey plate, laid out like the real flags (16 x 11 at the top-left corner).
QImage NeutralFlag() {
  QImage flag(kFlagWidth, kFlagHeight, QImage::Format_ARGB32);
  flag.fill(Qt::transparent);
  QPainter p(&flag);
  p.fillRect(0, 0, 16, 11, QColor(0x9a, 0x9a, 0x9a));
  p.setPen(QColor(0x70, 0x70, 0x70));
  p.drawRect(0, 0, 15, 10);
  return flag;
}

}  // namespace

QImage FlagPicture(std::string_view code) {
  static const bool ready = (InitFlagResources(), true);
  (void)ready;
  const auto countries = CountryList();
  int row = FindCountryByCode(code);
  if (row < 0) row = 0;
  const QString name =
      QString::fromLatin1(countries[row].code.data(), qsizetype(countries[row].code.size()))
          .toLower();
  QImageReader reader(QStringLiteral(":/flags/%1.png").arg(name), "png");
  // Named format only: detection would load every image plugin to ask about this one.
  reader.setAutoDetectImageFormat(false);
  QImage flag = reader.read();
  if (flag.isNull()) return NeutralFlag();
  return flag.convertToFormat(QImage::Format_ARGB32);
}

std::vector<QImage> FlagList() {
  std::vector<QImage> flags;
  flags.reserve(CountryList().size());
  for (const Country& c : CountryList()) flags.push_back(FlagPicture(c.code));
  return flags;
}

}  // namespace orbelia
