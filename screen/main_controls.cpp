/*
 * Builds the window's widgets from the skin table, then looks them up again by object name to fill
 * a struct of typed pointers. The table decides what exists, and the struct only gives quick
 * access. A control without a field, such as BtnHelp, is still built and can be found by its name.
 */
#include "screen/main_controls.h"

#include <QLabel>

#include "assets/builtin_control_look.h"
#include "controls/vt_png_button.h"
#include "screen/bonus_panel/bonus_panel_view.h"

namespace orbelia {

QRect BoardFrame() {
  // The table must have a DXDraw entry, as the result is dereferenced directly.
  const skin::Rect r = skin::FindControl(skin::MainWindowTable(), "DXDraw")->place;
  return QRect(r.x, r.y, r.width, r.height);
}

MainControls CreateMainControls(QWidget& window) {
  // This loop has to run before the lookups below, which find only children that already exist.
  for (const skin::ControlSpec& spec : skin::MainWindowTable().controls) {
    if (BonusPanelView::Owns(spec.name)) continue;
    BuildControl(window, spec, look::builtinControlLook());
  }
  // A name that is absent, or belongs to a widget of another class, gives null. Only direct
  // children count, so a namesake nested deeper is not picked up.
  auto button = [&window](const char* name) {
    return window.findChild<TVtPngButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  };
  auto label = [&window](const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  };
  MainControls c{};
  c.KNew1 = button("KNew1");
  c.KNew2 = button("KNew2");
  c.KNew3 = button("KNew3");
  c.Punkty = label("Punkty");
  c.LGameName = label("LGameName");
  c.BtnRestart = button("BtnRestart");
  c.BtnLevel1 = button("BtnLevel1");
  c.BtnLevel2 = button("BtnLevel2");
  c.BtnLevel3 = button("BtnLevel3");
  c.BtnClose = button("BtnClose");
  c.BtnFullscreen = button("BtnFullscreen");
  c.BtnHide = button("BtnHide");
  c.BtnHide2 = button("BtnHide2");
  c.BtnSetting = button("BtnSetting");
  c.BtnUserChange = button("BtnUserChange");
  c.BtnListOnline = button("BtnListOnline");
  c.BtnListALL = button("BtnListALL");
  c.BtnListOne = button("BtnListOne");
  c.LOnline = label("LOnline");
  c.ImageScore = label("ImageScore");
  return c;
}

}  // namespace orbelia
