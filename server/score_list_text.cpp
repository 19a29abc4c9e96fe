/*
 * Writes the plain-text score list with CRLF line ends; ranks come from position alone, so the
 * entries must arrive sorted, and equal scores still get different ranks.
 */
#include "server/score_list_text.h"

#include "server/text_fields.h"

namespace orbelia::scores {

std::string ScoreListLines(const std::vector<ScoreEntry>& best) {
  std::string text;
  int rank = 0;
  for (const ScoreEntry& e : best) {
    text += std::to_string(++rank) + ',' + std::to_string(e.score) + ',' + ListField(e.name) + ',' +
            ListField(e.year) + ',' + ListField(e.countryCode) + ',' + ListField(e.date) + "\r\n";
  }
  return text;
}

std::string ScoreListText(const std::vector<ScoreEntry>& best, int online) {
  return ScoreListLines(best) + std::to_string(online) + "\r\n";
}

}  // namespace orbelia::scores
