#include "bonus_panel_view.h"

#include <QWidget>

namespace orbelia {

// Placeholder until the panel's widgets land: nothing is shown yet.
struct BonusPanelView::Impl {};

BonusPanelView::BonusPanelView(QWidget* window, Game& game, BonusPanel& panel)
    : QObject(window), impl_(std::make_unique<Impl>()) {
  (void)game;
  (void)panel;
}
BonusPanelView::~BonusPanelView() = default;
void BonusPanelView::SetBallImages(const QImage*) {}
void BonusPanelView::Sync() {}
QWidget* BonusPanelView::Control(const QString&) const { return nullptr; }

}  // namespace orbelia
