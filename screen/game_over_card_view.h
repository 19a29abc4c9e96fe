// The card over the board when a game has ended on its own: the final score, the level, the row
// the result took in the player's table or that it did not enter, the best score and, for a first
// row, that it can go to the world list. The session holds what it says; a click on the card
// takes it away through the session and never reaches the board beneath.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "engine/game_view.h"

namespace orbelia {

class GameSession;

// The card's lines in Polish or English: the title first, the way to close it last.
QStringList GameOverLines(const GameOverCard& card, bool english);

class GameOverCardView : public QWidget {
  Q_OBJECT
 public:
  // Hidden until the session's card shows; the session must outlive the view.
  GameOverCardView(QWidget& window, GameSession& session);

  // Shows the session's card over `board` in the look's font `family`, or hides it.
  void Show(QRect board, bool english, const QString& family);
  const QStringList& Lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  GameSession& session_;
  QStringList lines_;
  bool topResult_ = false;
  QString family_;
};

}  // namespace orbelia
