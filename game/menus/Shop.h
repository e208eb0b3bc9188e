#pragma once
// The hangar: the menu scene's copy of the saved plane state (stars, best score, weapon counts, the
// twelve upgrade levels), its twelve upgrade rows with prices, pips and colours, the explanation
// pop-up shown on a row's first taps, and the hangar plane's look. Loads the records when the menu
// scene opens and writes them back after every level bought.
//
// Row order (Health ... DoubleStars, Bomb, Tesla, Laser, Blades) differs from the order of the
// levels record (... laser, tesla, blades, bomb): rows and record fields are matched by name.
#include <array>
#include <optional>
#include <string>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class Shop : public engine::Component {
 public:
  static constexpr int kRows = 12;
  static constexpr int kMaxLevel = 10;
  using PriceTable = std::array<int, kMaxLevel>;  // price[L]: from level L to L + 1

  // Shared with the other menu screens.
  static inline int stars = 0;
  static inline int highScore = 0;
  static inline int laserNumber = 0, teslaNumber = 0, bladesNumber = 0, bombNumber = 0;
  static inline int currentStateBomb = 0, currentStateTesla = 0, currentStateLaser = 0, currentStateBlades = 0;
  static const PriceTable healthPrice, armorPrice, mainGunPrice, wingGunPrice, sideGunPrice, magnetPrice,
      shieldPrice, doubleStarsPrice, bombPrice, teslaPrice, laserPrice, bladesPrice;

  engine::Ref<engine::Text> starsNumberTextShop;
  std::array<engine::Ref<engine::Text>, kRows> priceTexts;  // healthPriceText ... bladesPriceText
  std::array<std::string, kRows> upgradesStatesInfo;       // "1" once bought from the pop-up
  engine::Ref<engine::Text> UpgradeTitleText, UpgradeDescriptionText, UpgradeInfoPriceText;
  int availablePurchases = 0;
  int clickedUpgrade = 0;
  engine::Ref<engine::Image> ExplanationImage;
  engine::Ref<engine::SceneObject> ExplanationPopUp;
  engine::Ref<engine::Image> MainGun, SideGun, WingGun;
  int currentStateHealth = 0, currentStateArmor = 0, currentStateMainGun = 0, currentStateWingGun = 0,
      currentStateSideGun = 0, currentStateMagnet = 0, currentStateDoubleStars = 0, currentStateShield = 0;
  engine::Color Blue{0, 0.92549f, 1, 1};
  engine::Color Green{0.63529f, 0.99216f, 0.36863f, 1};
  engine::Color Grey{0.8f, 0.8f, 0.8f, 1};

  static void Describe(engine::ClassBuilder<Shop>& c);
  static void ResetStatics();

  void OnCreate() override;

  void UpgradeHealth() { BuyRow(0); }
  void UpgradeArmor() { BuyRow(1); }
  void UpgradeMainGun() { BuyRow(2); }
  void UpgradeWingGun() { BuyRow(3); }
  void UpgradeSideGun() { BuyRow(4); }
  void UpgradeMagnet() { BuyRow(5); }
  void UpgradeShield() { BuyRow(6); }
  void UpgradeDoubleStars() { BuyRow(7); }
  void UpgradeBomb() { BuyRow(8); }
  void UpgradeTesla() { BuyRow(9); }
  void UpgradeLaser() { BuyRow(10); }
  void UpgradeBlades() { BuyRow(11); }

  void SetClickedUpgrade(int number);
  void ShowExplanationPopUp();
  void HideExplanationPopUp();
  void BuyFromInfoScreen();
  void SetColorStateShop();
  int ShopNotification();
  void SavePlaneState();
  void AnaliticForHangarUpgrades(int levelOfUpgrade, std::string nameOfUpgrade);
  void DeactivateUpgradeButton() {}

  // Row i by index: its name X ("Health" ... "Blades"), its level and its price table.
  static const char* RowName(int row);
  int& Level(int row);
  static const PriceTable& Prices(int row);
  // The price of the row's next level; nothing at level 10 or for an index out of range.
  std::optional<int> NextPrice(int row);
  // The plain copy "HighScore": 5 x stars + shield level x magnet level, kept within an int.
  static int PlainHighScore(int stars, int shieldLevel, int magnetLevel);

 private:
  void LoadState();
  void LoadExplanationFlags();
  void StoreExplanationFlags();
  void BuyRow(int row);
  void ShowRowPrice(int row);
  void ApplyLookOnOpening();
  void ApplyLookOnBuying(int row, int level);
  void NoStars();
  void PlayPopUp(float speed);
  engine::SceneObject* Below(std::string_view path) const;  // first name found below this object, then the rest
  engine::SceneObject* RowPart(int row, std::string_view part) const;  // "Upgrade<X>Holder/<part>"
  void CopyPicture(engine::Image* to, std::string_view referenceName) const;
  void SetActive(std::string_view path, bool on) const;
  void PlayParticles(std::string_view name) const;
};
