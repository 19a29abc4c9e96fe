// A slider whose track and handle are pictures, one pair per orientation (the horizontal pair is
// used while the slider lies horizontally). Without pictures it draws a plain rounded track and
// a round handle. Values, steps and dragging are QSlider's own.
#pragma once

#include <QImage>
#include <QSlider>

namespace orbelia {

class PictureSlider : public QSlider {
  Q_OBJECT
 public:
  explicit PictureSlider(QWidget* parent = nullptr);

  void SetRuler(Qt::Orientation orientation, const QImage& picture);
  void SetThumb(Qt::Orientation orientation, const QImage& picture);
  const QImage& Ruler(Qt::Orientation orientation) const;
  const QImage& Thumb(Qt::Orientation orientation) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF ThumbRect(QSizeF thumb) const;

  QImage hRuler_, hThumb_, vRuler_, vThumb_;
};

}  // namespace orbelia
