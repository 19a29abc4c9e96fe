// Proof pictures for people judging the look: a contact sheet of everything generated and a mock
// of the main window with its controls in place. Not part of the build's output.
#pragma once

#include <QImage>

#include "look_item.h"

namespace orbelia::lookgen {

QImage contactSheet(const LookItems& items);
QImage mainWindowMock(const LookItems& items);

}  // namespace orbelia::lookgen
