// A frameless window drawn by its background picture: it paints the picture, takes its outline
// from the picture's transparency when shown, and a press on the picture itself (not on a
// control) drags it, taking its companion windows along. Where the desktop places the windows
// itself (Wayland), the desktop moves the window and the companions stay.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/window_drag.h"

namespace orbelia {

class ShapedWindow : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // The window keeps its size: a picture of another size is drawn from the top left.
  void SetBackground(const QImage& picture);
  // The picture `load` gives, read when the window first needs it (shown, painted or asked for
  // its background): a window that a skin repaints before it is ever shown never decodes its
  // built-in picture.
  using BackgroundLoader = std::function<QImage()>;
  void SetBackgroundLoader(BackgroundLoader load);
  // What gives the current background again: the waiting loader, or the picture itself.
  BackgroundLoader CurrentBackgroundLoader() const;
  const QImage& Background() const;
  // Windows that stand over this one and move with it.
  void AddCompanionWindow(QWidget* window);

  // False where the desktop alone places windows: move() is not obeyed there.
  static bool PlacesItsOwnWindows();

 signals:
  // A press on the background handed the drag to the desktop: the companions stay where they are.
  void DesktopDragStarted();

 protected:
  // False while the window must keep its rectangle (the main window in full screen).
  virtual bool Shaped() const { return true; }
  virtual bool Draggable() const { return true; }
  const std::vector<QPointer<QWidget>>& Companions() const { return companions_; }
  // A press that must not start a drag (on the board, say).
  void CancelDrag() { drag_.Cancel(); }
  // Takes the outline from the picture now, when shaped.
  void Reshape();

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  mutable QImage background_;
  mutable BackgroundLoader pending_;  // set while the background waits to be read
  WindowDrag drag_;
  std::vector<QPointer<QWidget>> companions_;
};

}  // namespace orbelia
