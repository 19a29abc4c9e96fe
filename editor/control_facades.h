// What the property inspector lists for a control: its properties under the names a skin author
// knows from the skin file (Left, Caption, Font, GlyphUp...), each read from and written to the
// widget at once. One facade per kind of control; pictures are QImage properties whose class
// info names the kind of picture ("TPngImage", "TBitmap", "TPicture").
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

#include "skins/window_tables.h"

class QWidget;

namespace orbelia::editor {

// A control's font: its own object in the inspector, with sub-items.
class FontFacade : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
  Q_PROPERTY(int Color READ Color WRITE SetColor)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(int Orientation READ Orientation WRITE SetOrientation)
  Q_PROPERTY(int Size READ Size WRITE SetSize)
  Q_PROPERTY(QString Style READ Style WRITE SetStyle)
  Q_CLASSINFO("DisplayClass", "TFont")
 public:
  // Only a reference to the control is kept, so the control has to stay alive for as long as this
  // facade is used.
  FontFacade(QWidget& control, QObject* parent);

  // Reading gives 1 whatever was written, because the setter drops its argument. The empty setter
  // still makes the property count as writable in the meta-object system.
  int Charset() const { return 1; }
  void SetCharset(int) {}
  int Color() const;
  void SetColor(int value);
  int Height() const;  // pixels
  void SetHeight(int pixels);
  QString Name() const;
  void SetName(const QString& family);
  // The unit is a tenth of a degree, so a quarter turn is 900, not 90.
  int Orientation() const;
  void SetOrientation(int tenthsOfDegree);
  // With 72 points to the inch, one point is 96/72 pixels, so 12 points correspond to a height of
  // 16 pixels.
  int Size() const;  // points at 96 pixels an inch
  void SetSize(int points);
  QString Style() const;  // "fsBold", "fsBold,fsItalic", ""
  void SetStyle(const QString& style);

 signals:
  // This is a separate signal from ControlFacade's Changed, since FontFacade derives straight from
  // QObject. A listener connected only to the control's facade hears of font edits only if
  // something passes them on.
  void Changed();

 private:
  void SetFont(const QFont& font);
  QWidget& control_;
};

// Holds the properties that the kinds of control share; the derived facades add their own. The
// meta-object numbers inherited properties before a class's own, so a walk over a derived facade
// meets these first, right after QObject's objectName. Name has no WRITE accessor, so a generic
// setProperty call cannot rename the control.
class ControlFacade : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Name READ Name)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
  Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
  Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
 public:
  ControlFacade(QWidget& control, QObject* parent);
  // Hands out a mutable widget even from a const facade: constness here covers the facade, not the
  // control behind it.
  QWidget& control() const { return control_; }

  QString Name() const;
  int Left() const;
  void SetLeft(int value);
  int Top() const;
  void SetTop(int value);
  int Width() const;
  void SetWidth(int value);
  int Height() const;
  void SetHeight(int value);
  bool Visible() const;
  void SetVisible(bool value);
  bool Enabled() const;
  void SetEnabled(bool value);
  QString Hint() const;
  void SetHint(const QString& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value) { showHint_ = value; }
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value) { parentShowHint_ = value; }
  int Tag() const;
  void SetTag(int value);

 signals:
  // Any property was written through the facade.
  void Changed();

 protected:
  // Protected so that the derived facades can reach the widget for their own properties. It is a
  // reference, so a facade stays tied to one control for life.
  QWidget& control_;
  FontFacade* MakeFont();

 private:
  // These two flags live in the facade, not in the widget. A new facade for the same control
  // therefore starts with both at true again.
  bool showHint_ = true;
  bool parentShowHint_ = true;
};

// Each picture property has a Q_CLASSINFO entry whose key is the property's name, and the
// meta-object ties the two together by nothing but that string. Renaming GlyphUp, for example,
// means renaming its class info too, or a lookup by property name no longer finds "TPngImage".
class ButtonFacade : public ControlFacade {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QObject* Font READ Font)
  Q_PROPERTY(QString TextPosition READ TextPosition WRITE SetTextPosition)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool GlyphTransparent READ GlyphTransparent WRITE SetGlyphTransparent)
  Q_PROPERTY(QString GlyphState READ GlyphState WRITE SetGlyphState)
  Q_PROPERTY(QString ButtonStyle READ ButtonStyle WRITE SetButtonStyle)
  Q_PROPERTY(bool Border READ Border WRITE SetBorder)
  Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(QImage GlyphUp READ GlyphUp WRITE SetGlyphUp)
  Q_PROPERTY(QImage GlyphDown READ GlyphDown WRITE SetGlyphDown)
  Q_PROPERTY(QImage GlyphDisable READ GlyphDisable WRITE SetGlyphDisable)
  Q_PROPERTY(QImage GlyphOver READ GlyphOver WRITE SetGlyphOver)
  Q_CLASSINFO("GlyphUp", "TPngImage")
  Q_CLASSINFO("GlyphDown", "TPngImage")
  Q_CLASSINFO("GlyphDisable", "TPngImage")
  Q_CLASSINFO("GlyphOver", "TPngImage")
 public:
  ButtonFacade(QWidget& control, QObject* parent);

  QString Caption() const;
  void SetCaption(const QString& value);
  // Typed as QObject* to match the property, so a reader needs only the meta-object of the result
  // to list the font's sub-items. The property has no WRITE: the font object cannot be swapped,
  // but its own properties can be written.
  QObject* Font() const { return font_; }
  QString TextPosition() const;
  void SetTextPosition(const QString& value);
  bool Transparent() const;
  void SetTransparent(bool value);
  bool GlyphTransparent() const;
  void SetGlyphTransparent(bool value);
  QString GlyphState() const;
  void SetGlyphState(const QString& value);
  QString ButtonStyle() const;
  void SetButtonStyle(const QString& value);
  bool Border() const;
  void SetBorder(bool value);
  bool Shadow() const;
  void SetShadow(bool value);
  QImage GlyphUp() const;
  void SetGlyphUp(const QImage& picture);
  QImage GlyphDown() const;
  void SetGlyphDown(const QImage& picture);
  QImage GlyphDisable() const;
  void SetGlyphDisable(const QImage& picture);
  QImage GlyphOver() const;
  void SetGlyphOver(const QImage& picture);

 private:
  // Has no default value, so the constructor must set it before Font() is read.
  FontFacade* font_;
};

class LabelFacade : public ControlFacade {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QObject* Font READ Font)
  Q_PROPERTY(bool Transparent READ Transparent)
 public:
  LabelFacade(QWidget& control, QObject* parent);
  QString Caption() const;
  void SetCaption(const QString& value);
  QObject* Font() const { return font_; }
  // A constant without a WRITE accessor: the inspector can show it, but setProperty on it fails.
  // ButtonFacade's property of the same name is writable.
  bool Transparent() const { return true; }

 private:
  FontFacade* font_;
};

class PictureFacade : public ControlFacade {
  Q_OBJECT
  Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
  Q_PROPERTY(bool Transparent READ Transparent)
  Q_CLASSINFO("Picture", "TPicture")
 public:
  PictureFacade(QWidget& control, QObject* parent);
  // QImage shares its pixels implicitly, so returning it by value copies no pixels until one of
  // the holders changes them.
  QImage Picture() const;
  // The picture goes into the skin when saved.
  void SetPicture(const QImage& picture);
  bool Stretch() const;
  void SetStretch(bool value);
  bool Transparent() const { return true; }
};

// Edit boxes and lists.
class EditFacade : public ControlFacade {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(QObject* Font READ Font)
  Q_PROPERTY(int Color READ Color WRITE SetColor)
 public:
  EditFacade(QWidget& control, QObject* parent);
  QString Text() const;
  void SetText(const QString& value);
  QObject* Font() const { return font_; }
  // The control's own colour property, distinct from the Color sub-item that its Font object
  // offers.
  int Color() const;
  void SetColor(int value);

 private:
  FontFacade* font_;
};

// The horizontal and the vertical pictures are separate properties, and all four exist whatever
// the orientation. The inspector's list therefore does not change when Orientation is written.
class SliderFacade : public ControlFacade {
  Q_OBJECT
  Q_PROPERTY(QString Orientation READ Orientation WRITE SetOrientation)
  Q_PROPERTY(int Position READ Position WRITE SetPosition)
  Q_PROPERTY(QImage ImageHRuler READ ImageHRuler WRITE SetImageHRuler)
  Q_PROPERTY(QImage ImageVRuler READ ImageVRuler WRITE SetImageVRuler)
  Q_PROPERTY(QImage ImageHThumb READ ImageHThumb WRITE SetImageHThumb)
  Q_PROPERTY(QImage ImageVThumb READ ImageVThumb WRITE SetImageVThumb)
  Q_CLASSINFO("ImageHRuler", "TBitmap")
  Q_CLASSINFO("ImageVRuler", "TBitmap")
  Q_CLASSINFO("ImageHThumb", "TBitmap")
  Q_CLASSINFO("ImageVThumb", "TBitmap")
 public:
  SliderFacade(QWidget& control, QObject* parent);
  // A name here, unlike the font's Orientation, which is a number.
  QString Orientation() const;  // "trHorizontal" or "trVertical"
  void SetOrientation(const QString& value);
  int Position() const;
  void SetPosition(int value);
  QImage ImageHRuler() const;
  void SetImageHRuler(const QImage& picture);
  QImage ImageVRuler() const;
  void SetImageVRuler(const QImage& picture);
  QImage ImageHThumb() const;
  void SetImageHThumb(const QImage& picture);
  QImage ImageVThumb() const;
  void SetImageVThumb(const QImage& picture);
};

// Adds only fixed, read-only properties and no state, so the inherited constructor is enough.
class BevelFacade : public ControlFacade {
  Q_OBJECT
  Q_PROPERTY(QString Shape READ Shape)
  Q_PROPERTY(QString Style READ Style)
 public:
  using ControlFacade::ControlFacade;
  QString Shape() const { return QStringLiteral("bsBox"); }
  QString Style() const { return QStringLiteral("bsRaised"); }
};

// The facade for a control of that kind (the board frame for ControlKind::Board).
std::unique_ptr<ControlFacade> MakeFacade(QWidget& control, skin::ControlKind kind);

// Marks a control whose picture (or a slider's pictures) the saved skin must carry.
void MarkSkinPicture(QWidget& control);
// Reads the mark without changing the control. Loading a skin marks a control when a section of
// its name has an Image, ImageRuler or ImageThumb entry.
bool HasSkinPicture(const QWidget& control);

}  // namespace orbelia::editor
