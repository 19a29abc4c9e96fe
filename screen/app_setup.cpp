/*
 * Sets process-wide font and X11 options and offers small stateless text and size conversions.
 */
#include "screen/app_setup.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

namespace orbelia {

const char kVersion[] = ORBELIA_VERSION;

QString ApplicationTitle(const QString& gameName) {
  return gameName + QStringLiteral(" V") + QString::fromLatin1(kVersion);
}

void RegisterFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void PreferSocketImageTransfer() {
  // A value already in the environment, even an empty one, is kept.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

int PointsToPixels(int points) {
  // Adding 36, half the divisor, rounds to the nearest pixel: 11 points give 1092 / 72 = 15.
  return (points * 96 + 36) / 72;
}

}  // namespace orbelia
