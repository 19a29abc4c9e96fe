#pragma once

#include <QPointer>
#include <QWidget>

class QMenu;

namespace orbelia {

// An invisible, clickable area laid over part of a picture (a printed web address, say). It
// paints nothing; its cursor, enabled state and visibility are the widget's own.
class TVtProMouseRegion : public QWidget {
  Q_OBJECT
  Q_MOC_INCLUDE(<QtWidgets / QMenu>)
  Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)

 public:
  explicit TVtProMouseRegion(QWidget* parent = nullptr);

  // Not owned; popped up by a right click.
  QMenu* PopupMenu() const;
  void SetPopupMenu(QMenu* menu);

 signals:
  void OnClick();
  void OnDblClick();
  void OnMouseEnter();
  void OnMouseLeave();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
  void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPointer<QMenu> popupMenu_;
  bool clickPending_ = false;  // a left press began here; a release inside clicks
};

}  // namespace orbelia
