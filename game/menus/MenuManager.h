#pragma once
// Switches between the screens (Menu) of a scene: showing one hides the one before. Also holds the
// saved plane state of a new player and, as popupType, what the menu scene's back key does.
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Handle.h"

class Menu;

class MenuManager : public engine::Component {
 public:
  engine::Ref<Menu> CurrentMenu;  // the screen shown; the scene sets the first one
  engine::Ref<Menu> EmptyMenu;    // an empty screen

  // The menu scene's back key: 1 main menu showing, 2 another screen, 3 the shop's explanation pop-up.
  static inline int popupType = 1;

  // A new player's saved plane state: stars, the twelve upgrade levels, the four weapon counts.
  static inline int defaultStarsNumber = 0;
  static inline int defaultHealthLvl = 0, defaultArmorLvl = 0, defaultMainGunLvl = 0, defaultWingGunLvl = 0,
                    defaultSideGunLvl = 0, defaultMagnetLvl = 0, defaultShieldLvl = 0, defaultDoubleStarsLvl = 0,
                    defaultBombLvl = 0, defaultTeslaLvl = 0, defaultLaserLvl = 0, defaultBladesLvl = 0;
  static inline int defaultTeslaWeaponNumber = 0, defaultLaserWeaponNumber = 0, defaultBladesWeaponNumber = 0,
                    defaultBombWeaponNumber = 0;

  static void Describe(engine::ClassBuilder<MenuManager>& c);
  static void ResetStatics();

  // Closes the current screen, then opens this one and makes it current.
  void ShowMenu(Menu* menu);
};
