// The plane's set-up by armor level, its wear pictures and the danger zone as health falls and rises.
#include "PlaneFixture.h"

#include <vector>

using namespace engine;

namespace {

struct SetUpCase {
  int armorLvl;
  const char* holder;
  bool armorBar;
  std::vector<int> drops;
};

class ArmorLevelSetUp : public PlaneTest, public ::testing::WithParamInterface<SetUpCase> {};

// The holder changes with the armor level: 0 and 3 give the first, 4 and 7 the second, 8 the
// third, so a shifted limit shows. Among these rows only level 0 lacks the armor bar and the 5 in
// the drop list.
TEST_P(ArmorLevelSetUp, PicksTheWearPicturesTheArmorBarAndTheDropList) {
  const SetUpCase& c = GetParam();
  PlaneRecords::Sarma levels = WithArmor(c.armorLvl);
  Zorvik& z = OpenRange(&levels);
  ASSERT_NE(z.damagedPlaneHolder.get(), nullptr);
  EXPECT_EQ(z.damagedPlaneHolder->name, c.holder);
  // Wear writes one flag per child, so nine children make its strings nine flags long.
  EXPECT_EQ(z.damagedPlaneHolder->ChildCount(), 9);
  EXPECT_EQ(World::Find("RizivArmor") != nullptr, c.armorBar);
  EXPECT_EQ(Zorvik::collectables, c.drops);
  EXPECT_EQ(z.maceDamage, 165);
}

INSTANTIATE_TEST_SUITE_P(Plane, ArmorLevelSetUp,
                         ::testing::Values(SetUpCase{0, "DamagedPlaneLV1", false, {1, 2, 3, 4}},
                                           SetUpCase{3, "DamagedPlaneLV1", true, {1, 2, 3, 4, 5}},
                                           SetUpCase{4, "DamagedPlaneLV2", true, {1, 2, 3, 4, 5}},
                                           SetUpCase{7, "DamagedPlaneLV2", true, {1, 2, 3, 4, 5}},
                                           SetUpCase{8, "DamagedPlaneLV3", true, {1, 2, 3, 4, 5}}),
                         [](const auto& info) { return "ArmorLevel" + std::to_string(info.param.armorLvl); });

TEST_F(PlaneTest, WearPicturesAndTheDangerZoneFollowHealthDownAndBackUp) {
  Zorvik& z = OpenRange();
  ASSERT_EQ(Zorvik::healthStart, 1000);
  struct Row {
    const char* what;
    int change;  // negative: a hit; positive: healing
    const char* wear;
    const char* dangerZone;
  };
  // Each change works on the health that the row before left, so the order matters: from 1000 to
  // 950, 50, 550, 900, 950, 100 and 0. The last row kills the plane and has to stay last.
  const Row rows[] = {
      {"95%", -50, "000000000", "Default"},
      {"5% in one hit: every picture and the blink", -900, "111111111", "DangerZoneBlink"},
      {"55%: pictures above step 4 stay on", +500, "111101111", "Default"},
      {"exactly 90% changes no picture", +350, "111101111", "Default"},
      {"above 90%: all off", +50, "000000000", "Default"},
      {"exactly 10% blinks, with eight pictures", -850, "111111110", "DangerZoneBlink"},
      {"0%: the blink stops", -100, "111111111", "Default"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // TakeDamage takes a positive amount, hence the changed sign. There is no armor at level 0, so
    // all of it reaches health.
    if (r.change < 0) z.TakeDamage(-r.change);
    else z.AddHealth(r.change);
    Step();
    EXPECT_EQ(Wear(z), r.wear);
    EXPECT_EQ(StateOf("DangerZone"), r.dangerZone);
    EXPECT_FLOAT_EQ(Fill("RizivHealthBar"), float(Zorvik::health) / 1000);
  }
}

}  // namespace
