#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QMetaEnum>
#include <QMetaProperty>

#include "controls/vt_png_button.h"

namespace orbelia::test {

namespace {

// A property inspector lists and edits the button through Qt's meta-object system only.
TEST(PngButtonPropertiesTest, PublishedPropertiesHaveTheirNamesAndDefaults) {
  TVtPngButton button;
  EXPECT_EQ(button.size(), QSize(40, 40));
  struct Case {
    const char* name;
    QVariant value;
  };
  const Case cases[] = {
      {"Caption", QString()},
      {"TextPosition", QVariant::fromValue(TVtPngButton::tpNone)},
      {"Transparent", true},
      {"GlyphTransparent", true},
      {"GlyphState", QVariant::fromValue(TVtPngButton::gsUp)},
      {"ButtonStyle", QVariant::fromValue(TVtPngButton::btSpeed)},
      {"Down", false},
      {"Border", true},
      {"Shadow", false},
      {"GlyphUp", QImage()},
      {"GlyphDown", QImage()},
      {"GlyphDisable", QImage()},
      {"GlyphOver", QImage()},
      {"Margin", -1},
      {"ModalResult", 0},
      {"DropDownMenu", QVariant::fromValue(static_cast<QMenu*>(nullptr))},
      {"MarkDropDown", true},
      {"MenuPosition", QVariant::fromValue(TVtPngButton::dmpBottom)},
      {"Tag", 0},
  };
  const QMetaObject* meta = button.metaObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = meta->indexOfProperty(c.name);
    ASSERT_GE(index, 0);
    EXPECT_TRUE(meta->property(index).isWritable());
    EXPECT_EQ(button.property(c.name), c.value);
  }
}

TEST(PngButtonPropertiesTest, EnumerationsAreListedInOrder) {
  struct Case {
    const char* property;
    std::vector<const char*> keys;
  };
  const Case cases[] = {
      {"TextPosition", {"tpNone", "tpLeft", "tpRight", "tpAbove", "tpBelow", "tpOnGlyph"}},
      {"GlyphState", {"gsDisabled", "gsDown", "gsUp", "gsOver", "gsNone"}},
      {"ButtonStyle", {"btFlat", "btSpeed", "btNormal", "btSpeedFlat"}},
      {"MenuPosition", {"dmpBottom", "dmpRight"}},
  };
  const QMetaObject& meta = TVtPngButton::staticMetaObject;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    const QMetaProperty property = meta.property(meta.indexOfProperty(c.property));
    ASSERT_TRUE(property.isEnumType());
    const QMetaEnum enumeration = property.enumerator();
    ASSERT_EQ(enumeration.keyCount(), static_cast<int>(c.keys.size()));
    for (int i = 0; i < enumeration.keyCount(); ++i) {
      EXPECT_STREQ(enumeration.key(i), c.keys[i]);
      EXPECT_EQ(enumeration.value(i), i);
    }
  }
}

TEST(PngButtonPropertiesTest, EnumerationsCanBeSetByName) {
  TVtPngButton button;
  EXPECT_TRUE(button.setProperty("ButtonStyle", "btNormal"));
  EXPECT_EQ(button.ButtonStyle(), TVtPngButton::btNormal);
  EXPECT_TRUE(button.setProperty("TextPosition", "tpBelow"));
  EXPECT_EQ(button.TextPosition(), TVtPngButton::tpBelow);
}

}  // namespace

}  // namespace orbelia::test
