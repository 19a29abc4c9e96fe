// The main window's own controls as built in (the bonus panel has its own view): where each one
// sits, what it says and shows. A skin may later move and repaint every one of them.
#pragma once

#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;
class TVtPngButton;

namespace orbelia {

// The board frame before the 8-pixel margin is added at start-up.
inline constexpr QRect kBoardFrame{227, 134, 508, 508};

struct MainControls {
  TVtPngButton* KNew1;
  TVtPngButton* KNew2;
  TVtPngButton* KNew3;
  QLabel* Punkty;
  QLabel* LGameName;
  TVtPngButton* BtnRestart;
  TVtPngButton* BtnLevel1;
  TVtPngButton* BtnLevel2;
  TVtPngButton* BtnLevel3;
  TVtPngButton* BtnClose;
  TVtPngButton* BtnFullscreen;
  TVtPngButton* BtnHide;
  TVtPngButton* BtnHide2;
  TVtPngButton* BtnSetting;
  TVtPngButton* BtnUserChange;
  TVtPngButton* BtnListOnline;
  TVtPngButton* BtnListALL;
  TVtPngButton* BtnListOne;
  QLabel* LOnline;
  QLabel* ImageScore;
};

// Creates the controls as children of `window`, each named after its control (objectName).
MainControls CreateMainControls(QWidget& window);

// A font of the look: `family` as the look names it, `pixels` high, bold or not.
QFont LookFont(const QString& family, int pixels, bool bold = true);

}  // namespace orbelia
