// The icon of a ball set in the settings window's list: its preview, made the first time the
// icon is painted, so that a long list of large strips is not decoded before anyone looks.
#pragma once

#include <QIcon>

#include "skins/ball_sets.h"

namespace orbelia {

QIcon BallSetIcon(const BallSetEntry& entry);

}  // namespace orbelia
