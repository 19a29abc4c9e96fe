// skins-cli: shows what the game reads from a skin.all, as one line of JSON.
//   skins-cli parse PATH
//   skins-cli --help
// Exit status: 0 read, 1 the file cannot be read, 2 wrong usage.
#include <iostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "skins/skin_file.h"

namespace {

nlohmann::ordered_json ToJson(const orbelia::skin::SkinFile& skin) {
  nlohmann::ordered_json sections = nlohmann::ordered_json::array();
  for (const orbelia::skin::SkinSection& section : skin.sections) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [key, value] : section.entries) entries.push_back({key, value});
    sections.push_back(
        {{"header", section.header}, {"name", section.name}, {"entries", std::move(entries)}});
  }
  return {{"header", skin.header}, {"sections", std::move(sections)}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << "Usage: skins-cli parse PATH\n"
                 "Shows what the game reads from the skin file PATH as one line of JSON.\n";
    return 0;
  }
  if (argc != 3 || std::string_view(argv[1]) != "parse") {
    std::cerr << "usage: skins-cli parse PATH\n";
    return 2;
  }
  try {
    const orbelia::skin::SkinFile skin = orbelia::skin::ReadSkinFile(argv[2]);
    // The reader hands on valid UTF-8 only; replacing keeps even a slip from ending the program.
    std::cout << ToJson(skin).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
  } catch (const orbelia::skin::SkinReadError& e) {
    std::cerr << "skins-cli: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
