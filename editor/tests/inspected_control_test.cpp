// The inspector's rows come from the skin key tables and follow the control itself: a change
// made by other means shows as an edit, a write that changes nothing and the glyph state
// following the mouse do not.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "editor/inspected_control.h"

namespace orbelia::editor {
namespace {

TEST(InspectedControlTest, ChangedFollowsTheButtonsRealChanges) {
  TVtPngButton button;
  InspectedControl inspected(button, skin::ControlKind::Button);
  QSignalSpy changed(&inspected, &InspectedControl::Changed);
  const auto write = [&](const char* path, const QVariant& value) {
    const InspectorRow* row = inspected.Row(QString::fromLatin1(path));
    EXPECT_NE(row, nullptr) << path;
    if (row) inspected.Write(*row, value);
  };
  QImage glyph(4, 4, QImage::Format_ARGB32);
  glyph.fill(Qt::red);

  struct Step {
    const char* what;
    std::function<void()> act;
    int changes;
  };
  const Step steps[] = {
      {"caption set on the button", [&] { button.SetCaption(QStringLiteral("New")); }, 1},
      {"the same caption through the row", [&] { write("Caption", QStringLiteral("New")); }, 0},
      {"text position through the row", [&] { write("TextPosition", QStringLiteral("tpBelow")); },
       1},
      {"an unknown text position", [&] { write("TextPosition", QStringLiteral("x")); }, 0},
      {"a picture set on the button", [&] { button.SetGlyphOver(glyph); }, 1},
      {"the glyph state following the mouse", [&] { button.SetGlyphState(TVtPngButton::gsOver); },
       0},
      {"the glyph state through the row", [&] { write("GlyphState", QStringLiteral("gsUp")); }, 1},
      {"a place through the row", [&] { write("Left", 7); }, 1},
  };
  for (const Step& step : steps) {
    changed.clear();
    step.act();
    EXPECT_EQ(changed.count(), step.changes) << step.what;
  }
}

// A key added to a kind's table is shown at once: every key has its row, save those the font
// dialog edits (the family and the style) and the flat style, which the inspector leaves to the
// skin file.
TEST(InspectedControlTest, EveryKeyOfEveryKindHasItsRow) {
  using skin::ControlKind;
  TVtPngButton button;
  QLabel label, picture;
  QLineEdit edit;
  PictureSlider slider;
  const struct {
    ControlKind kind;
    QWidget* widget;
  } kinds[] = {{ControlKind::Button, &button},
               {ControlKind::Label, &label},
               {ControlKind::Picture, &picture},
               {ControlKind::Edit, &edit},
               {ControlKind::Slider, &slider}};
  for (const auto& k : kinds) {
    const InspectedControl inspected(*k.widget, k.kind);
    for (const skin::SkinKey& key : skin::SkinKeys(*skin::SkinKindOf(k.kind))) {
      using Type = skin::SkinKeyType;
      if (key.type == Type::FontName || key.type == Type::FontBold || key.type == Type::Flat)
        continue;
      const bool shown = std::any_of(inspected.Rows().begin(), inspected.Rows().end(),
                                     [&](const InspectorRow& row) { return row.key == &key; });
      EXPECT_TRUE(shown) << key.name;
    }
  }
}

}  // namespace
}  // namespace orbelia::editor
