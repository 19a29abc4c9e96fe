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
  // Bonus1's caption is the clock on the Training level; its question marks are the chance.
  if (button == "Bonus1") return std::string(static_cast<size_t>(game_.state.ChanceLevel), '?');
  if (const auto named = names_.find(button); named != names_.end() && !named->second.empty())
    return named->second;
  for (const auto& [name, plain] : kPlainNames)
    if (name == button) return std::string(plain);
  return {};
}

std::string BonusPanel::Caption(std::string_view button) const {
  if (button == "Bonus1") return game_.view.PanelCaptions.Bonus1;
  if (button == "BonusBomba") return std::to_string(game_.state.BonusBomba.Tag);
  const auto named = names_.find(button);
  return named == names_.end() ? std::string() : named->second;
}

bool BonusPanel::SetName(std::string_view button, std::string name) {
  const auto named = names_.find(button);
  if (named == names_.end()) return false;
  named->second = std::move(name);
  return true;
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
