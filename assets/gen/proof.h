// Proof pictures for people judging the look: a contact sheet of everything generated and a mock
// of the main window with its controls in place. Not part of the build's output.
#pragma once

#include <QImage>

#include "assets/gen/look_item.h"

namespace orbelia::lookgen {

QImage contactSheet(const LookItems& items);
// Transparent outside the window's shape unless `checkered`, which shows the cut-outs.
QImage mainWindowMock(const LookItems& items, bool checkered = true);

}  // namespace orbelia::lookgen
