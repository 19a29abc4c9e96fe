/*
 * Builds one test save from a generation number, writes it to a store and reads it back.
 * MakeSampleSave derives the values and closes them with SampleChecksum; the writers and
 * ReadSampleSave then share one fixed player slot, so what is read is what was last written there.
 * LastUser is the one value that goes to the program key.
 */
#include "players/tests/saved_game_sample.h"

#include "players/store_layout.h"

namespace orbelia::testing {
namespace {

const int kSlot = 2;

// The step of 7 shares no factor with 9, so nine neighbouring cells all differ. Generation 1 gives
// remainders 1, 8, 6 and so "AHF...". The generation must not be negative, or characters below '@'
// appear.
std::string Cells(std::int32_t generation, std::size_t length) {
  std::string cells(length, '@');
  for (std::size_t i = 0; i < length; ++i) {
    cells[i] = static_cast<char>('@' + (generation + static_cast<std::int32_t>(i) * 7) % 9);
  }
  return cells;
}

}  // namespace

// Vantor itself is left out, so the sum can be recomputed on a save that already carries it.
// Unsigned arithmetic lets it wrap without undefined behaviour, and the final mask keeps the
// result non-negative.
std::int32_t SampleChecksum(const SampleSave& save) {
  std::uint32_t sum = 17;
  auto add = [&sum](std::uint32_t part) { sum = sum * 31 + part; };
  for (const std::string* text : {&save.SaveP, &save.SaveC, &save.SaveB, &save.N0}) {
    // The cast stops the bytes of Polish letters in N0 from being sign-extended where char is
    // signed.
    for (char c : *text) add(static_cast<unsigned char>(c));
  }
  for (std::int32_t number :
       {save.LastUser, save.UserBalls, save.UserSkin, save.PktC, save.Punkty, save.TB1, save.P0}) {
    add(static_cast<std::uint32_t>(number));
  }
  return static_cast<std::int32_t>(sum & 0x7fffffff);
}

SampleSave MakeSampleSave(std::int32_t generation) {
  SampleSave save;
  save.LastUser = kSlot;
  save.SaveP = Cells(generation, 81);
  save.SaveC = Cells(generation + 1, 94);
  save.SaveB = Cells(generation + 2, 13);
  save.N0 = " Gość żółw " + std::to_string(generation);
  save.UserBalls = generation % 5;
  save.UserSkin = generation % 3;
  save.PktC = generation * 3;
  save.Punkty = generation;
  save.TB1 = generation % 600;
  save.P0 = generation * 10;
  // Must come last, because the sum takes in the fields set above.
  save.Vantor = SampleChecksum(save);
  return save;
}

void WriteSampleSave(UserStore& store, const SampleSave& save) {
  StoreTransaction transaction(store);
  WriteSampleValues(store, save);
  transaction.Commit();
}

void WriteSampleValues(UserStore& store, const SampleSave& save) {
  store.OpenKey(kProgramKey, true)->WriteInteger("LastUser", save.LastUser);
  StoreKey key = *store.OpenKey(PlayerKey(kSlot), true);
  key.WriteString("SaveP", save.SaveP);
  key.WriteInteger("UserBalls", save.UserBalls);
  key.WriteInteger("UserSkin", save.UserSkin);
  key.WriteString("SaveC", save.SaveC);
  key.WriteInteger("PktC", save.PktC);
  key.WriteString("SaveB", save.SaveB);
  key.WriteInteger("Punkty", save.Punkty);
  key.WriteString("N0", save.N0);
  key.WriteInteger("P0", save.P0);
  key.WriteInteger("TB1", save.TB1);
  key.WriteInteger("Vantor", save.Vantor);
}

std::optional<SampleSave> ReadSampleSave(UserStore& store) {
  auto key = store.OpenKey(PlayerKey(kSlot), false);
  if (!key) return std::nullopt;
  // A missing number reads as 0 instead of failing, so an incomplete save can still be returned
  // and compared.
  auto number = [](StoreKey& k, const char* name) { return k.TryReadInteger(name).value_or(0); };
  SampleSave save;
  if (auto program = store.OpenKey(kProgramKey, false))
    save.LastUser = number(*program, "LastUser");
  save.SaveP = key->ReadString("SaveP");
  save.UserBalls = number(*key, "UserBalls");
  save.UserSkin = number(*key, "UserSkin");
  save.SaveC = key->ReadString("SaveC");
  save.PktC = number(*key, "PktC");
  save.SaveB = key->ReadString("SaveB");
  save.Punkty = number(*key, "Punkty");
  save.N0 = key->ReadString("N0");
  save.P0 = number(*key, "P0");
  save.TB1 = number(*key, "TB1");
  save.Vantor = number(*key, "Vantor");
  return save;
}

}  // namespace orbelia::testing
