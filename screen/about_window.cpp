#include "about_window.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app_setup.h"
#include "builtin_look.h"
#include "controls/BitToFrm.h"
#include "controls/VtPngButton.h"
#include "controls/VtProMouseRegion.h"
#include "main_controls.h"

namespace orbelia {

TFormInfo::TFormInfo(QString siteAddress)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      siteAddress_(std::move(siteAddress)) {
  setObjectName(QStringLiteral("TFormInfo"));
  setWindowTitle(QStringLiteral("Info"));
  setFixedSize(430, 250);
  setAttribute(Qt::WA_OpaquePaintEvent);
  background_ = QImage(look::picturePath(look::kAboutBackground))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);

  // The close button wears the main window's close pictures.
  btnClose_ = new TVtPngButton(this);
  btnClose_->setObjectName(QStringLiteral("BtnClose"));
  btnClose_->setGeometry(383, 16, 33, 35);
  btnClose_->SetBorder(false);
  btnClose_->SetButtonStyle(TVtPngButton::btNormal);
  btnClose_->setCursor(Qt::PointingHandCursor);
  btnClose_->SetGlyphUp(QImage(look::glyphPath(u"BtnClose", look::Glyph::Up)));
  btnClose_->SetGlyphDown(QImage(look::glyphPath(u"BtnClose", look::Glyph::Down)));
  btnClose_->SetGlyphOver(QImage(look::glyphPath(u"BtnClose", look::Glyph::Over)));
  btnClose_->SetGlyphDisable(QImage(look::glyphPath(u"BtnClose", look::Glyph::Disable)));
  connect(btnClose_, &TVtPngButton::OnClick, this, &TFormInfo::BtnCloseClick);

  link_ = new TVtProMouseRegion(this);
  link_->setObjectName(QStringLiteral("VtProMouseRegion1"));
  link_->setGeometry(8, 192, 313, 50);
  link_->setCursor(Qt::PointingHandCursor);
  connect(link_, &TVtProMouseRegion::OnClick, this, &TFormInfo::VtProMouseRegion1Click);

  version_ = new QLabel(this);
  version_->setObjectName(QStringLiteral("LVersion"));
  version_->setGeometry(232, 58, 80, 28);
  version_->setFont(LookFont(QStringLiteral("Comic Sans MS"), 20));
  version_->setAttribute(Qt::WA_TranslucentBackground);
  QPalette pal = version_->palette();
  pal.setColor(QPalette::WindowText, QColor::fromRgb(look::kPanelTextColor));
  version_->setPalette(pal);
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
  drag_.Press(event->button(), event->globalPosition().toPoint(), pos());
}

void TFormInfo::mouseMoveEvent(QMouseEvent* event) {
  if (const auto to = drag_.Move(event->buttons(), event->globalPosition().toPoint())) move(*to);
}

}  // namespace orbelia
