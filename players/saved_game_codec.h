// The text form of a saved game: every small number v is the character whose Windows-1250 code
// is (v + 64) mod 256, so 0 is "@", 1 is "A"; and the checksum Vantor over the score, the undo
// score and the codes of the three texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelia {

struct SavedGameTexts {
  std::string SaveP;  // 81 codes: the cell colours
  std::string SaveC;  // 94 codes: the undo snapshot
  std::string SaveB;  // 13 codes: the announced balls, then the bonus slots (blank: not held)
};

inline constexpr size_t kSavePLength = 81;
inline constexpr size_t kSaveCLength = 94;
inline constexpr size_t kSaveBLength = 13;
inline constexpr char kNotHeld = ' ';

char EncodeSmall(int v);
int DecodeSmall(char code);  // the code minus 64: a blank gives -32

// Vantor: score + undo score + every code, with 32-bit wrap-around.
int32_t Vantor(int32_t score, int32_t undoScore, const SavedGameTexts& texts);

// The texts as the store keeps them (UTF-8 of their Windows-1250 characters), and back. Reading
// gives nothing for a text that holds a character outside the code page.
std::string StoredText(std::string_view codes);
std::optional<std::string> CodesOfStoredText(std::string_view stored);

}  // namespace orbelia
