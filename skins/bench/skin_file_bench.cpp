// Reading and writing a full skin.all, as the game does at every change of player or skin.
#include <benchmark/benchmark.h>

#include <string>

#include "skins/skin_file.h"

namespace orbelia::skin {
namespace {

// A skin of the size the editor writes: the board, about eighty controls of the three windows
// with the keys of their kind, and the fifteen messages.
SkinFile FullSkin() {
  // The header takes whole lines as they stand, and the sections start empty and are appended in
  // file order.
  SkinFile skin{{"Version=1", "Autor=Zespół Orbelii"}, {}};
  skin.sections.push_back(
      {"[Board]", "Board", {{"Left", "212"}, {"Top", "80"}, {"Width", "457"}, {"Height", "457"}}});
  // Appends the four bounds, so it has to run before the other keys are added if they are to come
  // first. The index moves each control: i = 3 gives Left 46 and Top 679, and the largest, 49,
  // gives 598 and 357.
  const auto place = [](SkinSection& s, int i) {
    s.entries.insert(s.entries.end(), {{"Left", std::to_string(10 + 12 * i)},
                                       {"Top", std::to_string(700 - 7 * i)},
                                       {"Width", "120"},
                                       {"Height", "40"}});
  };
  // Four bounds and sixteen more keys make 20 entries a button, 1000 in all, so the buttons make
  // up most of the measured work.
  for (int i = 0; i < 50; ++i) {  // PNG state buttons
    const std::string name = "Btn" + std::to_string(i);
    SkinSection s{"[" + name + "]", name, {}};
    place(s, i);
    // The Hint carries a line break inside its value and letters outside ASCII, so the benchmark
    // covers more than plain one-line text.
    s.entries.insert(s.entries.end(), {{"Caption", "Nowa gra"},
                                       {"Visible", "1"},
                                       {"Transparent", "1"},
                                       {"Border", "0"},
                                       {"GlyphTransparent", "1"},
                                       {"FontName", "Tahoma"},
                                       {"FontSize", "12"},
                                       {"FontColor", "-16777201"},
                                       {"FontOrientation", "0"},
                                       {"FontBold", "1"},
                                       {"Hint", "Zaczyna grę od nowa\r\ni zapisuje wynik"},
                                       {"TextPos", "5"},
                                       {"Flat", "1"},
                                       {"GlyphUp", name + "_GlyphUp.png"},
                                       {"GlyphDown", name + "_GlyphDown.png"},
                                       {"GlyphOver", name + "_GlyphOver.png"}});
    skin.sections.push_back(std::move(s));
  }
  for (int i = 0; i < 15; ++i) {  // pictures
    const std::string name = "Image" + std::to_string(i);
    SkinSection s{"[" + name + "]", name, {}};
    place(s, i);
    // An empty Hint stays as an entry of its own, so a key without a value is part of the measured
    // text.
    s.entries.insert(s.entries.end(), {{"Hint", ""}, {"Image", name + ".png"}});
    skin.sections.push_back(std::move(s));
  }
  for (int i = 0; i < 14; ++i) {  // labels, edit boxes and combo boxes
    const std::string name = "Label" + std::to_string(i);
    SkinSection s{"[" + name + "]", name, {}};
    place(s, i);
    s.entries.insert(s.entries.end(), {{"Visible", "1"},
                                       {"Hint", "Punkty"},
                                       {"Color", "16777215"},
                                       {"FontName", "Comic Neue"},
                                       {"FontColor", "255"},
                                       {"FontSize", "14"},
                                       {"FontOrientation", "0"},
                                       {"FontBold", "0"}});
    skin.sections.push_back(std::move(s));
  }
  SkinSection messages{"[Messages]", "Messages", {}};
  // The keys are the message numbers themselves, counted from 1 and not from 0.
  for (int n = 1; n <= 15; ++n) {
    messages.entries.emplace_back(std::to_string(n),
                                  "Naciśnij >OK< jeżeli chcesz, numer " + std::to_string(n));
  }
  skin.sections.push_back(std::move(messages));
  return skin;
}

void BM_ReadFullSkin(benchmark::State& state) {
  // Made once before the loop, so only decoding and parsing are timed, on exactly the bytes the
  // writer produces.
  const std::string bytes = WriteSkin(FullSkin());
  for (auto _ : state) benchmark::DoNotOptimize(ParseSkin(DecodeSkinText(bytes)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  // This second FullSkin is built after the loop and stays out of the timing; the counter shows 81
  // sections: 1 + 50 + 15 + 14 + 1.
  state.counters["sections"] = static_cast<double>(FullSkin().sections.size());
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadFullSkin);

void BM_WriteFullSkin(benchmark::State& state) {
  // Built outside the loop, so the timing holds the writing alone.
  const SkinFile skin = FullSkin();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSkin(skin));
}
BENCHMARK(BM_WriteFullSkin);

void BM_ParseInteger(benchmark::State& state) {
  // Decimal, negative and two hexadecimal spellings take turns, one for each iteration, so the
  // reported time is an average over the four forms.
  const char* texts[] = {"212", "-16777201", "$FF000005", "0x1a"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ParseSkinInteger(texts[i++ % 4]));
}
BENCHMARK(BM_ParseInteger);

}  // namespace
}  // namespace orbelia::skin

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
