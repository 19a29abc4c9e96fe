#include "screen/full_screen_host.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

namespace orbelia {

namespace {

// Around the picture: nearly black, with a faint line at the picture's edge, so the picture
// reads as framed rather than cut off.
constexpr QColor kFrame(10, 10, 16);
constexpr QColor kFrameEdge(48, 46, 64);

// Keeps the scene fitted and centred whatever size the screen gives the view; Esc leaves, and
// every other key goes to the scene's window as if it had the keyboard itself (Tab included).
class FittingView : public QGraphicsView {
 public:
  FittingView(QWidget& keys, std::function<void()> escape)
      : QGraphicsView(static_cast<QGraphicsScene*>(nullptr)),
        keys_(keys),
        escape_(std::move(escape)) {}

  // One scale for both directions (fitInView would also leave a margin of its own).
  void Fit() {
    if (!scene()) return;
    const QRectF picture = scene()->sceneRect();
    if (picture.isEmpty()) return;
    const QRect placed = FittedRect(picture.size().toSize(), viewport()->size());
    const qreal scale = placed.width() / picture.width();
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(picture.center());
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && escape_) {
        escape_();
        return true;
      }
      QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                     key->count());
      QCoreApplication::sendEvent(&keys_, &copy);
      return true;
    }
    return QGraphicsView::event(event);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    Fit();
  }
  void drawBackground(QPainter* painter, const QRectF& rect) override {
    painter->fillRect(rect, kFrame);
    if (!scene()) return;
    const qreal px = 1 / transform().m11();  // one screen pixel in scene units
    const QRectF edge = scene()->sceneRect().adjusted(-px, -px, px, px);
    painter->setPen(QPen(kFrameEdge, px));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(edge.adjusted(px / 2, px / 2, -px / 2, -px / 2));
  }

 private:
  QWidget& keys_;
  std::function<void()> escape_;
};

}  // namespace

QRect FittedRect(QSize picture, QSize screen) {
  if (picture.isEmpty() || screen.isEmpty()) return {};
  const QSize fitted = picture.scaled(screen, Qt::KeepAspectRatio);
  return QRect(
      QPoint((screen.width() - fitted.width()) / 2, (screen.height() - fitted.height()) / 2),
      fitted);
}

FullScreenHost::FullScreenHost(QWidget& scene, std::function<void()> leaveRequested)
    : scene_(scene), leaveRequested_(std::move(leaveRequested)) {}

FullScreenHost::~FullScreenHost() {
  Leave();
}

void FullScreenHost::Enter() {
  if (proxy_) return;
  view_ = std::make_unique<FittingView>(scene_, leaveRequested_);
  graphics_ = new QGraphicsScene(view_.get());
  view_->setScene(graphics_);
  view_->setWindowFlag(Qt::FramelessWindowHint);
  view_->setWindowTitle(scene_.windowTitle());
  view_->setFrameShape(QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setRenderHint(QPainter::SmoothPixmapTransform);

  windowPos_ = scene_.pos();
  scene_.hide();
  scene_.clearMask();
  proxy_ = graphics_->addWidget(&scene_);
  proxy_->setPos(0, 0);  // the proxy starts where the window stood on the screen
  scene_.show();         // inside the view now: the proxy follows the scene's visibility
  graphics_->setSceneRect(QRectF(QPointF(0, 0), scene_.size()));
  // Without a window manager the full-screen state alone changes nothing: give the size too.
  if (const QScreen* screen = scene_.screen()) view_->setGeometry(screen->geometry());
  view_->showFullScreen();
  static_cast<FittingView*>(view_.get())->Fit();
  view_->activateWindow();
}

void FullScreenHost::Leave() {
  if (!proxy_) return;
  // Take the scene out before the view goes, or the proxy would delete it.
  proxy_->setWidget(nullptr);
  proxy_ = nullptr;
  view_->hide();
  // Leaving is often asked from inside the view (a click on a button it shows, Esc): it is
  // deleted, with its scene, once that event has been handled.
  view_.release()->deleteLater();
  graphics_ = nullptr;
  scene_.hide();
  scene_.move(windowPos_);
}

QRect FullScreenHost::PictureRect() const {
  if (!proxy_ || !view_ || !graphics_) return {};
  const QRectF scene = graphics_->sceneRect();
  const QPoint topLeft = view_->mapFromScene(scene.topLeft());
  const QPoint bottomRight = view_->mapFromScene(scene.bottomRight());
  return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

void FullScreenHost::RepaintNow(const QRect& sceneRect) {
  if (!proxy_ || !view_) return;
  view_->viewport()->repaint(
      view_->mapFromScene(QRectF(sceneRect)).boundingRect().adjusted(-1, -1, 1, 1));
}

}  // namespace orbelia
