#include "game/core/BestStage.h"

#include "engine/Settings.h"

using engine::Settings;

bool BestStage::Exists() { return Settings::HasKey(kKey); }

int BestStage::Read() {
  if (!Settings::HasKey(kKey) || !Settings::HasKey(kShadowKeyA) || !Settings::HasKey(kShadowKeyB)) return 1;
  // Compared in 64 bits: a shadow edited to near the int limit must not wrap into agreement.
  const long long best = Settings::GetInt(kKey);  // 0 when stored as text
  if (best < 1) return 1;
  if (Settings::GetInt(kShadowKeyA) != best + kOffsetA) return 1;
  if (Settings::GetInt(kShadowKeyB) != best + kOffsetB) return 1;
  return int(best);
}

void BestStage::Write(int stage) {
  Settings::SetInt(kKey, stage);
  Settings::SetInt(kShadowKeyA, stage + kOffsetA);
  Settings::SetInt(kShadowKeyB, stage + kOffsetB);
  (void)Settings::Flush();  // a failed write is logged by the store; the values stay in memory
}
