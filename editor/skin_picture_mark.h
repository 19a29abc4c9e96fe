// Which controls carry a picture of the skin's own (loaded with it or chosen in the editor):
// only those pictures go into the saved skin, the rest belong to the built-in look.
#pragma once

class QWidget;

namespace orbelia::editor {

// Marks a control whose picture (or a slider's pictures) the saved skin must carry.
void MarkSkinPicture(QWidget& control);
bool HasSkinPicture(const QWidget& control);

}  // namespace orbelia::editor
