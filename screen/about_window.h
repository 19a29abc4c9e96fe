// The about window TFormInfo: a small shaped window that stays on top, shows the version and
// opens the game's web site from a link in its picture; dragged by its picture.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

#include "controls/shaped_window.h"
#include "controls/vt_png_button.h"

class QLabel;

namespace orbelia {

class TVtProMouseRegion;

class TFormInfo : public ShapedWindow {
  Q_OBJECT
 public:
  explicit TFormInfo(QString siteAddress);

  QString SiteAddress() const { return siteAddress_; }
  void SetSiteAddress(QString address) { siteAddress_ = std::move(address); }
  // LVersion's caption.
  void SetVersion(const QString& version);
  // The skin's look: its background, read when the window first shows (a null picture: the
  // built-in one; scaled to the window when its size differs), and the pictures of the main
  // window's close button (null: the built-in ones).
  void Wear(BackgroundLoader background, const TVtPngButton* close);

  // Shows the window centred on `mainWindow` and brings it to the front.
  void ShowOver(const QWidget& mainWindow);
  void VtProMouseRegion1Click();
  void BtnCloseClick() { hide(); }

  QWidget* Control(const QString& name) const;
  // Opens an address in the desktop's browser; tests put a recorder here.
  std::function<bool(const QUrl&)> openUrl;

 private:
  QString siteAddress_;
  BackgroundLoader builtInBackground_;
  // The close button's pictures as built, kept unread: most games never open the window.
  static constexpr TVtPngButton::GlyphSlot kCloseGlyphs[] = {
      TVtPngButton::GlyphSlot::Up, TVtPngButton::GlyphSlot::Down, TVtPngButton::GlyphSlot::Disable,
      TVtPngButton::GlyphSlot::Over};
  TVtPngButton::GlyphSource builtInClose_[4];
  TVtPngButton* btnClose_;
  TVtProMouseRegion* link_;
  QLabel* version_;
};

}  // namespace orbelia
