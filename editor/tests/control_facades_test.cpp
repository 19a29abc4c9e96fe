// The inspector's button facade follows the button itself: a change made by other means shows
// as an edit, a write that changes nothing and the glyph state following the mouse do not.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "controls/vt_png_button.h"
#include "editor/control_facades.h"

namespace orbelia::editor {
namespace {

TEST(ButtonFacadeTest, ChangedFollowsTheButtonsRealChanges) {
  TVtPngButton button;
  const std::unique_ptr<ControlFacade> facade = MakeFacade(button, skin::ControlKind::Button);
  auto& buttonFacade = static_cast<ButtonFacade&>(*facade);
  QSignalSpy changed(facade.get(), &ControlFacade::Changed);
  QImage glyph(4, 4, QImage::Format_ARGB32);
  glyph.fill(Qt::red);

  struct Step {
    const char* what;
    std::function<void()> act;
    int changes;
  };
  const Step steps[] = {
      {"caption set on the button", [&] { button.SetCaption(QStringLiteral("New")); }, 1},
      {"the same caption through the facade",
       [&] { buttonFacade.SetCaption(QStringLiteral("New")); }, 0},
      {"text position through the facade",
       [&] { buttonFacade.SetTextPosition(QStringLiteral("tpBelow")); }, 1},
      {"an unknown text position", [&] { buttonFacade.SetTextPosition(QStringLiteral("x")); }, 0},
      {"a picture set on the button", [&] { button.SetGlyphOver(glyph); }, 1},
      {"the glyph state following the mouse", [&] { button.SetGlyphState(TVtPngButton::gsOver); },
       0},
      {"the glyph state through the facade",
       [&] { buttonFacade.SetGlyphState(QStringLiteral("gsUp")); }, 1},
  };
  for (const Step& step : steps) {
    changed.clear();
    step.act();
    EXPECT_EQ(changed.count(), step.changes) << step.what;
  }
}

}  // namespace
}  // namespace orbelia::editor
