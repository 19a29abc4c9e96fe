// What the player sees of a bonus a strike has just earned: the button glows and its name floats
// up beside the points.
#include <algorithm>
#include <utility>

#include "bonuses/bonus_panel.h"
#include "engine/game.h"

namespace orbelia {

namespace {
constexpr int kTextSize = 12;  // points, as the floating texts' sizes
constexpr int kTextFrames = EarnedBonusState::kFrames;

// The built-in captions, for a skin that left a button without one; the two picture-only
// buttons by the texts the random draw shows for them.
constexpr std::pair<std::string_view, std::string_view> kPlainNames[] = {
    {"Bonus2", "Inne Kolory"}, {"Bonus3", "Dwa Ruchy"}, {"Bonus9", "Cofnij Ruch"},
    {"Bonus7", "Usuń"},        {"Bonus5", "Skasuj"},    {"Bonus4", "x3"},
    {"Bonus6", "OOOO"},        {"Bonus8", "Czarna"},    {"SuperBonus", "Super Bonus !!!"}};
}  // namespace

std::string BonusPanel::EarnedName(std::string_view button) const {
  const GameState& s = game_.state;
  // Bonus1's caption is the clock on the Training level; its question marks are the chance.
  if (button == "Bonus1") return std::string(static_cast<size_t>(s.ChanceLevel), '?');
  const std::pair<std::string_view, const ButtonState*> buttons[] = {
      {"Bonus2", &s.Bonus2}, {"Bonus3", &s.Bonus3}, {"Bonus9", &s.Bonus9},
      {"Bonus7", &s.Bonus7}, {"Bonus5", &s.Bonus5}, {"Bonus4", &s.Bonus4},
      {"Bonus6", &s.Bonus6}, {"Bonus8", &s.Bonus8}, {"SuperBonus", &s.SuperBonus}};
  for (const auto& [name, state] : buttons)
    if (name == button && !state->caption.empty()) return state->caption;
  for (const auto& [name, plain] : kPlainNames)
    if (name == button) return std::string(plain);
  return {};
}

void BonusPanel::ShowEarned(const std::vector<std::string_view>& buttons) {
  EarnedBonusState& e = game_.view.EarnedBonus;
  std::string lines;
  for (std::string_view button : buttons) {
    e.glow[std::string(button)] = EarnedBonusState::kFrames;
    const std::string name = EarnedName(button);
    if (name.empty()) continue;  // the bomb's rise shows on its button alone
    if (!lines.empty()) lines += '\n';
    lines += name;
  }
  if (lines.empty()) return;
  const int count = static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) + 1;
  // Beside the points, which line detection has just put at the strike: below them, or above
  // them near the board's foot. A line is about 1.6 times the text size in pixels high.
  const int board = game_.view.BoardSide();
  const int half = count * kTextSize * 8 / 10;
  const int gap = game_.view.CellSize * 3 / 4;
  const int below = game_.view.FloatingText.centerY + gap + half;
  e.text.text = lines;
  e.text.size = kTextSize;
  e.text.framesLeft = kTextFrames;
  e.text.centerX = game_.view.FloatingText.centerX;
  e.text.centerY = below + half <= board ? below : game_.view.FloatingText.centerY - gap - half;
}

}  // namespace orbelia
