/*
 * Watches for a pointer press each frame and closes the ad when the camera on the card's own
 * object picks the close button under it.
 */
#include "game/menus/AdCard.h"

#include "engine/ComponentTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Picking.h"
#include "engine/input/Input.h"
#include "game/menus/LocalAdService.h"

void AdCard::Describe(engine::ClassBuilder<AdCard>& c) {
  c.Field("closeButton", &AdCard::closeButton);
  c.Field("placementText", &AdCard::placementText);
  c.Op("Close", &AdCard::Close);
}

void AdCard::Update() {
  if (!engine::Input::PointerDown() || !closeButton) return;
  const auto* camera = Object()->GetComponent<engine::Camera>();
  if (!camera) return;
  if (engine::Picking::ObjectAt(*camera, engine::Input::PointerPosition(), camera->farClip) == closeButton.get())
    Close();
}

void AdCard::Close() {
  // With a service other than LocalAdService the cast gives null and nothing happens.
  if (auto* local = dynamic_cast<LocalAdService*>(&AdService::Current())) local->Close();
}
