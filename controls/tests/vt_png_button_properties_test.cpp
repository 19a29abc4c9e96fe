/*
 * Checks the button through Qt's meta-object system: names and defaults of its properties, the
 * signals that announce changes, and the names and numbers of its enumerations. Tables drive the
 * tests by property name, so their rows need no direct call of a setter or getter. The default
 * table and the change table list the same properties, and a count check makes a newly published
 * property fail until the second one has a row for it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <iterator>
#include <memory>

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
  // Enum values and the null menu are wrapped with their exact types, as a variant of another type
  // might not compare equal to the property's.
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
    // indexOfProperty() gives -1 for an unknown name; stopping here keeps that index out of
    // property().
    ASSERT_GE(index, 0);
    EXPECT_TRUE(meta->property(index).isWritable());
    EXPECT_EQ(button.property(c.name), c.value);
  }
}

// Bindings and inspectors follow a property through its notify signal: one emission per real
// change, carrying the new value, and none for a set that changes nothing.
TEST(PngButtonPropertiesTest, EveryPropertyTellsOfEachRealChangeOnce) {
  // Both are declared before the loop so that they outlive the buttons that use them.
  QMenu menu;
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  struct Case {
    const char* name;
    QVariant changed;  // differs from the default
  };
  const Case cases[] = {
      {"Caption", QString("Go")},
      {"TextPosition", QVariant::fromValue(TVtPngButton::tpBelow)},
      {"Transparent", false},
      {"GlyphTransparent", false},
      {"GlyphState", QVariant::fromValue(TVtPngButton::gsOver)},
      {"ButtonStyle", QVariant::fromValue(TVtPngButton::btNormal)},
      {"Down", true},
      {"Border", false},
      {"Shadow", true},
      {"GlyphUp", picture},
      {"GlyphDown", picture},
      {"GlyphDisable", picture},
      {"GlyphOver", picture},
      {"Margin", 3},
      {"ModalResult", 2},
      {"DropDownMenu", QVariant::fromValue(&menu)},
      {"MarkDropDown", false},
      {"MenuPosition", QVariant::fromValue(TVtPngButton::dmpRight)},
      {"Tag", 7},
  };
  const QMetaObject& meta = TVtPngButton::staticMetaObject;
  // propertyCount() includes what QWidget and QObject publish; subtracting the offset leaves the
  // button's own properties, which must match the 19 rows.
  ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(std::size(cases)))
      << "a published property without a case here";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVtPngButton button;
    const QMetaProperty property = meta.property(meta.indexOfProperty(c.name));
    ASSERT_TRUE(property.hasNotifySignal());
    // The spy keeps the arguments of an emission as a list, so at(0).at(0) below is the new value
    // carried by the first one.
    QSignalSpy spy(&button, property.notifySignal());
    const QVariant before = button.property(c.name);
    // Expected count along the way: 0 after writing the value it has, 1 after writing the new
    // value twice, 2 after going back.
    EXPECT_TRUE(button.setProperty(c.name, before));
    EXPECT_EQ(spy.count(), 0) << "the same value again";
    EXPECT_TRUE(button.setProperty(c.name, c.changed));
    EXPECT_TRUE(button.setProperty(c.name, c.changed));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0), c.changed);
    EXPECT_TRUE(button.setProperty(c.name, before));
    EXPECT_EQ(spy.count(), 2) << "back to the default";
  }
}

// A published value the button changes itself is told like one set from outside.
TEST(PngButtonPropertiesTest, ChangesTheButtonMakesItselfAreToldToo) {
  TVtPngButton button;
  QSignalSpy menus(&button, &TVtPngButton::DropDownMenuChanged);
  auto menu = std::make_unique<QMenu>();
  button.SetDropDownMenu(menu.get());
  // Deleting the menu makes the button drop its pointer, which gives the second emission; the
  // first came from setting the menu.
  menu.reset();
  ASSERT_EQ(menus.count(), 2);
  EXPECT_EQ(menus.at(1).at(0).value<QMenu*>(), nullptr);
  EXPECT_EQ(button.DropDownMenu(), nullptr);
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
      // Values must run 0, 1, 2 in the listed order: in ButtonStyle, btNormal is 2. Inserting a
      // key would shift the numbers of those after it.
      EXPECT_EQ(enumeration.value(i), i);
    }
  }
}

TEST(PngButtonPropertiesTest, EnumerationsCanBeSetByName) {
  TVtPngButton button;
  // Writing a text to an enum property makes Qt look it up among the key names.
  EXPECT_TRUE(button.setProperty("ButtonStyle", "btNormal"));
  EXPECT_EQ(button.ButtonStyle(), TVtPngButton::btNormal);
  EXPECT_TRUE(button.setProperty("TextPosition", "tpBelow"));
  EXPECT_EQ(button.TextPosition(), TVtPngButton::tpBelow);
}

}  // namespace

}  // namespace orbelia::test
