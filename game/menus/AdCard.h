#pragma once
// The local advertising service's full-screen card (content/templates/Ads/AdCard.json): it draws
// itself with its own camera above everything, and a tap on its close button ends the ad. The
// close button's own on-click action calls Close as well, for front ends that dispatch button taps.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

class AdCard : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> closeButton;  // picked through the camera on the card's object
  engine::Ref<engine::Text> placementText;        // shows which placement is playing

  static void Describe(engine::ClassBuilder<AdCard>& c);

  void Update() override;
  void Close();
};
