#pragma once
// The saved best stage, "MaxStage", and its two shadow copies. Each shadow holds the best stage plus
// its own fixed offset under a key of its own; a stored best counts only while both shadows match
// it, so editing "MaxStage" alone gives nothing. Every reader and writer goes through here: the stage
// clear, the checkpoint menu, the enemies' strength and the power-up drop rule.
class BestStage {
 public:
  static constexpr const char* kKey = "MaxStage";
  static constexpr const char* kShadowKeyA = "StageSeal";
  static constexpr const char* kShadowKeyB = "StageMark";
  // Changing either makes every saved best stage read as 1.
  static constexpr int kOffsetA = 3917;
  static constexpr int kOffsetB = 12653;

  // "MaxStage" is stored, whether or not its shadows agree (the drop rule asks only this).
  static bool Exists();
  // The stored best stage when it and both shadows agree; 1 otherwise (missing, or tampered with).
  static int Read();
  // Stores "MaxStage" and then both shadows, and flushes the store.
  static void Write(int stage);
};
