#include "app_setup.h"

#include <QFont>
#include <QString>

namespace orbelia {

QString ApplicationTitle(const QString& gameName) {
  return gameName + QStringLiteral(" V") + QString::fromLatin1(kVersion);
}

void RegisterFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

int PointsToPixels(int points) {
  return (points * 96 + 36) / 72;
}

}  // namespace orbelia
