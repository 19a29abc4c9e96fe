/*
 * Supplies a QIcon whose picture is made on demand by an icon engine. Painting asks for the
 * preview, which is decoded at the first request and then held in a block shared by the engine and
 * its clones. Size queries answer from the constant preview size and so never trigger the
 * decoding.
 */
#include "skins/ball_set_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>

namespace orbelia {

namespace {

class BallSetPreviewEngine : public QIconEngine {
 public:
  explicit BallSetPreviewEngine(BallSetEntry entry)
      : entry_(std::move(entry)), preview_(std::make_shared<Preview>()) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const QImage& picture = Picture();
    if (picture.isNull()) return;
    // Scales the preview to fit the rectangle with its proportions kept, then centres it.
    QRect place(QPoint(), picture.size().scaled(rect.size(), Qt::KeepAspectRatio));
    place.moveCenter(rect.center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, picture);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new pixmap's content is undefined, and paint() may cover only part of it or nothing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return pixmap;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return kBallSetPreviewSize.scaled(size, Qt::KeepAspectRatio).boundedTo(kBallSetPreviewSize);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kBallSetPreviewSize}; }
  bool isNull() override { return false; }
  // The copy shares the `preview_` pointer, so a strip decoded through either engine serves both.
  QIconEngine* clone() const override { return new BallSetPreviewEngine(*this); }

 private:
  // Shared by the icon's copies, so the strip is decoded once.
  struct Preview {
    // Kept apart from the picture because a failed read gives a null image: the failure is
    // remembered and the file is not tried again at each paint.
    bool made = false;
    QImage picture;
  };
  const QImage& Picture() {
    if (!preview_->made) {
      preview_->picture = BallSetPreviewOf(entry_);
      preview_->made = true;
    }
    return preview_->picture;
  }

  BallSetEntry entry_;
  std::shared_ptr<Preview> preview_;
};

}  // namespace

QIcon BallSetIcon(const BallSetEntry& entry) {
  // The QIcon takes ownership of the engine.
  return QIcon(new BallSetPreviewEngine(entry));
}

}  // namespace orbelia
