#include "main_controls.h"

#include <QFont>
#include <QLabel>

#include "app_setup.h"
#include "builtin_look.h"
#include "controls/VtPngButton.h"

namespace orbelia {

namespace {

const QString kComic = QStringLiteral("Comic Sans MS");
const QString kHideHint = QStringLiteral("Schowaj się bo idzie szef !");

struct ButtonEntry {
  const char* name;
  QRect place;
  const char* caption;
  QString hint;
  int captionPixels;
  TVtPngButton::TButtonStyle style;
  bool hand;  // a clickable button shows the hand
};

TVtPngButton* MakeButton(QWidget& window, const ButtonEntry& entry) {
  auto* b = new TVtPngButton(&window);
  const QString name = QString::fromLatin1(entry.name);
  b->setObjectName(name);
  b->setGeometry(entry.place);
  b->SetBorder(false);
  b->SetButtonStyle(entry.style);
  if (entry.caption && *entry.caption) {
    b->SetCaption(QString::fromUtf8(entry.caption));
    b->SetTextPosition(TVtPngButton::tpOnGlyph);
    b->setFont(LookFont(kComic, entry.captionPixels));
    QPalette pal = b->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(look::kCaptionColor));
    b->setPalette(pal);
  }
  if (!entry.hint.isEmpty()) b->setToolTip(entry.hint);
  b->setCursor(entry.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  const QImage up(look::glyphPath(name, look::Glyph::Up));
  if (!up.isNull()) {
    b->SetGlyphUp(up);
    b->SetGlyphDown(QImage(look::glyphPath(name, look::Glyph::Down)));
    b->SetGlyphOver(QImage(look::glyphPath(name, look::Glyph::Over)));
    b->SetGlyphDisable(QImage(look::glyphPath(name, look::Glyph::Disable)));
  }
  return b;
}

QLabel* MakeLabel(QWidget& window, const char* name, QRect place, const QString& text,
                  const QFont& font) {
  auto* l = new QLabel(text, &window);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setFont(font);
  l->setAttribute(Qt::WA_TranslucentBackground);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(pal);
  return l;
}

QRect SlotRect(const look::Slot& s) {
  return QRect(s.x, s.y, s.width, s.height);
}

}  // namespace

QFont LookFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

MainControls CreateMainControls(QWidget& window) {
  using B = TVtPngButton;
  const int level = look::kLevelButtonSize;
  MainControls c{};
  c.KNew1 = MakeButton(window, {"KNew1", {32, 159, 50, 50}, "", {}, 0, B::btNormal, false});
  c.KNew2 = MakeButton(window, {"KNew2", {87, 159, 50, 50}, "", {}, 0, B::btNormal, false});
  c.KNew3 = MakeButton(window, {"KNew3", {141, 159, 50, 50}, "", {}, 0, B::btNormal, false});

  c.Punkty = MakeLabel(window, "Punkty", {48, 294, 128, 30}, QStringLiteral("0"),
                       LookFont(kComic, PointsToPixels(23)));
  c.Punkty->setAlignment(Qt::AlignCenter);
  // The title is part of the background picture; the label only carries the name.
  c.LGameName = MakeLabel(window, "LGameName", {380, 20, 200, 60}, QString::fromLatin1(kGameName),
                          LookFont(kComic, 40));
  c.LGameName->hide();

  c.BtnRestart = MakeButton(window, {"BtnRestart",
                                     {880, 520, 140, 90},
                                     "",
                                     QStringLiteral("Gram od nowa !"),
                                     0,
                                     B::btNormal,
                                     true});
  c.BtnLevel1 = MakeButton(window, {"BtnLevel1",
                                    {128, 696, level, level},
                                    "",
                                    QStringLiteral("Poziom Normalny (7 kolorów kulek, Bonusy)"),
                                    0,
                                    B::btSpeed,
                                    true});
  c.BtnLevel2 =
      MakeButton(window, {"BtnLevel2",
                          {91, 696, level, level},
                          "",
                          QStringLiteral("Poziom Treningowy (5 kolorów kulek, gra 10 minut)"),
                          0,
                          B::btSpeed,
                          true});
  c.BtnLevel3 =
      MakeButton(window, {"BtnLevel3",
                          {58, 696, level, level},
                          "",
                          QStringLiteral("Poziom dla Dzieci (3 kolory Kulek, brak bonusów)"),
                          0,
                          B::btSpeed,
                          true});
  c.BtnClose = MakeButton(
      window,
      {"BtnClose", {969, 16, 33, 35}, "", QStringLiteral("Wyłącz gre :-("), 0, B::btNormal, true});
  c.BtnFullscreen = MakeButton(window, {"BtnFullscreen",
                                        {923, 16, 36, 35},
                                        "",
                                        QStringLiteral("Obraz na całym ekranie"),
                                        0,
                                        B::btNormal,
                                        true});
  c.BtnHide =
      MakeButton(window, {"BtnHide", {881, 16, 34, 35}, "", kHideHint, 0, B::btNormal, true});
  c.BtnHide2 = MakeButton(
      window, {"BtnHide2", {742, 609, 268, 111}, "Schowaj", kHideHint, 24, B::btNormal, true});
  c.BtnSetting = MakeButton(window, {"BtnSetting",
                                     {212, 671, 182, 49},
                                     "Ustawienia",
                                     QStringLiteral("Zmień ustawienia gry"),
                                     16,
                                     B::btNormal,
                                     true});
  c.BtnUserChange = MakeButton(window, {"BtnUserChange",
                                        {740, 480, 140, 100},
                                        "Zmień Gracza",
                                        QStringLiteral("Teraz Ty zagraj"),
                                        16,
                                        B::btNormal,
                                        true});

  c.BtnListOnline = MakeButton(
      window,
      {"BtnListOnline", SlotRect(look::kBtnListOnline), "Online", {}, 13, B::btSpeed, true});
  c.BtnListALL = MakeButton(
      window, {"BtnListALL", SlotRect(look::kBtnListALL), "ALL", {}, 13, B::btSpeed, true});
  c.BtnListOne = MakeButton(
      window, {"BtnListOne", SlotRect(look::kBtnListOne), "One", {}, 13, B::btSpeed, true});
  c.BtnListOnline->SetTag(1);
  c.BtnListALL->SetTag(2);
  c.BtnListOne->SetTag(3);
  c.BtnListOne->SetDown(true);

  c.LOnline = MakeLabel(window, "LOnline", {16, 640, 190, 18},
                        QStringLiteral("Liczba osób Online: 1"), LookFont(kComic, 13));
  c.LOnline->hide();
  // The score list is painted into this picture by the score tables.
  c.ImageScore = MakeLabel(window, "ImageScore", {13, 413, 190, 230}, {}, LookFont(kComic, 13));
  c.ImageScore->setToolTip(QStringLiteral("Kliknij aby zobaczyć miedzynarodową listę wyników"));
  return c;
}

}  // namespace orbelia
