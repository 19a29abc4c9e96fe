// The four window backgrounds: main, player, settings (1024 x 768) and about (430 x 250).
#pragma once

#include <QImage>
#include <functional>

#include "assets/gen/look_item.h"
#include "assets/gen/look_words.h"
#include "skins/window_tables.h"

namespace orbelia::lookgen {

// Recolours a finished picture (the sea look).
using Tint = std::function<QImage(const QImage&)>;

// The painted words come from `words`. A `tint` recolours each background but not the balls
// painted on it.
LookItems drawBackgrounds(const LookWords& words = LookWords::polish(), const Tint& tint = {});

// The main window's background drawn around the controls of `main`, a table with the main
// window's controls wherever it places them.
QImage drawMainBackground(const orbelia::skin::WindowTable& main,
                          const LookWords& words = LookWords::polish());

}  // namespace orbelia::lookgen
