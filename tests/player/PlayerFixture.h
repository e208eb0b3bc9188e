/*
 * Prints saved plane records field by field when a comparison fails, and gives each test its own
 * launch. Before the body the components are registered, the launch state is reset and content is
 * pointed at the real directory; afterwards the world, the log capture and the settings store are
 * put back.
 */
#pragma once
// A fresh app launch for every player test: empty memory-only settings, statics reset, real content.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/GameComponents.h"
#include "game/player/PlaneRecords.h"

// Failures name the fields rather than dumping the records' bytes.
inline void PrintTo(const PlaneRecords::Sarma& s, std::ostream* os) {
  *os << "{health " << s.healthLvl << ", armor " << s.armorLvl << ", mainGun " << s.mainGunLvl << ", wingGun "
      << s.wingGunLvl << ", sideGun " << s.sideGunLvl << ", magnet " << s.magnetLvl << ", shield " << s.shieldLvl
      << ", doubleStars " << s.doubleStarsLvl << ", laser " << s.laserLvl << ", tesla " << s.teslaLvl << ", blades "
      << s.bladesLvl << ", bomb " << s.bombLvl << "}";
}
inline void PrintTo(const PlaneRecords::Uzengije& u, std::ostream* os) {
  *os << "{stars " << u.stars << ", highScore " << u.highScore << ", laser " << u.laserWeaponNumber << ", tesla "
      << u.teslaWeaponNumber << ", blades " << u.bladesWeaponNumber << ", bomb " << u.bombWeaponNumber << "}";
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    FreshLaunch();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
  }
  // Runs even when a failed ASSERT ends the body early, so a capture or a settings store opened on
  // disk does not carry over into the next test.
  void TearDown() override {
    engine::World::Reset();
    engine::Log::StopCapture();
    engine::Settings::UseMemoryOnly();
  }
};
