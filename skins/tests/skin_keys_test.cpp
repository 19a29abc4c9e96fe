// The key tables: which keys a control takes from its section in the game and in the editor,
// and the TextPos codes both ways.
#include "skins/keys/skin_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "skins/keys/key_values.h"

namespace orbelia::skin {
namespace {

TEST(SkinKeys, AKeyIsReadOnlyByTheControlsThatTakeIt) {
  struct Case {
    ControlKind kind;
    const char* control;
    const char* key;
    bool game, editor;
  };
  const Case cases[] = {
      {ControlKind::Button, "BtnSetting", "GlyphOver", true, true},
      {ControlKind::Button, "BtnSetting", "Image", false, false},
      // Only the display labels take a bold switch and an angle in the game.
      {ControlKind::Label, "LName", "FontBold", false, true},
      {ControlKind::Label, "LName", "FontOrientation", false, true},
      {ControlKind::Label, "Punkty", "FontBold", true, true},
      {ControlKind::Label, "LOnline", "FontOrientation", true, true},
      {ControlKind::Label, "LName", "FontSize", true, true},
      // An edit box's hint only in the editor; a list's always.
      {ControlKind::Edit, "EUserName", "Hint", false, true},
      {ControlKind::List, "SkinList", "Hint", true, true},
      {ControlKind::Edit, "EUserName", "Color", true, true},
      {ControlKind::Slider, "SliderBallSpeed", "ImageThumb", true, true},
      {ControlKind::Picture, "ImageScore", "Image", true, true},
      {ControlKind::Picture, "ImageScore", "Caption", false, false},
      // Keys are matched as the file spells them.
      {ControlKind::Picture, "ImageScore", "image", false, false},
      {ControlKind::Board, "DXDraw", "Left", false, false},
      {ControlKind::MouseRegion, "Region", "Left", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + "." + c.key);
    EXPECT_EQ(ReadSkinKey(c.kind, c.control, c.key, false) != nullptr, c.game);
    EXPECT_EQ(ReadSkinKey(c.kind, c.control, c.key, true) != nullptr, c.editor);
  }
}

TEST(SkinKeys, EveryKeyAKindWritesIsOnceInItsTableAndReadByTheEditor) {
  const struct {
    SkinKind kind;
    ControlKind control;
  } kinds[] = {{SkinKind::Picture, ControlKind::Picture},
               {SkinKind::Button, ControlKind::Button},
               {SkinKind::Slider, ControlKind::Slider},
               {SkinKind::Label, ControlKind::Label},
               {SkinKind::Edit, ControlKind::Edit}};
  for (const auto& k : kinds) {
    std::set<std::string_view> seen;
    for (const SkinKey& key : SkinKeys(k.kind)) {
      EXPECT_TRUE(seen.insert(key.name).second) << key.name;
      EXPECT_EQ(ReadSkinKey(k.control, "Any", key.name, true), &key) << key.name;
    }
  }
}

TEST(SkinKeys, TextPosCodesGoBothWaysAndUnknownCodesAreRefused) {
  const struct {
    int code;
    TextPosition position;
  } cases[] = {{0, TextPosition::Above}, {1, TextPosition::Below}, {2, TextPosition::Left},
               {3, TextPosition::None},  {4, TextPosition::Right}, {5, TextPosition::OnGlyph}};
  for (const auto& c : cases) {
    EXPECT_EQ(TextPosCode(c.position), c.code);
    EXPECT_EQ(TextPositionOfCode(c.code), c.position);
  }
  EXPECT_EQ(TextPositionOfCode(-1), std::nullopt);
  EXPECT_EQ(TextPositionOfCode(6), std::nullopt);
}

}  // namespace
}  // namespace orbelia::skin
