#include "game/menus/Menu.h"

#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

void Menu::Describe(engine::ClassBuilder<Menu>& c) {
  c.Field("openAlpha", &Menu::openAlpha);
  c.Op("ResetObject", &Menu::ResetObject);
}

void Menu::SetIsOpen(bool open) {
  isOpen_ = open;
  if (auto* sprite = Object()->GetComponent<engine::SpriteRenderer>()) sprite->color.a = open ? openAlpha : 0;
  if (!open) Object()->SetActive(false);
}

void Menu::ResetObject() { Object()->SetActive(false); }
