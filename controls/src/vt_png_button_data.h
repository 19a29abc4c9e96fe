#pragma once

#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>

#include "controls/vt_png_button.h"

namespace orbelia {

// Painting state of the button; bsExclusive is "latched down but not being pressed".
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

struct TVtPngButton::Data {
  GlyphSource FPngUp;
  GlyphSource FPngDisable;
  GlyphSource FPngDown;
  GlyphSource FPngOver;
  bool FDragging = false;  // left button pressed on the control and not yet released
  TTextPos FTextPosition = tpNone;
  bool FTransparent = true;
  bool FGlyphTransparent = true;  // kept for the skin files; painting ignores it
  TGlyphState FGlyphState = gsUp;
  TButtonStyle FButtonStyle = btSpeed;
  bool FDown = false;
  bool FLatchOnClick = true;  // a speed style's click flips FDown
  bool FBorder = true;
  bool FMouseInControl = false;
  QPointer<QMenu> FDropDownMenu;
  bool FMarkDropDown = true;
  TDropDownMenuPos FMenuPosition = dmpBottom;
  bool FMenuTracking = false;  // a press is being handled; the menu may be open
  int FMargin = -1;
  int FModalResult = 0;
  bool FShadow = false;
  QColor FShadowColor = QColor(128, 128, 128);
  TButtonState FState = TButtonState::bsUp;
  QString FCaption;
  int FTag = 0;
};

}  // namespace orbelia
