// Names a skin can be saved under.
#include <gtest/gtest.h>

#include "editor/skin_name.h"

namespace orbelia::editor {
namespace {

TEST(SkinName, RefusesWhatWouldLeaveTheSkinsFolderOrHideTheSkin) {
  // "x..y" is refused but "a.b" below is accepted, so a lone inner dot must stay legal.
  for (const char* name : {"", "   ", "a/b", "/etc", "a\\b", "..", "../x", "x..y", ".hidden",
                           "tab\there", "line\nbreak"})
    EXPECT_TRUE(SkinNameProblem(name).has_value()) << name;
  // Only ordinary letters here, so length alone causes the refusal.
  EXPECT_TRUE(SkinNameProblem(std::string(201, 'a')).has_value());
}

TEST(SkinName, AcceptsOrdinaryNamesInAnyLanguage) {
  // Non-ASCII letters must not fail a control-character test, even where char is signed.
  for (const char* name : {"Morska", "Moja skórka", "Blue 2", "a.b", "Зимняя", "x-y_z"})
    EXPECT_FALSE(SkinNameProblem(name).has_value()) << name;
}

}  // namespace
}  // namespace orbelia::editor
