/*
 * Runs the hangar shop: twelve upgrade rows, each with a level, a price ladder and its widgets,
 * all addressed by one row index. OnCreate loads the saved state first and then fills the widgets
 * from it. A purchase goes through BuyRow, which takes the stars, raises the level, redraws the
 * row, recolours the whole shop and saves. A row whose explanation has not been accepted is
 * diverted to the pop-up, and BuyFromInfoScreen marks it accepted before calling BuyRow again.
 * NextPrice is the single test of whether a row can still be bought, shared by buying, labels,
 * colours and the notification count.
 */
#include "game/menus/Shop.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ShopNotificationClass.h"
#include "game/player/PlaneRecords.h"

using namespace engine;

// The index into a table is the level the row has now, so element 0 buys level 1. Health at level
// 3 costs healthPrice[3], which is 1100, and becomes level 4.
const Shop::PriceTable Shop::healthPrice = {200, 350, 700, 1100, 1600, 2200, 3000, 3900, 5200, 7000};
const Shop::PriceTable Shop::armorPrice = {200, 300, 600, 1000, 1500, 2000, 2700, 3500, 5000, 6500};
const Shop::PriceTable Shop::mainGunPrice = {200, 400, 800, 1400, 2100, 2900, 4000, 5100, 6300, 8000};
const Shop::PriceTable Shop::wingGunPrice = {200, 400, 700, 1300, 2000, 2800, 3800, 4900, 6100, 7700};
const Shop::PriceTable Shop::sideGunPrice = {200, 350, 600, 900, 1200, 1600, 2000, 2500, 3200, 4000};
const Shop::PriceTable Shop::magnetPrice = {150, 300, 450, 700, 1000, 1300, 1600, 1900, 2200, 2500};
// Shield and double stars copy the magnet's ladder, so a change to magnetPrice reprices all three
// rows.
const Shop::PriceTable Shop::shieldPrice = magnetPrice;
const Shop::PriceTable Shop::doubleStarsPrice = magnetPrice;
const Shop::PriceTable Shop::bombPrice = {600, 800, 1000, 1300, 1700, 2200, 2700, 3400, 4500, 6000};
const Shop::PriceTable Shop::teslaPrice = {500, 750, 900, 1200, 1500, 2000, 2500, 3100, 3800, 5000};
// The laser follows the tesla's ladder in the same way.
const Shop::PriceTable Shop::laserPrice = teslaPrice;
const Shop::PriceTable Shop::bladesPrice = {400, 600, 800, 1100, 1400, 1800, 2300, 2800, 3300, 4000};

namespace {
// Settings key of the explanation flags, stored as one string with a "#" after each flag.
constexpr const char* kFlagsKey = "UpgradesStatesInfo";
constexpr const char* kNoStarsHolder = "HeaderShop/AnimationHolder";
constexpr const char* kPopUpClip = "ExplanationPopUpArrival";

// What ties a row index to its saved field, its texts and its scene objects. The name is also part
// of object paths such as "UpgradeArmorHolder" and "ReferenceImageExplanationArmor", so renaming
// it here breaks those lookups.
struct RowInfo {
  const char* name;
  int PlaneRecords::Sarma::*saved;  // the same upgrade's field in the levels record
  const char* title;
  const char* description;
};

// By row index. Row 0 has no explanation.
constexpr std::array<RowInfo, Shop::kRows> kRowInfo = {{
    {"Health", &PlaneRecords::Sarma::healthLvl, "", ""},
    {"Armor", &PlaneRecords::Sarma::armorLvl, "Armor",
     "Plane body protection.\n\nUpgrade to increase endurance (resistance against attack)."},
    {"MainGun", &PlaneRecords::Sarma::mainGunLvl, "Main Gun", "Main weapon.\n\nUpgrade to increase damage and fire rate."},
    {"WingGun", &PlaneRecords::Sarma::wingGunLvl, "Wing Gun",
     "Two additional front guns.\n\nUpgrade to increase damage and fire rate."},
    {"SideGun", &PlaneRecords::Sarma::sideGunLvl, "Side Gun",
     "Two additional side guns.\n\nUpgrade to increase damage and fire rate."},
    {"Magnet", &PlaneRecords::Sarma::magnetLvl, "Magnet",
     "<color=#0000ff>Automatic activation when collected</color>\n\nAttracts stars when collected, but has a short "
     "duration.\n\nUpgrade to extend duration."},
    {"Shield", &PlaneRecords::Sarma::shieldLvl, "Shield",
     "<color=#0000ff>Automatic activation when collected</color>\n\nProtects plane from damage, but has a short "
     "duration.\n\nUpgrade to extend duration."},
    {"DoubleStars", &PlaneRecords::Sarma::doubleStarsLvl, "Double Stars",
     "<color=#0000ff>Automatic activation when collected</color>\n\nDoubles the number of collected stars, but has a "
     "short duration.\n\nUpgrade to extend duration."},
    {"Bomb", &PlaneRecords::Sarma::bombLvl, "Bomb",
     "<color=#0000ff>Manual activation</color>\n\nUnlock Bomb super weapon with large destructive power.\n\nUpgrade "
     "to increase damage."},
    {"Tesla", &PlaneRecords::Sarma::teslaLvl, "Tesla",
     "<color=#0000ff>Manual activation</color>\n\nUnlock Tesla super weapon which electrifies everything in its "
     "range.\n\nUpgrade to increase damage."},
    {"Laser", &PlaneRecords::Sarma::laserLvl, "Laser",
     "<color=#0000ff>Manual activation</color>\n\nUnlock Laser super weapon which cuts through all "
     "enemies.\n\nUpgrade to increase damage."},
    {"Blades", &PlaneRecords::Sarma::bladesLvl, "Blades",
     "<color=#0000ff>Manual activation</color>\n\nUnlock Blades super weapon which circles around plane and "
     "provides additional damage.\n\nUpgrade to increase damage."},
}};

// Settings keys of the plain level copies. They are paired with rows by position alone, so the
// order must stay that of kRowInfo.
constexpr std::array<const char*, 12> kPlainCopyKeys = {"HealthLvl", "ArmorLvl", "MainGunLvl", "WingGunLvl",
                                                        "SideGunLvl", "MagnetLvl", "ShieldLvl", "DoubleStarsLvl",
                                                        "BombLvl", "TeslaLvl", "LaserLvl", "BladesLvl"};

bool InRange(int row) { return row >= 0 && row < Shop::kRows; }

SoundManager* Sound() { return SoundManager::Instance(); }

// Labels are looked up by name and may be missing; a null one is skipped so that the rest of the
// shop still works.
void SetLabel(Text* t, const std::string& s) {
  if (t) t->text = s;
}

void Tint(SceneObject* o, Color c) {
  if (Image* i = o ? o->GetComponent<Image>() : nullptr) i->color = c;
}
}  // namespace

void Shop::Describe(ClassBuilder<Shop>& c) {
  c.Field("Blue", &Shop::Blue);
  c.Field("Green", &Shop::Green);
  c.Field("Grey", &Shop::Grey);
  c.Op("UpgradeHealth", &Shop::UpgradeHealth);
  c.Op("UpgradeArmor", &Shop::UpgradeArmor);
  c.Op("UpgradeMainGun", &Shop::UpgradeMainGun);
  c.Op("UpgradeWingGun", &Shop::UpgradeWingGun);
  c.Op("UpgradeSideGun", &Shop::UpgradeSideGun);
  c.Op("UpgradeMagnet", &Shop::UpgradeMagnet);
  c.Op("UpgradeShield", &Shop::UpgradeShield);
  c.Op("UpgradeDoubleStars", &Shop::UpgradeDoubleStars);
  c.Op("UpgradeBomb", &Shop::UpgradeBomb);
  c.Op("UpgradeTesla", &Shop::UpgradeTesla);
  c.Op("UpgradeLaser", &Shop::UpgradeLaser);
  c.Op("UpgradeBlades", &Shop::UpgradeBlades);
  c.Op("SetClickedUpgrade", &Shop::SetClickedUpgrade);
  c.Op("ShowExplanationPopUp", &Shop::ShowExplanationPopUp);
  c.Op("HideExplanationPopUp", &Shop::HideExplanationPopUp);
  c.Op("BuyFromInfoScreen", &Shop::BuyFromInfoScreen);
  c.Op("SetColorStateShop", &Shop::SetColorStateShop);
  c.Op("SavePlaneState", &Shop::SavePlaneState);
  c.Op("DeactivateUpgradeButton", &Shop::DeactivateUpgradeButton);
  // The lambda captures nothing, so it can report static members only and does not depend on a
  // Shop being alive.
  Inspector::AddStatics("Shop", [] {
    return nlohmann::json{{"stars", stars},
                          {"Bomb", currentStateBomb},
                          {"Tesla", currentStateTesla},
                          {"Laser", currentStateLaser},
                          {"Blades", currentStateBlades},
                          {"prices", [] {
                             nlohmann::json prices = nlohmann::json::object();
                             // Keyed by row name, so the tables can be told apart without knowing
                             // the row order.
                             for (int row = 0; row < kRows; ++row) prices[RowName(row)] = Prices(row);
                             return prices;
                           }()}};
  });
}

// Clears only the static values; LoadState sets them again when the next Shop is created.
void Shop::ResetStatics() {
  stars = highScore = 0;
  laserNumber = teslaNumber = bladesNumber = bombNumber = 0;
  currentStateBomb = currentStateTesla = currentStateLaser = currentStateBlades = 0;
}

// Returns an empty string for a row out of range, so the result can go straight into a path or a
// log line.
const char* Shop::RowName(int row) { return InRange(row) ? kRowInfo[row].name : ""; }

// Returns a reference, so callers both read and raise the level through it. The order of the cases
// must match kRowInfo. Row 11 and any index out of range both land in the default, which is why
// NextPrice and BuyRow check InRange before calling.
int& Shop::Level(int row) {
  switch (row) {
    case 0: return currentStateHealth;
    case 1: return currentStateArmor;
    case 2: return currentStateMainGun;
    case 3: return currentStateWingGun;
    case 4: return currentStateSideGun;
    case 5: return currentStateMagnet;
    case 6: return currentStateShield;
    case 7: return currentStateDoubleStars;
    case 8: return currentStateBomb;
    case 9: return currentStateTesla;
    case 10: return currentStateLaser;
    default: return currentStateBlades;
  }
}

// Points at the tables in row order instead of copying them. A row out of range is clamped to the
// first or last table.
const Shop::PriceTable& Shop::Prices(int row) {
  static const std::array<const PriceTable*, kRows> tables = {
      &healthPrice, &armorPrice, &mainGunPrice, &wingGunPrice, &sideGunPrice, &magnetPrice,
      &shieldPrice, &doubleStarsPrice, &bombPrice, &teslaPrice, &laserPrice, &bladesPrice};
  return *tables[std::clamp(row, 0, kRows - 1)];
}

// Price of the row's next level, or nothing when the row is unknown or its level is outside 0 to
// kMaxLevel - 1. The level check also keeps the table index in bounds, so a full row must never
// skip it.
std::optional<int> Shop::NextPrice(int row) {
  if (!InRange(row)) return std::nullopt;
  int level = Level(row);
  if (level < 0 || level >= kMaxLevel) return std::nullopt;
  return Prices(row)[level];
}

// Five times the stars plus the product of the two levels: 1000 stars with shield 3 and magnet 4
// give 5000 + 12 = 5012. The sum is done in 64 bits because five times a large star count
// overflows an int, and is then clamped back to the int range.
int Shop::PlainHighScore(int starCount, int shieldLevel, int magnetLevel) {
  int64_t wide = int64_t(5) * starCount + int64_t(shieldLevel) * magnetLevel;
  return int(std::clamp<int64_t>(wide, INT_MIN, INT_MAX));
}

// The order matters: levels and stars are loaded before anything is drawn, the gun images are
// found before ApplyLookOnOpening changes them, and the price labels are found before ShowRowPrice
// writes to them.
void Shop::OnCreate() {
  // Written only when the key is absent, so a value already stored is kept.
  if (!Settings::HasKey("TutorialCompleted")) Settings::SetInt("TutorialCompleted", 1);
  // The forced mute is undone once, before the menu music is started below.
  if (SoundManager::forceTurnOff) {
    SoundManager::soundOn = 1;
    SoundManager::forceTurnOff = false;
  }
  if (SoundManager* s = Sound()) s->Play_MenuMusic();
  ExplanationPopUp = Below("ExplanationPopUp/AnimationHolder");

  LoadState();
  if (SceneObject* o = Below("MainGun")) MainGun = o->GetComponent<Image>();
  if (SceneObject* o = Below("SideGun")) SideGun = o->GetComponent<Image>();
  if (SceneObject* o = Below("WingGun")) WingGun = o->GetComponent<Image>();
  ApplyLookOnOpening();
  LoadExplanationFlags();

  auto label = [this](std::string_view path) -> Ref<Text> {
    SceneObject* o = Below(path);
    return o ? o->GetComponent<Text>() : nullptr;
  };
  UpgradeTitleText = label("UpgradeTitleText");
  UpgradeDescriptionText = label("UpgradeDescriptionText");
  UpgradeInfoPriceText = label("UpgradePriceText");
  if (SceneObject* o = Below("ExplanationImage")) ExplanationImage = o->GetComponent<Image>();
  starsNumberTextShop = label("StarsNumberShopText");
  for (int i = 0; i < kRows; ++i)
    if (SceneObject* o = RowPart(i, "HeaderAndScaleHolder/Price")) priceTexts[i] = o->GetComponent<Text>();
  SetLabel(starsNumberTextShop.get(), std::to_string(stars));

  SetColorStateShop();
  for (int i = 0; i < kRows; ++i) {
    ShowRowPrice(i);
    // Switches on one pip per level and never more than the row has. Pips above the level are left
    // as the scene has them.
    if (SceneObject* pips = RowPart(i, "HeaderAndScaleHolder/State"))
      for (int p = 0; p < Level(i) && p < pips->ChildCount(); ++p) pips->Child(p)->SetActive(true);
  }
  ShopNotificationClass::numberNotification = ShopNotification();
}

// Takes the state from the two saved records, or from the defaults when either is unavailable. The
// records count as a pair: if one cannot be read, the values of the other are not used either, so
// levels and stars never come from different sources.
void Shop::LoadState() {
  std::optional<PlaneRecords::Sarma> sarma =
      Settings::HasKey(PlaneRecords::kSarmaKey) ? PlaneRecords::ReadSarma() : std::nullopt;
  // The second record is read only if the first was.
  std::optional<PlaneRecords::Uzengije> uzengije = sarma ? PlaneRecords::ReadUzengije() : std::nullopt;
  if (!sarma || !uzengije) {
    // A new player (or a record that could not be read, already kept aside): the defaults, saved now.
    stars = MenuManager::defaultStarsNumber;
    currentStateHealth = MenuManager::defaultHealthLvl;
    currentStateArmor = MenuManager::defaultArmorLvl;
    currentStateMainGun = MenuManager::defaultMainGunLvl;
    currentStateWingGun = MenuManager::defaultWingGunLvl;
    currentStateSideGun = MenuManager::defaultSideGunLvl;
    currentStateMagnet = MenuManager::defaultMagnetLvl;
    currentStateShield = MenuManager::defaultShieldLvl;
    currentStateDoubleStars = MenuManager::defaultDoubleStarsLvl;
    currentStateBomb = MenuManager::defaultBombLvl;
    currentStateTesla = MenuManager::defaultTeslaLvl;
    currentStateLaser = MenuManager::defaultLaserLvl;
    currentStateBlades = MenuManager::defaultBladesLvl;
    teslaNumber = MenuManager::defaultTeslaWeaponNumber;
    laserNumber = MenuManager::defaultLaserWeaponNumber;
    bladesNumber = MenuManager::defaultBladesWeaponNumber;
    bombNumber = MenuManager::defaultBombWeaponNumber;
    highScore = 0;
    SavePlaneState();
    return;
  }
  // Each row copies its own field through the member pointer in kRowInfo, the mirror of the loop
  // in SavePlaneState.
  for (int i = 0; i < kRows; ++i) Level(i) = (*sarma).*kRowInfo[i].saved;
  stars = uzengije->stars;
  highScore = uzengije->highScore;
  laserNumber = uzengije->laserWeaponNumber;
  teslaNumber = uzengije->teslaWeaponNumber;
  bladesNumber = uzengije->bladesWeaponNumber;
  bombNumber = uzengije->bombWeaponNumber;
}

// Reads which explanations the player has accepted and hides the markers of those rows. The stored
// text is split at "#", and the final "#" adds no empty flag because nothing follows it.
void Shop::LoadExplanationFlags() {
  // Starting from "0" means that missing flags count as not yet explained: a stored "1#0#1" sets
  // the first three rows and leaves the other nine at "0".
  upgradesStatesInfo.fill("0");
  if (!Settings::HasKey(kFlagsKey)) {
    StoreExplanationFlags();
  } else {
    const std::string stored = Settings::GetString(kFlagsKey);
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t hash; (hash = stored.find('#', start)) != std::string::npos; start = hash + 1)
      parts.push_back(stored.substr(start, hash - start));
    // Picks up a last flag that has no "#" after it.
    if (start < stored.size()) parts.push_back(stored.substr(start));
    bool sound = parts.size() == size_t(kRows);
    for (int i = 0; i < kRows && i < int(parts.size()); ++i) {
      if (parts[i] == "0" || parts[i] == "1") upgradesStatesInfo[i] = parts[i];
      else sound = false;
    }
    if (!sound) {
      // Twelve flags of "0" or "1" and nothing else: anything else is read as far as it goes and
      // written back whole, so the next start reads it cleanly.
      Log::Warning(std::string("settings key \"") + kFlagsKey + "\" holds \"" + stored +
                   "\", not twelve flags of 0 or 1; unreadable flags are taken as 0 and the key is rewritten");
      StoreExplanationFlags();
    }
  }
  // Starts at 1 because row 0 has no explanation and so no flag that matters.
  for (int i = 1; i < kRows; ++i) {
    if (upgradesStatesInfo[i] != "1") continue;
    // The marker is reached by sibling position: child number i of the list is row i, and the
    // marker is the second child of that row's second child. Reordering these objects in the scene
    // would hide the wrong one.
    SceneObject* list = Below("ScollingHolder");
    SceneObject* row = list ? list->Child(i) : nullptr;
    SceneObject* second = row ? row->Child(1) : nullptr;
    if (SceneObject* marker = second ? second->Child(1) : nullptr) marker->SetActive(false);
  }
}

void Shop::StoreExplanationFlags() {
  std::string text;
  for (const std::string& f : upgradesStatesInfo) text += f + "#";
  Settings::SetString(kFlagsKey, text);
  (void)Settings::Flush();  // a failed write has warned; the flags are still in memory
}

// Buys one level of a row, or explains why it cannot. With 1500 stars and armor at level 3, the
// price is 1000: 500 stars remain, the level becomes 4, the label shows 1500, the fourth pip
// lights and the level 4 look is applied.
void Shop::BuyRow(int row) {
  if (!InRange(row)) return;
  // Until its explanation is accepted, a row's button opens the pop-up and spends nothing. Row 0
  // is exempt.
  if (row != 0 && upgradesStatesInfo[row] == "0") {
    SetClickedUpgrade(row);
    ShowExplanationPopUp();
    return;
  }
  std::optional<int> price = NextPrice(row);
  if (!price) {
    Log::Line(std::string("Shop: ") + RowName(row) + " is at level 10; nothing to buy");
    return;
  }
  // A price equal to the balance can be paid and leaves zero stars.
  if (*price > stars) {
    NoStars();
    return;
  }
  if (SoundManager* s = Sound()) s->Play_UpgradePlane();
  stars -= *price;
  SetLabel(starsNumberTextShop.get(), std::to_string(stars));
  // The raised level is the one used from here on, so the new pip has index level - 1.
  int level = ++Level(row);
  AnaliticForHangarUpgrades(level, RowName(row));
  ShowRowPrice(row);
  if (SceneObject* pips = RowPart(row, "HeaderAndScaleHolder/State"))
    if (SceneObject* pip = pips->Child(level - 1)) pip->SetActive(true);
  // All rows are recoloured, not just this one, because the smaller balance may have put others
  // out of reach.
  SetColorStateShop();
  // Saved only after both the stars and the level have changed, so the records never hold a
  // payment without its upgrade.
  SavePlaneState();
  ApplyLookOnBuying(row, level);
}

// Shows the next price, or "FULL" with the button disabled when there is none. Nothing here
// enables a button again.
void Shop::ShowRowPrice(int row) {
  Text* label = priceTexts[row].get();
  std::optional<int> price = NextPrice(row);
  SetLabel(label, price ? std::to_string(*price) : "FULL");
  if (!price)
    if (SceneObject* b = Below(std::string("Upgrade") + RowName(row) + "Button"))
      if (auto* button = b->GetComponent<Button>()) button->interactable = false;
}

void Shop::NoStars() {
  if (SceneObject* holder = Below(kNoStarsHolder))
    if (auto* a = holder->GetComponent<Animator>()) a->Play("HangarNoStars");
  if (SoundManager* s = Sound()) s->Play_NotEnoughStars();
}

// Selects the row that the pop-up describes and that BuyFromInfoScreen will buy. The number is
// stored even when it has no explanation; in that case the pop-up's contents stay as they were,
// and BuyFromInfoScreen refuses the number.
void Shop::SetClickedUpgrade(int number) {
  clickedUpgrade = number;
  if (number < 1 || number >= kRows) return;
  const RowInfo& info = kRowInfo[number];
  SetLabel(UpgradeTitleText.get(), info.title);
  SetLabel(UpgradeDescriptionText.get(), info.description);
  CopyPicture(ExplanationImage.get(), std::string("ReferenceImageExplanation") + info.name);
  std::optional<int> price = NextPrice(number);
  SetLabel(UpgradeInfoPriceText.get(), price ? std::to_string(*price) : "FULL");
}

// Arrival and departure share one clip: a speed of 1 plays it forwards, -1 backwards. If the
// pop-up or its animation is missing nothing plays, but the callers still change popupType.
void Shop::PlayPopUp(float speed) {
  SceneObject* popUp = ExplanationPopUp.get();
  Animation* a = popUp ? popUp->GetComponent<Animation>() : nullptr;
  if (!a) return;
  if (AnimationState* s = a->State(kPopUpClip)) {
    s->SetSpeed(speed);
    // Backwards from wherever the arrival got to; forwards from the start when it is not playing.
    if (speed > 0 && !a->IsPlaying(kPopUpClip)) s->SetNormalizedTime(0);
  }
  a->Play(kPopUpClip);
}

void Shop::ShowExplanationPopUp() {
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayPopUp(1);
  // popupType is 3 while the explanation is open and goes back to 2 when it closes, by either way
  // out.
  MenuManager::popupType = 3;
}

void Shop::HideExplanationPopUp() {
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayPopUp(-1);
  MenuManager::popupType = 2;
}

// Buys the selected row from its explanation. Price and balance are checked before the flag is
// touched, so a player short of stars keeps the pop-up open and the row still counts as
// unexplained.
void Shop::BuyFromInfoScreen() {
  // The price comes from the row, never read back from the pop-up's label (which may say "FULL").
  if (clickedUpgrade < 1 || clickedUpgrade >= kRows) {
    Log::Line("Shop: no upgrade " + std::to_string(clickedUpgrade) + " to buy from the explanation");
    return;
  }
  std::optional<int> price = NextPrice(clickedUpgrade);
  if (!price) {
    Log::Line(std::string("Shop: ") + RowName(clickedUpgrade) + " is at level 10; nothing to buy");
    return;
  }
  if (*price > stars) {
    NoStars();
    return;
  }
  // Must be set before BuyRow is called, because BuyRow would otherwise see "0" and open the
  // pop-up again instead of buying.
  upgradesStatesInfo[clickedUpgrade] = "1";
  StoreExplanationFlags();
  if (SceneObject* list = Below("ScollingHolder"))
    if (SceneObject* row = list->Child(clickedUpgrade))
      if (SceneObject* second = row->Child(1))
        if (SceneObject* marker = second->Child(1)) marker->SetActive(false);
  BuyRow(clickedUpgrade);
  if (SoundManager* s = Sound()) s->Play_ButtonClick();
  PlayPopUp(-1);
  MenuManager::popupType = 2;
}

// Colours each row by whether its next level can be paid for now. A full row has no price and is
// coloured like one that is too dear. It has to run after every change of stars or levels, and it
// refreshes the notification count as well.
void Shop::SetColorStateShop() {
  for (int i = 0; i < kRows; ++i) {
    std::optional<int> price = NextPrice(i);
    bool affordable = price && *price <= stars;
    Tint(RowPart(i, std::string("Upgrade") + RowName(i) + "Button"), affordable ? Green : Grey);
    Tint(RowPart(i, std::string("Upgrade") + RowName(i) + "Button/BuyPlus"), affordable ? Green : Grey);
    Tint(RowPart(i, "UpgradeNameHolder"), affordable ? Blue : Color{1, 1, 1, 1});
  }
  ShopNotificationClass::numberNotification = ShopNotification();
}

// Counts the rows whose next level is affordable on its own, not how many could be bought
// together: with 200 stars, two rows priced at 200 count as 2. The result is also kept in
// availablePurchases.
int Shop::ShopNotification() {
  int count = 0;
  for (int i = 0; i < kRows; ++i)
    if (std::optional<int> price = NextPrice(i); price && *price <= stars) ++count;
  availablePurchases = count;
  return count;
}

// Writes the whole state twice, as the two records and as plain settings keys. The plain keys are
// set first so that the flush in WriteBoth covers them.
void Shop::SavePlaneState() {
  PlaneRecords::Sarma s;
  for (int i = 0; i < kRows; ++i) s.*kRowInfo[i].saved = Level(i);
  // Filled by position, and the weapon counts share a type, so a changed field order would swap
  // them without a compile error.
  PlaneRecords::Uzengije u{stars, highScore, laserNumber, teslaNumber, bladesNumber, bombNumber};
  for (int i = 0; i < kRows; ++i) Settings::SetInt(kPlainCopyKeys[i], Level(i));
  Settings::SetInt("Stars", stars);
  // This key holds the value computed by PlainHighScore; highScore itself is saved in the record
  // above.
  Settings::SetInt("HighScore", PlainHighScore(stars, currentStateShield, currentStateMagnet));
  PlaneRecords::WriteBoth(s, u);  // flushes the store, plain copies included
}

// Records the first time any row reaches a given level, for example "UpgradeLevel4" set to 4;
// later rows reaching level 4 change nothing. There is no flush here: in BuyRow, SavePlaneState
// follows and does it.
void Shop::AnaliticForHangarUpgrades(int levelOfUpgrade, std::string /*nameOfUpgrade*/) {
  if (levelOfUpgrade < 1 || levelOfUpgrade > kMaxLevel) return;
  const std::string key = "UpgradeLevel" + std::to_string(levelOfUpgrade);
  if (Settings::HasKey(key)) return;
  Settings::SetInt(key, levelOfUpgrade);
}

// Sets the plane's look from the loaded levels, without particles. Armor changes at levels 4 and
// 8, and below 4 the scene's own look stays.
void Shop::ApplyLookOnOpening() {
  auto armorLook = [this](int child) {
    SetActive("ZorvikArmorLvl1", false);
    if (SceneObject* plane = Below("Zorvik"))
      if (SceneObject* c = plane->Child(child)) c->SetActive(true);
  };
  if (currentStateArmor >= 8) armorLook(2);
  else if (currentStateArmor >= 4) armorLook(1);

  // Picks the picture by level band: 1 to 3, 4 to 7, and 8 or more, so level 6 gives
  // "GunLvl2Reference". The null for lower levels must not be passed to CopyPicture, since a
  // string_view cannot be made from a null pointer.
  auto gunPicture = [](int level) -> const char* {
    if (level >= 8) return "GunLvl3Reference";
    if (level >= 4) return "GunLvl2Reference";
    if (level >= 1) return "GunLvl1Reference";
    return nullptr;
  };
  if (currentStateMainGun >= 4) CopyPicture(MainGun.get(), gunPicture(currentStateMainGun));
  for (auto [image, level] : {std::pair{WingGun.get(), currentStateWingGun}, std::pair{SideGun.get(), currentStateSideGun}}) {
    if (!image) continue;
    // Wing and side guns that are not bought yet are hidden; ApplyLookOnBuying shows them again at
    // level 1.
    if (level == 0) image->Object()->SetActive(false);
    else CopyPicture(image, gunPicture(level));
  }
}

// Changes the look at the moment of purchase. Levels rise one at a time, so testing for the exact
// level fires each change once; other levels leave the plane as it is.
void Shop::ApplyLookOnBuying(int row, int level) {
  const std::string name = RowName(row);
  // The particles play even if the gun's image is missing. show is for guns that were hidden until
  // their first level.
  auto showGun = [this](Image* image, const char* particles, const char* picture, bool show) {
    PlayParticles(particles);
    if (image && show) image->Object()->SetActive(true);
    CopyPicture(image, picture);
  };
  if (name == "Armor" && (level == 4 || level == 8)) {
    PlayParticles("ArmorParticles");
    SetActive(level == 4 ? "ZorvikArmorLvl1" : "ZorvikArmorLvl2", false);
    if (SceneObject* plane = Below("Zorvik"))
      if (SceneObject* c = plane->Child(level == 4 ? 1 : 2)) c->SetActive(true);
  } else if (name == "MainGun" && (level == 1 || level == 4 || level == 8)) {
    showGun(MainGun.get(), "MainGunParticles", level == 1 ? "GunLvl2Reference" : "GunLvl3Reference", false);
    if (level == 8 && MainGun) MainGun->Object()->SetLocalScale({1.3f, 1.3f, 1.3f});
  } else if (name == "WingGun" && (level == 1 || level == 4 || level == 8)) {
    showGun(WingGun.get(), "WingGunParticles",
            level == 1 ? "GunLvl1Reference" : level == 4 ? "GunLvl2Reference" : "GunLvl3Reference", level == 1);
  } else if (name == "SideGun" && level == 1) {
    showGun(SideGun.get(), "SideGunParticles", "GunLvl3Reference", true);
  }
}

// Finds an object by a path whose first part is searched for below this object and whose remainder
// is followed from there. "HeaderShop/AnimationHolder" looks up HeaderShop first and then its
// AnimationHolder. Returns null when the first part is not found, so callers check the result.
SceneObject* Shop::Below(std::string_view path) const {
  size_t slash = path.find('/');
  SceneObject* first = Object()->FindBelow(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->FindChild(path.substr(slash + 1));
}

// Builds the path from the row's name: row 9 with "UpgradeNameHolder" gives
// "UpgradeTeslaHolder/UpgradeNameHolder".
SceneObject* Shop::RowPart(int row, std::string_view part) const {
  return Below(std::string("Upgrade") + RowName(row) + "Holder/" + std::string(part));
}

// Takes the sprite from a reference object in the scene. If the target, the reference or its image
// is missing, the old picture stays.
void Shop::CopyPicture(Image* to, std::string_view referenceName) const {
  if (!to || referenceName.empty()) return;
  SceneObject* ref = Below(referenceName);
  if (Image* from = ref ? ref->GetComponent<Image>() : nullptr) to->sprite = from->sprite;
}

void Shop::SetActive(std::string_view path, bool on) const {
  if (SceneObject* o = Below(path)) o->SetActive(on);
}

void Shop::PlayParticles(std::string_view name) const {
  SceneObject* o = Below(name);
  if (auto* p = o ? o->GetComponent<ParticleSystem>() : nullptr) p->Play();
}
