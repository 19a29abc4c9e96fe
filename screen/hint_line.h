// A short notice under the board, in the place of the built-in look's motto: while it has a text
// it covers the motto with a plate of its own and says the text; without one it hides and the
// motto shows again.
#pragma once

#include <QString>
#include <QWidget>

namespace orbelia {

// What the line says while a refused move shows, in Polish or English.
QString RefusedMoveLine(bool english);
// What the line says after a drag that the desktop made: the other windows stay behind.
QString CompanionsStayLine(bool english);

class HintLine : public QWidget {
  Q_OBJECT
 public:
  explicit HintLine(QWidget& window);

  // Says `text` in the look's font; empty: hides.
  void Show(const QString& text, const QString& family);
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QString family_;
};

}  // namespace orbelia
