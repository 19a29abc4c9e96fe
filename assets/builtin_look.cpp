#include "assets/builtin_look.h"

#include "assets/builtin_backgrounds.h"

#include <QImageReader>
#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's initialiser in the enclosing namespace, so it must be
// called from the global one.
static void registerLookResources() {
  Q_INIT_RESOURCE(look);
}

namespace orbelia::look {

void initBuiltinLook() {
  // Referencing the initialiser also keeps the linker from dropping the resource object, which
  // nothing else in a static library refers to.
  static const bool registered = (registerLookResources(), true);
  Q_UNUSED(registered);
}

QImage readPicture(QStringView name) {
  if (QImage ready = CompiledInPicture(name); !ready.isNull()) return ready;
  return readPictureAs(picturePath(name), "png");
}

QImage readPictureAs(const QString& path, const char* format) {
  QImageReader reader(path, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace orbelia::look
