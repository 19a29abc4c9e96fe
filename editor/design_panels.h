// The editor's design panels: the game's main, player and settings windows at full size, built
// from the same window tables as the game's windows, plus the board frame and its preview, the
// pictures the main window holds without a control (ImageQuad, ImageStart), and the message
// texts.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "skins/window_tables.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orbelia::editor {

class BoardBevel;

struct DesignControl {
  QWidget* widget;
  skin::ControlKind kind;
};

struct DesignPanel {
  QWidget* panel = nullptr;
  const skin::WindowTable* table = nullptr;
  QLabel* background = nullptr;
  // The controls an author can pick and move, in the panel's order (the background first).
  std::vector<DesignControl> controls;

  // The panel's control of exactly that name (the background and held pictures included).
  QWidget* Find(const QString& name) const;
};

struct DesignPanels {
  DesignPanel main, user, setting;
  BoardBevel* board = nullptr;
  QLabel* imageBoard = nullptr;  // the board preview over the frame
  QLabel* imageQuad = nullptr;   // the empty cell's picture
  QLabel* imageStart = nullptr;  // the balls' picture
  QWidget* messagesPanel = nullptr;
  QPlainTextEdit* memo = nullptr;  // lines 1..15: the message texts

  std::array<const DesignPanel*, 3> all() const { return {&main, &user, &setting}; }
  // The design panel that stands for that window table.
  const DesignPanel* PanelOf(const skin::WindowTable& table) const;
};

inline constexpr int kPanelWidth = 1024;
inline constexpr int kPanelHeight = 768;
inline constexpr int kMessageLines = 15;
// From one panel's top to the next one's: the panel and a gap of 8.
inline constexpr int kPanelStride = 776;

// Builds the three panels and the messages panel in `host`, stacked at 5,5, 5,781, 5,1557 and
// 5,2331, dressed in the built-in look.
DesignPanels BuildDesignPanels(QWidget& host);

}  // namespace orbelia::editor
