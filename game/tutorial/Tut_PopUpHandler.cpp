/*
 * Fits the slow-time screen to the lesson by reading and moving TutorialEvents::expectingRelease.
 * While that stands at kChoiceOnScreen, ResumeGame is refused; AfterWeaponUsed moves it on to
 * kWeaponUsed, and from then on closing works as in the base class.
 */
#include "game/tutorial/Tut_PopUpHandler.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/player/Zorvik.h"
#include "game/tutorial/TutorialEvents.h"
#include "game/tutorial/Tut_Interface.h"

using namespace engine;

void Tut_PopUpHandler::Describe(ClassBuilder<Tut_PopUpHandler>& c) { c.Inherit<PopUpHandler>(); }

void Tut_PopUpHandler::ShowSlowTimeScreen() {
  if (Zorvik::health < 1) return;  // the tutorial has no game-over screen
  // The cast gives null for an Interface that is not the tutorial's, and the screen then opens
  // without the easing.
  if (auto* ui = dynamic_cast<Tut_Interface*>(Interface::Instance())) ui->StartSequence("SlowTime", ui->SlowTime());
  PopUpHandler::ShowSlowTimeScreen();
}

void Tut_PopUpHandler::ResumeGame() {
  if (TutorialEvents::expectingRelease == TutorialEvents::kChoiceOnScreen) return;  // only a weapon closes it
  PopUpHandler::ResumeGame();
}

void Tut_PopUpHandler::AfterWeaponUsed() {
  if (TutorialEvents::expectingRelease != TutorialEvents::kChoiceOnScreen) return;
  if (SceneObject* force = FindNamed("BossHealthArmorScoreHolderForce")) force->SetActive(false);
  else if (SceneObject* any = World::Find("BossHealthArmorScoreHolderForce")) any->SetActive(false);
  TutorialEvents::expectingRelease = TutorialEvents::kWeaponUsed;
}
