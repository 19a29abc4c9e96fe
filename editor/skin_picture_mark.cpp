/*
 * Keeps the mark as a dynamic property on the widget itself, so a control never marked reads back
 * as false.
 */
#include "editor/skin_picture_mark.h"

#include <QVariant>
#include <QWidget>

namespace orbelia::editor {

namespace {

constexpr const char* kSkinPicture = "skinPicture";

}  // namespace

void MarkSkinPicture(QWidget& control) {
  control.setProperty(kSkinPicture, true);
}

bool HasSkinPicture(const QWidget& control) {
  return control.property(kSkinPicture).toBool();
}

}  // namespace orbelia::editor
