/*
 * Looks up the scroll bar once at creation and shifts its value by kStep per press; with no bar
 * found, a press does nothing.
 */
#include "game/menus/ScrollShop.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;

void ScrollShop::Describe(ClassBuilder<ScrollShop>& c) {
  c.Field("SC", &ScrollShop::SC);
  c.Op("ScrollUp", &ScrollShop::ScrollUp);
  c.Op("ScrollDown", &ScrollShop::ScrollDown);
}

void ScrollShop::OnCreate() {
  // A bar already set through the SC field is kept; the lookup is only the fallback.
  if (SC) return;
  if (SceneObject* o = World::Find("Scrollbar")) SC = o->GetComponent<Scrollbar>();
}

void ScrollShop::ScrollUp() {
  if (Scrollbar* s = SC.get()) s->SetValue(s->value + kStep);
}

void ScrollShop::ScrollDown() {
  if (Scrollbar* s = SC.get()) s->SetValue(s->value - kStep);
}
