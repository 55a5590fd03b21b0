// The profile kept in the registry: what one run writes, the next reads.
#include <gtest/gtest.h>

#include "testing/temp_folder.h"
#include "win/registry.h"
#include "ui/registry_profile.h"

namespace {

// The same path is set again before a second profile object reads, which stands for the next run.
// ROADWIDTH holds =30 under 200 and =8.0 under 201, so the section is part of the key, and an
// entry that was not written reads as an empty string.
TEST(RegistryProfileTest, EntriesOutliveTheRun) {
  TempFolder folder("profile");
  korvelSetRegistryPath(folder.file("registry"));
  KorvelRegistryProfile profile;
  EXPECT_EQ(profile.read(L"DialogData\\200", L"ROADWIDTH"), L"");
  profile.write(L"DialogData\\200", L"ROADWIDTH", L"=30");
  profile.write(L"DialogData\\200", L"ROADGRADE", L"=3");
  profile.write(L"DialogData\\201", L"ROADWIDTH", L"=8.0");
  korvelSetRegistryPath(folder.file("registry"));
  KorvelRegistryProfile again;
  EXPECT_EQ(again.read(L"DialogData\\200", L"ROADWIDTH"), L"=30");
  EXPECT_EQ(again.read(L"DialogData\\200", L"ROADGRADE"), L"=3");
  EXPECT_EQ(again.read(L"DialogData\\201", L"ROADWIDTH"), L"=8.0");
  EXPECT_EQ(again.read(L"DialogData\\201", L"ROADGRADE"), L"");
}

}  // namespace
