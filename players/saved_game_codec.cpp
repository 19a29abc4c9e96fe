#include "players/saved_game_codec.h"

#include "text/windows1250.h"

namespace orbelia {

char EncodeSmall(int v) {
  return static_cast<char>(static_cast<uint8_t>((v + 64) & 0xFF));
}

int DecodeSmall(char code) {
  return static_cast<uint8_t>(code) - 64;
}

int32_t Vantor(int32_t score, int32_t undoScore, const SavedGameTexts& texts) {
  uint32_t sum = static_cast<uint32_t>(score) + static_cast<uint32_t>(undoScore);
  for (const std::string* text : {&texts.SaveP, &texts.SaveC, &texts.SaveB}) {
    for (const char c : *text) sum += static_cast<uint8_t>(c);
  }
  return static_cast<int32_t>(sum);
}

std::string StoredText(std::string_view codes) {
  return Windows1250ToUtf8(codes);
}

std::optional<std::string> CodesOfStoredText(std::string_view stored) {
  // '\x01' never appears in a saved text's codes (it would be the number -63): it marks a
  // character the code page lacks.
  std::string codes = Utf8ToWindows1250(stored, '\x01');
  if (codes.find('\x01') != std::string::npos) return std::nullopt;
  return codes;
}

}  // namespace orbelia
