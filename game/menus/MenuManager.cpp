#include "game/menus/MenuManager.h"

#include "engine/SceneObject.h"
#include "game/menus/Menu.h"

void MenuManager::Describe(engine::ClassBuilder<MenuManager>& c) {
  c.Field("CurrentMenu", &MenuManager::CurrentMenu);
  c.Field("EmptyMenu", &MenuManager::EmptyMenu);
}

void MenuManager::ResetStatics() {
  popupType = 1;
  defaultStarsNumber = 0;
  defaultHealthLvl = defaultArmorLvl = defaultMainGunLvl = defaultWingGunLvl = defaultSideGunLvl = 0;
  defaultMagnetLvl = defaultShieldLvl = defaultDoubleStarsLvl = 0;
  defaultBombLvl = defaultTeslaLvl = defaultLaserLvl = defaultBladesLvl = 0;
  defaultTeslaWeaponNumber = defaultLaserWeaponNumber = defaultBladesWeaponNumber = defaultBombWeaponNumber = 0;
}

void MenuManager::ShowMenu(Menu* menu) {
  if (Menu* current = CurrentMenu.get()) current->SetIsOpen(false);
  CurrentMenu = menu;
  if (!menu) return;
  menu->Object()->SetActive(true);
  menu->SetIsOpen(true);
}
