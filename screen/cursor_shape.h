// The cursors the rules name, as Qt shapes.
#pragma once

#include <Qt>

#include "engine/controls_state.h"

namespace orbelia {

inline Qt::CursorShape CursorShape(Cursor c) {
  switch (c) {
    case Cursor::crHandPoint:
      return Qt::PointingHandCursor;
    case Cursor::crSizeAll:
      return Qt::SizeAllCursor;
    case Cursor::crNo:
      return Qt::ForbiddenCursor;
    case Cursor::crHelp:
      return Qt::WhatsThisCursor;
    case Cursor::crCross:
      return Qt::CrossCursor;
    case Cursor::crDefault:
      // Falls out to the arrow below, which also serves a value matching no case; without a
      // default label, compilers can warn about an enumerator left out here.
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace orbelia
