// Full screen: the 1024 x 768 scene (the main window) is shown on the whole screen, scaled to
// fit with its shape kept and centred in a dark frame. The scene is lent to a graphics view while
// full screen lasts and becomes its own window again afterwards. Esc on the view asks to leave.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QWidget;

namespace orbelia {

// Where a picture of size `picture` stands on a screen of size `screen`: as large as fits with
// its shape kept, centred. The rest of the screen is the frame.
QRect FittedRect(QSize picture, QSize screen);

class FullScreenHost {
 public:
  FullScreenHost(QWidget& scene, std::function<void()> leaveRequested);
  ~FullScreenHost();

  void Enter();
  // Safe from inside the view's own event handlers: the view goes once they have returned.
  void Leave();
  bool Active() const { return proxy_ != nullptr; }
  // Shows a changed part of the scene at once (scene coordinates).
  void RepaintNow(const QRect& sceneRect);
  QGraphicsView* View() const { return view_.get(); }
  // Where the scene stands in the view (view coordinates); empty unless full screen.
  QRect PictureRect() const;

 private:
  QWidget& scene_;
  std::function<void()> leaveRequested_;
  QGraphicsScene* graphics_ = nullptr;  // owned by the view
  std::unique_ptr<QGraphicsView> view_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  QPoint windowPos_;  // where the window stood before
};

}  // namespace orbelia
