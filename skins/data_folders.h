// Where the program finds its data folders: what ships with it (read-only) and what the player
// adds in their own data folder.
#pragma once

#include <QString>

namespace orbelia {

// The shipped folder `name` ("Balls", "Skins"): beside the program when it is there (a build
// tree), else <program folder>/../share/orbelia/<name> (an installed program). The folder need
// not exist.
QString ShippedDataFolder(const QString& name);
QString ShippedDataFolder(const QString& name, const QString& programFolder);

// $XDG_DATA_HOME/Orbelia/<name>, with ~/.local/share when XDG_DATA_HOME is unset or not
// absolute. The folder need not exist.
QString PlayerDataFolder(const QString& name);

}  // namespace orbelia
