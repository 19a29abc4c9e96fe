// The editor's board frame: a raised bevel that says when it moves or changes size, so the board
// fit and the preview follow it however it was changed (loading, dragging, the inspector).
#pragma once

#include <QFrame>

namespace orbelia::editor {

class BoardBevel : public QFrame {
  Q_OBJECT
 public:
  explicit BoardBevel(QWidget* parent);

 signals:
  void PlaceChanged();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orbelia::editor
