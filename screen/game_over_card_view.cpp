/*
 * Draws the end-of-game card over the board and lets a click dismiss it. Show turns the session's
 * card into text lines and keeps them with the font family; paintEvent works from these stored
 * values and does not read the session. A line's position carries its role: the first is the
 * title, the last the footer, and the one before the footer is the world-list hint when the result
 * is a top one.
 */
#include "screen/game_over_card_view.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "assets/builtin_look.h"
#include "session/game_session.h"

namespace orbelia {

namespace {

constexpr int kTitlePixels = 30;
constexpr int kLinePixels = 19;
constexpr int kFootPixels = 14;
constexpr int kPadding = 18;
constexpr int kLineGap = 6;

QFont CardFont(const QString& family, int pixels, bool bold) {
  QFont font(family.isEmpty() ? QStringLiteral("Comic Sans MS") : family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

QStringList GameOverLines(const GameOverCard& card, bool english) {
  const auto text = [english](const char* polish, const char* inEnglish) {
    return QString::fromUtf8(english ? inEnglish : polish);
  };
  static constexpr const char* kPolishLevels[] = {"Normalny", "Treningowy", "Dla dzieci"};
  static constexpr const char* kEnglishLevels[] = {"Normal", "Training", "Kids"};
  // Keeps the index inside both three-entry tables: a level of 7 would read entry 2.
  const int level = std::clamp(card.level, 0, 2);
  QStringList lines;
  lines << text("Koniec gry", "Game over");
  lines << text("Wynik: %1", "Score: %1").arg(card.score);
  lines << text("Poziom: %1", "Level: %1").arg(text(kPolishLevels[level], kEnglishLevels[level]));
  lines << (card.row > 0 ? text("%1. miejsce w Twojej tabeli wyników", "Row %1 of your score table")
                               .arg(card.row)
                         : text("Wynik nie wszedł do Twojej tabeli", "Not in your score table"));
  lines << text("Najlepszy wynik: %1", "Best score: %1").arg(card.best);
  // The hint has to stay directly before the closing line, because paintEvent finds it as the
  // second to last.
  if (card.topResult()) {
    lines << text("Możesz go wysłać na światową listę (Ustawienia)",
                  "You can send it to the world list (Settings)");
  }
  lines << text("Kliknij lub naciśnij klawisz", "Click or press a key");
  return lines;
}

GameOverCardView::GameOverCardView(QWidget& window, GameSession& session)
    : QWidget(&window), session_(session) {
  hide();
}

void GameOverCardView::Show(QRect board, bool english, const QString& family) {
  const GameOverCard& card = session_.view().GameOver;
  if (!card.visible) {
    if (!isHidden()) hide();
    return;
  }
  const QStringList lines = GameOverLines(card, english);
  // topResult_ needs no test of its own: when it changes, a line is added or removed, so the lines
  // differ too. An unchanged card asks for no repaint, however often Show is called.
  if (lines != lines_ || family != family_ || geometry() != board) {
    lines_ = lines;
    topResult_ = card.topResult();
    family_ = family;
    setGeometry(board);
    update();
  }
  // isHidden, unlike !isVisible, stays false while just the parent window is hidden, so the card
  // is shown and raised once and not on every call.
  if (isHidden()) {
    show();
    raise();
  }
}

void GameOverCardView::paintEvent(QPaintEvent*) {
  if (lines_.size() < 2) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The new board shows dimmed around the card.
  p.fillRect(rect(), QColor(0, 0, 0, 90));

  const QFont title = CardFont(family_, kTitlePixels, true);
  const QFont line = CardFont(family_, kLinePixels, true);
  const QFont foot = CardFont(family_, kFootPixels, false);
  const int last = int(lines_.size()) - 1;
  const auto fontOf = [&](int i) -> const QFont& {
    return i == 0 ? title : i == last ? foot : line;
  };

  int width = 0;
  int height = 2 * kPadding;
  for (int i = 0; i <= last; ++i) {
    const QFontMetrics m(fontOf(i));
    width = std::max(width, m.horizontalAdvance(lines_[i]));
    // Gaps lie between lines, with none after the last: seven lines give six gaps, 36 pixels,
    // besides the 36 of padding.
    height += m.height() + (i < last ? kLineGap : 0);
  }
  // However long a line is, the card leaves 8 pixels of the board free on either side.
  width = std::min(width + 2 * kPadding, this->width() - 16);
  QRect card(0, 0, width, height);
  card.moveCenter(rect().center());

  const QColor text = QColor::fromRgba(look::kPanelTextColor);
  p.setPen(QPen(text, 2));
  // Keeps the panel's red, green and blue but replaces its alpha with 0xf0, 240 of 255, so the
  // board barely shows through.
  p.setBrush(QColor::fromRgba((look::kBonusPanelColor & 0x00ffffffu) | 0xf0000000u));
  p.drawRoundedRect(QRectF(card).adjusted(1, 1, -1, -1), 16, 16);

  int y = card.top() + kPadding;
  for (int i = 0; i <= last; ++i) {
    p.setFont(fontOf(i));
    const int h = QFontMetrics(fontOf(i)).height();
    // The world-list hint stands out; the way to close the card is quieter.
    const bool hint = topResult_ && i == last - 1;
    p.setPen(hint ? QColor(255, 226, 110) : i == last ? QColor(200, 190, 230) : text);
    p.drawText(QRect(card.left() + 8, y, card.width() - 16, h), Qt::AlignCenter, lines_[i]);
    y += h + kLineGap;
  }
}

// An ignored press would be passed on to the parent window; accepting it also makes the matching
// release arrive here.
void GameOverCardView::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

// On release: the press came here, so the board sees neither half of the click.
void GameOverCardView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // The view does not hide itself here: it goes when Show next finds the card no longer visible.
  session_.DismissGameOver();
}

}  // namespace orbelia
