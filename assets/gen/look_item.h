// One generated file of the built-in look: a picture or a sound, with the role the README lists.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace orbelia::lookgen {

struct LookItem {
  QString name;     // resource name without extension
  QImage picture;   // set for pictures (saved as PNG)
  QByteArray wave;  // set for sounds (a complete WAV file)
  QString role;
};

using LookItems = std::vector<LookItem>;

}  // namespace orbelia::lookgen
