// The main window's own controls, built from its window table (the bonus panel's view builds
// the panel's share of the table).
#pragma once

#include <QRect>

#include "skins/control_builder.h"

class QLabel;
class QWidget;

namespace orbelia {

class TVtPngButton;

// The board frame before the 8-pixel margin is added at start-up.
QRect BoardFrame();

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

// Creates the main window's controls as children of `window`, each named after its control
// (objectName): every control of the table but the board surface and the bonus panel's.
MainControls CreateMainControls(QWidget& window);

}  // namespace orbelia
