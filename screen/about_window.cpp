/*
 * Builds the about window from its table, dresses it in a skin's pictures or the built-in ones,
 * and opens the site address when the link is clicked. The constructor must keep the built-in
 * background and close pictures before a skin can replace them, since Wear falls back on them.
 * Backgrounds are passed on as loaders, so no picture is read until one is needed.
 */
#include "screen/about_window.h"

#include <QDesktopServices>
#include <QLabel>

#include "assets/builtin_control_look.h"
#include "assets/builtin_look.h"
#include "controls/vt_png_button.h"
#include "controls/vt_pro_mouse_region.h"
#include "screen/app_setup.h"
#include "skins/control_builder.h"

namespace orbelia {

TFormInfo::TFormInfo(QString siteAddress)
    : ShapedWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      siteAddress_(std::move(siteAddress)) {
  setObjectName(QStringLiteral("TFormInfo"));
  setWindowTitle(QStringLiteral("Info"));
  setFixedSize(skin::AboutWindowTable().width, skin::AboutWindowTable().height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Read when the window first shows, which most games never ask for.
  builtInBackground_ = [] { return look::readPicture(look::kAboutBackground); };
  SetBackgroundLoader(builtInBackground_);

  for (const skin::ControlSpec& spec : skin::AboutWindowTable().controls)
    BuildControl(*this, spec, look::builtinControlLook());
  btnClose_ = findChild<TVtPngButton*>(QStringLiteral("BtnClose"), Qt::FindDirectChildrenOnly);
  link_ = findChild<TVtProMouseRegion*>(QStringLiteral("VtProMouseRegion1"),
                                        Qt::FindDirectChildrenOnly);
  version_ = findChild<QLabel*>(QStringLiteral("LVersion"), Qt::FindDirectChildrenOnly);
  // Taken before any skin is worn; later the button may hold a skin's pictures and these could not
  // be recovered from it.
  for (size_t i = 0; i < std::size(kCloseGlyphs); ++i)
    builtInClose_[i] = btnClose_->Glyph(kCloseGlyphs[i]);
  connect(btnClose_, &TVtPngButton::OnClick, this, &TFormInfo::BtnCloseClick);
  connect(link_, &TVtProMouseRegion::OnClick, this, &TFormInfo::VtProMouseRegion1Click);
}

void TFormInfo::SetVersion(const QString& version) {
  version_->setText(version);
}

void TFormInfo::Wear(BackgroundLoader background, const TVtPngButton* close) {
  // The loader runs later, so it owns copies of everything it uses, the window's size included. An
  // empty loader and one that yields a null picture both end at the built-in background.
  SetBackgroundLoader(
      [background = std::move(background), builtIn = builtInBackground_, size = size()] {
        const QImage picture = background ? background() : QImage();
        if (picture.isNull()) return builtIn();
        if (picture.size() == size) return picture;
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      });
  for (size_t i = 0; i < std::size(kCloseGlyphs); ++i)
    btnClose_->SetGlyph(kCloseGlyphs[i], close ? close->Glyph(kCloseGlyphs[i]) : builtInClose_[i]);
}

void TFormInfo::ShowOver(const QWidget& mainWindow) {
  const QRect main = mainWindow.frameGeometry();
  // move() sets the top left corner, so half the size is taken off the centre: a 300 x 200 window
  // over a centre of (512, 384) goes to (362, 284).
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

}  // namespace orbelia
