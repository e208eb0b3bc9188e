#pragma once
// Starting a run from the menu scene: the checkpoint menu lists stage 1 (a new run, free) and every
// stage already reached (a continued run for 200 x (stage - 1) stars, in a stage scene drawn from the
// menu's own bag).
#include <optional>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GridLayout;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

class PlayButton : public engine::Component {
 public:
  int numberOfPlays = 0;    // runs started; stored as "NumOfPlays"
  int currentMaxStage = 1;  // the validated best stage
  engine::Ref<engine::GridLayout> gridLayout;
  engine::Ref<engine::RectTransform> scrollContent;
  engine::Ref<engine::ScrollRect> scrollRect;
  int checkpointStartPrice = 200;
  engine::Ref<engine::Text> moneyText;  // "StarsNumberCheckpointText"

  // Stage-scene indexes not yet drawn for a continued run; lives for the app. Kept apart from the
  // level generator's bag, which picks the scene after each boss.
  static inline std::optional<std::vector<int>> levels;
  static inline int minimalLevel = 2;

  static constexpr float kLeaveSeconds = 2;  // the doors close before the stage loads
  static constexpr float kCountStepSeconds = 0.07f;
  static constexpr int kLaidEntries = 25;    // stages 1 to 25 are laid out in the scene

  static void Describe(engine::ClassBuilder<PlayButton>& c);
  static void ResetStatics();
  void Start() override;

  void PlayButtonPressed();
  void CloseCheckpointMenu();
  void StartLoadingScreenAnimation();  // the new-run entry
  void ContinueFromStage(int startingStage);
  void DisableCheckpointButtons() { DisableAllEntries(); }
  static void DisableAllEntries();  // every entry under "Checkpoints" non-interactable
  void SetContentHeight();
  engine::Task LoadScene();
  engine::Task MoveTowardsTarget(float time, float from, float target);

  static int Price(int stage) { return 200 * (stage - 1); }
  // The run-wide values of a run started at stage (boss variants all 1).
  static void ResetRun(int stage);
  // Draws a scene from the menu's bag, filling it first as needed with `minimal` (the caller's own
  // lowest index) updated.
  static int DrawStageScene(int& minimal);

  // Shared with the created entries: spends the price at once, counts the label down and then
  // leaves for the stage. False when the stars do not reach (the counter shakes).
  static bool Continue(engine::Component& runner, int stage, int& minimal);
  static engine::Task MoneyCounter(int from, int target, int& minimal);
  static engine::Task StarFromStage(int& minimal);

 private:
  static engine::SceneObject* Entries();
  void Unlock(int entry);
  void CreateEntry(engine::SceneObject* holder, int stage, float y, int price);
};
