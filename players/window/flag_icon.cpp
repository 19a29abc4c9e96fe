#include "players/window/flag_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <string>

#include "players/window/country_flags.h"

namespace orbelia {

namespace {

class FlagIconEngine final : public QIconEngine {
 public:
  explicit FlagIconEngine(std::string code) : code_(std::move(code)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Picture().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Picture().pixmap(size, mode, state);
  }
  // Every flag has the one size, known without reading it: a list laying its rows out asks
  // every row's size, and reading 246 flags for that slows the player window's first showing.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize flag(kFlagWidth, kFlagHeight);
    if (flag.width() > size.width() || flag.height() > size.height())
      flag.scale(size, Qt::KeepAspectRatio);
    return flag;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(kFlagWidth, kFlagHeight)};
  }
  QIconEngine* clone() const override { return new FlagIconEngine(*this); }
  QString key() const override { return QStringLiteral("orbelia-flag"); }
  // Every code has a picture, a grey one at worst: the icon is never empty, so asking whether
  // it is reads nothing.
  bool isNull() override { return false; }

 private:
  const QIcon& Picture() {
    if (picture_.isNull()) picture_ = QIcon(QPixmap::fromImage(FlagPicture(code_)));
    return picture_;
  }

  std::string code_;
  QIcon picture_;
};

}  // namespace

QIcon LazyFlagIcon(std::string_view code) {
  return QIcon(new FlagIconEngine(std::string(code)));
}

}  // namespace orbelia
