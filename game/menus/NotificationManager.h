#pragma once
// Local reminders: when the app goes to the background or quits, the daily-reward and story
// reminders are scheduled, and the social-pages one unless both pages have been visited
// ("LikeRiziv" and "LikeMorvask"); coming back cancels all of them, so they only exist while the
// app is away. Ids, delays and texts are in content/data/FreeStars.json.
//
// One lives for the whole app: the first is kept across scene loads, later copies remove themselves.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class NotificationManager : public engine::Component {
 public:
  static inline engine::Ref<NotificationManager> instance;

  static void ResetStatics() { instance = nullptr; }

  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  void SendAll();
  void CancelAll();
};
