// Full screen: the 1024 x 768 scene (the main window) is shown on the whole screen, scaled to
// fit and centred on black. The scene is lent to a graphics view while full screen lasts and
// becomes its own window again afterwards.
#pragma once

#include <QPoint>
#include <QRect>
#include <memory>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QWidget;

namespace orbelia {

class FullScreenHost {
 public:
  explicit FullScreenHost(QWidget& scene);
  ~FullScreenHost();

  void Enter();
  void Leave();
  bool Active() const { return proxy_ != nullptr; }
  // Shows a changed part of the scene at once (scene coordinates).
  void RepaintNow(const QRect& sceneRect);
  QGraphicsView* View() const { return view_.get(); }

 private:
  QWidget& scene_;
  std::unique_ptr<QGraphicsScene> graphics_;
  std::unique_ptr<QGraphicsView> view_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  QPoint windowPos_;  // where the window stood before
};

}  // namespace orbelia
