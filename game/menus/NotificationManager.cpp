/*
 * Schedules the configured reminders while the app is away and withdraws them when it returns.
 * Pause and quit reach SendAll, resuming reaches CancelAll, and both walk the same list, so the
 * ids sent are the ids cancelled.
 */
#include "game/menus/NotificationManager.h"

#include "engine/ComponentTypes.h"

#include "engine/PhoneServices.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/menus/FreeStarsConfig.h"

using namespace engine;

void NotificationManager::OnCreate() {
  if (NotificationManager* first = instance.get(); first && first != this) {
    World::Destroy(Object());
    return;
  }
  instance = this;
  World::KeepOnLoad(Object());
}

void NotificationManager::OnAppPause(bool paused) {
  // A later copy that is not the kept instance neither sends nor cancels.
  if (instance.get() != this) return;
  if (paused) SendAll();
  else CancelAll();
}

void NotificationManager::OnAppQuit() {
  if (instance.get() == this) SendAll();
}

void NotificationManager::SendAll() {
  const bool bothVisited = Settings::HasKey("LikeRiziv") && Settings::HasKey("LikeMorvask");
  PhoneServices& phone = PhoneServices::Current();
  for (const FreeStarsConfig::Reminder& r : FreeStarsConfig::Get().reminders)
    if (!(r.unlessBothPagesVisited && bothVisited)) phone.SendNotification(r.delaySeconds, r.text, r.id);
}

void NotificationManager::CancelAll() {
  PhoneServices& phone = PhoneServices::Current();
  // Runs over the whole list, so it also covers a reminder that SendAll skipped.
  for (const FreeStarsConfig::Reminder& r : FreeStarsConfig::Get().reminders) phone.CancelNotification(r.id);
}
