/*
 * Turns descriptions of buttons into pictures and collects them, each with a name and a role text,
 * in one list. A control's size, colours, icon and label go into a CandyButton or BonusPill;
 * addCandy and addPill wrap the matching draw call, and addSet runs it once per state and appends
 * the results. Entries are only ever appended, so the order of the calls in drawButtons is the
 * order of the list. The words for painted labels arrive from the caller.
 */
#include "assets/gen/buttons.h"

#include <array>

#include "assets/gen/button_art.h"
#include "assets/gen/palette.h"

namespace orbelia::lookgen {

namespace {

using orbelia::look::glyphName;

// This order sets the order of each control's four entries in the result. A state left out here
// would get no picture at all.
constexpr std::array<Glyph, 4> kStates{Glyph::Up, Glyph::Down, Glyph::Over, Glyph::Disable};

QString stateRole(Glyph g) {
  switch (g) {
    case Glyph::Up:
      return QStringLiteral("up");
    case Glyph::Down:
      return QStringLiteral("pressed");
    case Glyph::Over:
      return QStringLiteral("mouse over");
    case Glyph::Disable:
      return QStringLiteral("disabled");
  }
  return {};
}

// Calls `draw` once for each state and appends the result straight away. The empty third member is
// the sound data: main.cpp writes an entry as a WAV file when its picture is null, so `draw` has
// to return a real picture. Since `draw` is not stored, a lambda passed in may refer to the
// caller's locals and temporaries.
template <typename Draw>
void addSet(LookItems& items, const QString& control, const QString& role, Draw draw) {
  for (Glyph g : kStates)
    items.push_back(
        {glyphName(control, g), draw(g), {}, role + QStringLiteral(", ") + stateRole(g)});
}

void addCandy(LookItems& items, const QString& control, const QString& role, const CandyButton& b) {
  addSet(items, control, role, [&](Glyph g) { return drawCandy(b, g); });
}

void addPill(LookItems& items, const QString& control, const QString& role, const BonusPill& b) {
  addSet(items, control, role, [&](Glyph g) { return drawPill(b, g); });
}

// Window buttons in the top right corner: saturated, white icon, no caption.
CandyButton cornerButton(QSize size, QColor base, IconPainter icon) {
  // The values follow the field order of CandyButton, so a field inserted or moved there shifts
  // them. The ring colour stays invalid until a caller sets one.
  CandyButton b{size, base, 9, std::move(icon), {}, Qt::white, {}, {}, 16, {}};
  // Leaves a 4-pixel margin on each side: a 33 x 35 button gets a 25 x 27 icon box at (4, 4).
  b.iconBox = QRectF(0, 0, size.width(), size.height()).adjusted(4, 4, -4, -4);
  return b;
}

// Buttons that carry a caption drawn by the control: light body for dark caption text, an icon
// kept clear of the caption's line through the middle.
CandyButton captionButton(QSize size, QColor base, IconPainter icon = {}, QRectF iconBox = {}) {
  // The corner radius is capped at half the height, by integer division, so low buttons get fully
  // round ends: height 63 gives 16, height 25 gives 12. The icon ink is derived from the body
  // colour, at half its brightness, so it follows when `base` changes.
  return CandyButton{size,
                     base,
                     qreal(std::min(16, size.height() / 2)),
                     std::move(icon),
                     iconBox,
                     base.darker(200),
                     {},
                     {},
                     16,
                     {}};
}

// The -1 defaults set no limit for label or body, as in BonusPill itself. Icon and rainbow keep
// their defaults; callers that want them change the returned value.
BonusPill pill(QSize size, QColor base, const QString& text, qreal textRight = -1,
               qreal bodyRight = -1) {
  BonusPill b;
  b.size = size;
  b.base = base;
  b.text = text;
  b.textRight = textRight;
  b.bodyRight = bodyRight;
  return b;
}

// The player window: slots with white captions on deep bodies (the chosen one ringed in gold),
// small level buttons beside "Poziom:", and two big buttons that carry their label.
void addPlayerWindowButtons(LookItems& items, const LookWords& words) {
  auto slot = [](QColor base) {
    CandyButton b{{260, 50}, base, 18, {}, {}, Qt::white, {}, {}, 16, palette::kGoldLight};
    return b;
  };
  addCandy(items, "BtnUser", "player slots 1..4; caption (the name) drawn by the control",
           slot(QColor(0x5a, 0x48, 0xc8)));
  addCandy(items, "BtnUser5", "guest slot; caption drawn by the control",
           slot(QColor(0xc0, 0x5a, 0x9e)));

  const QColor levelBase(0x3a, 0xb4, 0xc8);
  // Starts from a corner button and overrides what does not suit 20 pixels: the 4-pixel margin
  // would leave a 12 x 12 icon, the box set here gives 16 x 16.
  auto level = [&](IconPainter icon) {
    CandyButton b = cornerButton({20, 20}, levelBase, std::move(icon));
    b.radius = 6;
    b.iconBox = QRectF(2, 2, 16, 16);
    b.selectedRing = palette::kGoldLight;
    return b;
  };
  addCandy(items, "BtnULevel1", "player window: level Normal", level(icons::sevenColours));
  addCandy(items, "BtnULevel2", "player window: level Training", level(icons::stopwatch));
  addCandy(items, "BtnULevel3", "player window: level Kids", level(icons::smile));

  // Icon above, label below: the icon box is centred (60 + 60 + 60 = 180) and ends at y 72, the
  // label box spans y 76 to 112. If the width changes, the icon's x has to be changed with it.
  auto big = [](QColor base, IconPainter icon, const QString& text) {
    return CandyButton{{180, 130},
                       base,
                       26,
                       std::move(icon),
                       QRectF(60, 12, 60, 60),
                       Qt::white,
                       text,
                       QRectF(0, 76, 180, 36),
                       26,
                       {}};
  };
  addCandy(items, "BtnUPlay", "play button, icon and label in the picture",
           big(QColor(0x3c, 0xc0, 0x5a), icons::play, words.play));
  addCandy(items, "BtnUSetting", "settings button of the player window, label in the picture",
           big(QColor(0x2e, 0x9c, 0xb8), icons::gear, words.settingsButton));
}

// The settings window: two switches, big buttons that carry their label, and small caption
// buttons for the score tools.
void addSettingsWindowButtons(LookItems& items, const LookWords& words) {
  // Same arrangement as in the player window, but the icon's x comes from the width, so both sizes
  // used here stay centred: 118 gives 29, 178 gives 59. The vertical positions are fixed and
  // assume a height of 130.
  auto big = [](QSize size, QColor base, IconPainter icon, const QString& text) {
    const qreal w = size.width();
    return CandyButton{size,
                       base,
                       26,
                       std::move(icon),
                       QRectF(w / 2 - 30, 12, 60, 60),
                       Qt::white,
                       text,
                       QRectF(0, 76, w, 36),
                       24,
                       {}};
  };
  CandyButton sound = big({118, 130}, QColor(0xf0, 0x7c, 0x3a), icons::speaker, words.sound);
  sound.selectedRing = palette::kGoldLight;
  addCandy(items, "BtnSSound", "sound switch: down while sounds play", sound);
  addCandy(items, "BtnSSave", "closes the settings window, label in the picture",
           big({178, 130}, QColor(0x3c, 0xc0, 0x5a), icons::save, words.done));
  addCandy(
      items, "BtnSHide", "hides the game; caption drawn by the control",
      captionButton({250, 130}, QColor(0xbc, 0xae, 0xff), icons::hideAway, QRectF(18, 40, 50, 50)));
  CandyButton grafik = captionButton({274, 63}, QColor(0xff, 0xd8, 0x80));
  grafik.selectedRing = QColor(0xb0, 0x6a, 0x00);
  addCandy(items, "BtnSGrafikError", "graphics-problem switch; caption drawn by the control",
           grafik);
  addCandy(items, "BtnSInfo", "shows the about window; caption drawn by the control",
           captionButton({264, 32}, QColor(0x9c, 0xc8, 0xff), icons::info, QRectF(6, 4, 24, 24)));
  // The caption fills the whole button: no icon under it.
  addCandy(items, "BtnSendScore", "sends the best results; caption drawn by the control",
           captionButton({230, 48}, QColor(0x8e, 0xe4, 0xc6)));
  addCandy(items, "BtnSClearScore", "clears scores; caption drawn by the control",
           captionButton({181, 25}, QColor(0xff, 0xb8, 0x8c)));
}

}  // namespace

// Entries for the settings window come first, then the main window's buttons and bonuses, then the
// player window's. Only the painted labels depend on `words`; names, sizes and roles are the same
// for each language.
LookItems drawButtons(const LookWords& words) {
  LookItems items;
  addSettingsWindowButtons(items, words);
  addCandy(items, "BtnClose", "close button (main and about windows)",
           cornerButton({33, 35}, QColor(0xe8, 0x3a, 0x3a), icons::close));
  addCandy(items, "BtnFullscreen", "full-screen toggle",
           cornerButton({36, 35}, QColor(0x2e, 0x8c, 0xe6), icons::fullscreen));
  addCandy(items, "BtnHide", "hide button",
           cornerButton({34, 35}, QColor(0xf0, 0x9a, 0x1a), icons::minimise));

  CandyButton restart{{140, 90},
                      QColor(0xff, 0xc2, 0x30),
                      22,
                      icons::restart,
                      QRectF(45, 8, 50, 50),
                      Qt::white,
                      words.newGame,
                      QRectF(0, 56, 140, 26),
                      20,
                      {}};
  addCandy(items, "BtnRestart", "new-game button, icon and label in the picture", restart);

  // At 30 pixels high the radius comes out as 15, half of both sides, which makes this button a
  // circle.
  addCandy(items, "BtnHelp", "help button; caption \"?\" drawn by the control",
           captionButton({30, 30}, QColor(0x9c, 0xc8, 0xff)));
  addCandy(items, "BtnSetting", "settings button; caption drawn by the control",
           captionButton({182, 49}, QColor(0x8e, 0xe4, 0xc6), icons::gear, QRectF(10, 11, 27, 27)));
  addCandy(
      items, "BtnUserChange", "player-change button; caption drawn by the control",
      captionButton({140, 100}, QColor(0xff, 0xb8, 0x8c), icons::players, QRectF(52, 8, 36, 32)));
  addCandy(
      items, "BtnHide2", "large hide button; caption drawn by the control",
      captionButton({268, 111}, QColor(0xbc, 0xae, 0xff), icons::hideAway, QRectF(18, 30, 50, 50)));

  const QColor levelBase(0x3a, 0xb4, 0xc8);
  auto level = [&](IconPainter icon) {
    CandyButton b = cornerButton({30, 30}, levelBase, std::move(icon));
    b.radius = 8;
    b.iconBox = QRectF(3, 3, 24, 24);
    b.selectedRing = palette::kGoldLight;
    return b;
  };
  addCandy(items, "BtnLevel1", "level Normal (seven colours)", level(icons::sevenColours));
  addCandy(items, "BtnLevel2", "level Training (ten-minute clock)", level(icons::stopwatch));
  addCandy(items, "BtnLevel3", "level Kids (smile)", level(icons::smile));

  const QColor listBase(0xff, 0xd8, 0x80);
  CandyButton listButton = captionButton({62, 24}, listBase);
  listButton.selectedRing = QColor(0xb0, 0x6a, 0x00);
  // addCandy only reads the description, so one object can serve three controls; each still gets
  // its own four pictures.
  for (const char* name : {"BtnListOnline", "BtnListALL", "BtnListOne"})
    addCandy(items, name, "score-list mode button; caption drawn by the control", listButton);

  addSet(items, "Bonus1", "bar under the random bonus's question marks; lit while held",
         [](Glyph g) {
           return drawHeldBar({44, 4}, g);
         });
  addSet(items, "BonusBomba", "bomb icon left of the counter; pressed = armed", [](Glyph g) {
    return drawIconButton({19, 19}, icons::bomb, g);
  });
  addSet(items, "Bonus8", "joker icon left of the caption \"Czarna\"", [](Glyph g) {
    return drawIconButton({17, 17}, icons::joker, g);
  });

  addPill(items, "Bonus2", "bonus \"Inne Kolory\"",
          pill({152, 16}, QColor(0xc8, 0x3c, 0xa0), words.otherColours));
  addPill(items, "Bonus3", "bonus \"Dwa Ruchy\"",
          pill({152, 15}, QColor(0x2f, 0x7a, 0xe6), words.twoMoves));
  addPill(items, "Bonus9", "bonus \"Cofnij Ruch\"",
          pill({152, 16}, QColor(0x18, 0xa0, 0x96), words.undoMove));
  // The colour picture to remove sits over the right end (x 130 on).
  addPill(items, "Bonus7", "bonus \"Usuń\"; its colour picture covers the right end",
          pill({152, 20}, QColor(0xe6, 0x56, 0x24), words.remove, 128));
  addPill(items, "Bonus5", "bonus \"Skasuj\"; the count label sits right of it",
          pill({86, 16}, QColor(0xd8, 0x2c, 0x4c), words.erase));
  // The countdown labels cover the right ends of the timed bonuses (x 126 on).
  addPill(items, "Bonus4", "bonus points x3; the pill ends at x 122, the countdown follows",
          pill({152, 15}, QColor(0xe0, 0x98, 0x10), words.pointsTimes3, 122, 122));
  // The same limits as for the tripled points: label and body both end at x 122, which leaves 30
  // of the 152 pixels in the panel colour. The removal pill limits only its label, to x 128, and
  // sets no end for its body. Here the 40-pixel icon and the label have to share the 122 pixels.
  BonusPill four = pill({152, 15}, QColor(0x30, 0xa4, 0x44), words.fourSuffice, 122, 122);
  four.icon = icons::fourBalls;
  four.iconWidth = 40;
  addPill(items, "Bonus6",
          "bonus four balls suffice; the pill ends at x 122, the countdown follows", four);
  BonusPill super = pill({152, 16}, QColor(0xff, 0xa0, 0x20), words.superBonus);
  super.rainbow = true;
  addPill(items, "SuperBonus", "super bonus", super);
  addPlayerWindowButtons(items, words);
  return items;
}

}  // namespace orbelia::lookgen
