#pragma once
// The badge on the main menu's shop button: how many upgrade rows can be bought right now. The shop
// and the screens that add stars write it; the main menu shows it.
class ShopNotificationClass {
 public:
  static inline int numberNotification = 0;
  static void ResetStatics() { numberNotification = 0; }
};
