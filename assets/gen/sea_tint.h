// The sea look: the indigo and violet of the built-in pictures turned to teal, warm colours
// (gold, cream, the orange and pink buttons) left as they are, so text keeps its contrast.
#pragma once

#include <QImage>

namespace orbelia::lookgen {

QImage seaTint(const QImage& picture);

}  // namespace orbelia::lookgen
