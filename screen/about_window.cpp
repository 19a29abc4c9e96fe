#include "about_window.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app_setup.h"
#include "builtin_look.h"
#include "control_builder.h"
#include "controls/bit_to_frm.h"
#include "controls/vt_png_button.h"
#include "controls/vt_pro_mouse_region.h"

namespace orbelia {

TFormInfo::TFormInfo(QString siteAddress)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      siteAddress_(std::move(siteAddress)) {
  setObjectName(QStringLiteral("TFormInfo"));
  setWindowTitle(QStringLiteral("Info"));
  setFixedSize(skin::AboutWindowTable().width, skin::AboutWindowTable().height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  background_ = QImage(look::picturePath(look::kAboutBackground))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);

  for (const skin::ControlSpec& spec : skin::AboutWindowTable().controls) BuildControl(*this, spec);
  btnClose_ = findChild<TVtPngButton*>(QStringLiteral("BtnClose"), Qt::FindDirectChildrenOnly);
  link_ = findChild<TVtProMouseRegion*>(QStringLiteral("VtProMouseRegion1"),
                                        Qt::FindDirectChildrenOnly);
  version_ = findChild<QLabel*>(QStringLiteral("LVersion"), Qt::FindDirectChildrenOnly);
  connect(btnClose_, &TVtPngButton::OnClick, this, &TFormInfo::BtnCloseClick);
  connect(link_, &TVtProMouseRegion::OnClick, this, &TFormInfo::VtProMouseRegion1Click);
}

void TFormInfo::SetVersion(const QString& version) {
  version_->setText(version);
}

void TFormInfo::ShowOver(const QWidget& mainWindow) {
  const QRect main = mainWindow.frameGeometry();
  move(main.center() - QPoint(width() / 2, height() / 2));
  show();
  raise();
  activateWindow();
}

void TFormInfo::VtProMouseRegion1Click() {
  // A launch that fails shows nothing.
  if (openUrl) openUrl(QUrl(siteAddress_));
}

QWidget* TFormInfo::Control(const QString& name) const {
  return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void TFormInfo::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), Qt::black);
  // The picture fills the window.
  p.drawImage(rect(), background_);
}

void TFormInfo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ShapeWindowFromPng(*this, background_);
}

void TFormInfo::mousePressEvent(QMouseEvent* event) {
  // Only the background picture drags: a press that a label lets through does not.
  if (childAt(event->position().toPoint()))
    drag_.Cancel();
  else
    drag_.Press(event->button(), event->globalPosition().toPoint(), pos());
}

void TFormInfo::mouseMoveEvent(QMouseEvent* event) {
  if (const auto to = drag_.Move(event->buttons(), event->globalPosition().toPoint())) move(*to);
}

}  // namespace orbelia
