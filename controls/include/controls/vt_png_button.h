#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QImage;
class QMenu;

namespace orbelia {

// The button of both programs: paints one of four alpha pictures by state (up, pressed, hovered,
// disabled), with an optional caption, a thin bevel and a drop-down menu. Speed styles latch
// down on each completed click. The game reads `Tag`, `Down`, `ButtonStyle`, enabled and cursor
// as game state, so the rules of each setter below are deliberate.
class TVtPngButton : public QWidget {
  Q_OBJECT
  Q_MOC_INCLUDE(<QtGui / QImage>)
  Q_MOC_INCLUDE(<QtWidgets / QMenu>)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption NOTIFY CaptionChanged)
  Q_PROPERTY(
      TTextPos TextPosition READ TextPosition WRITE SetTextPosition NOTIFY TextPositionChanged)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent NOTIFY TransparentChanged)
  Q_PROPERTY(bool GlyphTransparent READ GlyphTransparent WRITE SetGlyphTransparent NOTIFY
                 GlyphTransparentChanged)
  Q_PROPERTY(TGlyphState GlyphState READ GlyphState WRITE SetGlyphState NOTIFY GlyphStateChanged)
  Q_PROPERTY(
      TButtonStyle ButtonStyle READ ButtonStyle WRITE SetButtonStyle NOTIFY ButtonStyleChanged)
  Q_PROPERTY(bool Down READ Down WRITE SetDown NOTIFY DownChanged)
  Q_PROPERTY(bool Border READ Border WRITE SetBorder NOTIFY BorderChanged)
  Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow NOTIFY ShadowChanged)
  Q_PROPERTY(QImage GlyphUp READ GlyphUp WRITE SetGlyphUp NOTIFY GlyphUpChanged)
  Q_PROPERTY(QImage GlyphDown READ GlyphDown WRITE SetGlyphDown NOTIFY GlyphDownChanged)
  Q_PROPERTY(QImage GlyphDisable READ GlyphDisable WRITE SetGlyphDisable NOTIFY GlyphDisableChanged)
  Q_PROPERTY(QImage GlyphOver READ GlyphOver WRITE SetGlyphOver NOTIFY GlyphOverChanged)
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin NOTIFY MarginChanged)
  Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult NOTIFY ModalResultChanged)
  Q_PROPERTY(QMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu NOTIFY DropDownMenuChanged)
  Q_PROPERTY(bool MarkDropDown READ MarkDropDown WRITE SetMarkDropDown NOTIFY MarkDropDownChanged)
  Q_PROPERTY(TDropDownMenuPos MenuPosition READ MenuPosition WRITE SetMenuPosition NOTIFY
                 MenuPositionChanged)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag NOTIFY TagChanged)

 public:
  enum TTextPos { tpNone, tpLeft, tpRight, tpAbove, tpBelow, tpOnGlyph };
  Q_ENUM(TTextPos)
  enum TGlyphState { gsDisabled, gsDown, gsUp, gsOver, gsNone };
  Q_ENUM(TGlyphState)
  enum TButtonStyle { btFlat, btSpeed, btNormal, btSpeedFlat };
  Q_ENUM(TButtonStyle)
  enum TDropDownMenuPos { dmpBottom, dmpRight };
  Q_ENUM(TDropDownMenuPos)

  explicit TVtPngButton(QWidget* parent = nullptr);
  ~TVtPngButton() override;

  QString Caption() const;
  void SetCaption(const QString& value);
  TTextPos TextPosition() const;
  void SetTextPosition(TTextPos value);
  bool Transparent() const;
  void SetTransparent(bool value);
  bool GlyphTransparent() const;
  void SetGlyphTransparent(bool value);
  TGlyphState GlyphState() const;
  void SetGlyphState(TGlyphState value);
  TButtonStyle ButtonStyle() const;
  void SetButtonStyle(TButtonStyle value);
  bool Down() const;
  // Forced false for btFlat and btNormal: only the speed styles latch.
  void SetDown(bool value);
  // Whether a click on a speed style flips Down by itself (the default). Off, only SetDown
  // changes it: the owner shows its model's state, and a click the model refuses leaves the
  // button as it was. Not published: it belongs to the program, not to a skin.
  bool LatchOnClick() const;
  void SetLatchOnClick(bool value);
  bool Border() const;
  void SetBorder(bool value);
  bool Shadow() const;
  void SetShadow(bool value);

  const QImage& GlyphUp() const;
  void SetGlyphUp(const QImage& picture);
  const QImage& GlyphDown() const;
  void SetGlyphDown(const QImage& picture);
  const QImage& GlyphDisable() const;
  void SetGlyphDisable(const QImage& picture);
  const QImage& GlyphOver() const;
  void SetGlyphOver(const QImage& picture);
  // The four pictures, each read the first time it is asked for: a button is mostly seen in one
  // state, and a window's worth of pictures decoded up front slows its first showing. A null
  // loader gives no picture. The Glyph*Changed signals tell of them only when someone listens.
  using GlyphLoader = std::function<QImage()>;
  void SetGlyphLoaders(GlyphLoader up, GlyphLoader down, GlyphLoader disable, GlyphLoader over);

  // A glyph as the button holds it, read or not: a look kept to be put back later keeps these,
  // so that keeping it reads no picture.
  enum class GlyphSlot { Up, Down, Disable, Over };
  struct GlyphSource {
    QImage picture;                             // the glyph, once read
    std::shared_ptr<const GlyphLoader> loader;  // where it is read from; kept after reading
    bool unread = false;
    // A glyph read by `load` when first asked for; none for a null loader.
    static GlyphSource ReadLater(GlyphLoader load);
    // Whether both stand for the same picture, judged without reading either.
    bool Same(const GlyphSource& other) const;
    const QImage& Get();
  };
  GlyphSource Glyph(GlyphSlot slot) const;
  void SetGlyph(GlyphSlot slot, const GlyphSource& source);

  int Margin() const;
  // -1 means no extra offset; values below -1 are ignored.
  void SetMargin(int value);
  int ModalResult() const;
  void SetModalResult(int value);
  // Not owned; cleared by itself when the menu is destroyed. While it pops up, the menu's
  // dynamic property "PopupComponent" names this button.
  QMenu* DropDownMenu() const;
  void SetDropDownMenu(QMenu* menu);
  bool MarkDropDown() const;
  void SetMarkDropDown(bool value);
  TDropDownMenuPos MenuPosition() const;
  void SetMenuPosition(TDropDownMenuPos value);
  int Tag() const;
  void SetTag(int value);

  // Hands ModalResult to an enclosing dialog, then fires OnClick. A running modal dialog closes
  // with that result unless the click handler set its result back to 0.
  void Click();

 signals:
  // One per published property, emitted only when its value really changes, also when the
  // button changes it itself: GlyphState follows hover, press and the enabled flag, Down flips
  // on a speed style's click, DropDownMenu clears when the menu is destroyed.
  void CaptionChanged(const QString& value);
  void TextPositionChanged(TTextPos value);
  void TransparentChanged(bool value);
  void GlyphTransparentChanged(bool value);
  void GlyphStateChanged(TGlyphState value);
  void ButtonStyleChanged(TButtonStyle value);
  void DownChanged(bool value);
  void BorderChanged(bool value);
  void ShadowChanged(bool value);
  void GlyphUpChanged(const QImage& value);
  void GlyphDownChanged(const QImage& value);
  void GlyphDisableChanged(const QImage& value);
  void GlyphOverChanged(const QImage& value);
  void MarginChanged(int value);
  void ModalResultChanged(int value);
  void DropDownMenuChanged(QMenu* value);
  void MarkDropDownChanged(bool value);
  void MenuPositionChanged(TDropDownMenuPos value);
  void TagChanged(int value);

  void OnClick();
  void OnDblClick();
  void OnMouseEnter();
  void OnMouseLeave();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
  void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Data;
  void MouseEnterReaction();
  void MouseLeaveReaction();
  void FinishPress(QPoint pos);
  void PopUpDropDownMenu();
  // Sets GlyphState and tells of it, without a repaint; true when it changed.
  bool ChangeGlyphState(TGlyphState value);
  GlyphSource& GlyphIn(GlyphSlot slot) const;
  bool IsFlat() const;

  std::unique_ptr<Data> d_;
};

}  // namespace orbelia
