/*
 * Turns a folder's name into a cleaned path from the program's location or the environment,
 * creating nothing.
 */
#include "skins/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orbelia {

// Needs a living QCoreApplication, which applicationDirPath asks; the overload below works without
// one.
QString ShippedDataFolder(const QString& name) {
  return ShippedDataFolder(name, QCoreApplication::applicationDirPath());
}

QString ShippedDataFolder(const QString& name, const QString& programFolder) {
  const QDir program(programFolder);
  const QString beside = program.filePath(name);
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return QDir::cleanPath(program.filePath(QStringLiteral("../share/orbelia/") + name));
}

QString PlayerDataFolder(const QString& name) {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  // A relative value would shift with the current directory, so it is passed over like an empty
  // one.
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(base + QStringLiteral("/Orbelia/") + name);
}

}  // namespace orbelia
