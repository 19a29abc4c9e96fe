// The skins that ship with the game, drawn into a folder of skin folders: "Domyślna" (the
// built-in look itself, first in the list), "English" and "Morska" (the sea look).
#pragma once

#include <QString>

namespace orbelia::lookgen {

// Returns false (after saying why on stderr) when a file cannot be written.
bool writeShippedSkins(const QString& root);

}  // namespace orbelia::lookgen
