#pragma once
// The two saved records of the plane's state, "Sarma" (the twelve upgrade levels) and "Uzengije"
// (stars, best score, the four special-weapon counts), and the one place that knows their form:
// '#'-joined decimal 32-bit integers, each stored as value + the offset of its position so the text
// does not show the plain numbers. Every reader and writer of either record goes through here.
//
// A record that is present but unreadable (a field that is not a decimal 32-bit integer, the wrong
// number of fields, a field that overflows when its offset is removed, a level outside 0 to 10, a
// negative count) reads as missing. Its text is first copied to "<key>.unreadable" (".2", ".3"...
// when that is taken by different text) and a warning naming the key is logged, so writing
// defaults over it destroys nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class PlaneRecords {
 public:
  static constexpr const char* kSarmaKey = "Sarma";
  static constexpr const char* kUzengijeKey = "Uzengije";

  struct Sarma {  // in record order
    int healthLvl = 0;
    int armorLvl = 0;
    int mainGunLvl = 0;
    int wingGunLvl = 0;
    int sideGunLvl = 0;
    int magnetLvl = 0;
    int shieldLvl = 0;
    int doubleStarsLvl = 0;
    int laserLvl = 0;
    int teslaLvl = 0;
    int bladesLvl = 0;
    int bombLvl = 0;
    bool operator==(const Sarma&) const = default;
  };
  struct Uzengije {  // in record order
    int stars = 0;
    int highScore = 0;
    int laserWeaponNumber = 0;
    int teslaWeaponNumber = 0;
    int bladesWeaponNumber = 0;
    int bombWeaponNumber = 0;
    bool operator==(const Uzengije&) const = default;
  };

  static constexpr int kSarmaFields = 12;
  static constexpr int kUzengijeFields = 6;
  // The eighteen offsets, by position. Changing one makes every existing save unreadable.
  static constexpr std::array<int, kSarmaFields> kSarmaOffsets = {4817, 2953, 7162, 1389, 6074, 3521,
                                                                  8846, 2207, 5930, 1674, 7418, 3095};
  static constexpr std::array<int, kUzengijeFields> kUzengijeOffsets = {73519, 41887, 6283, 9471, 3756, 5102};

  // The stored record, or nothing when the key is absent or the record unreadable (kept aside, warned).
  static std::optional<Sarma> ReadSarma();
  static std::optional<Uzengije> ReadUzengije();

  // Store one record and flush the settings store.
  static void WriteSarma(const Sarma& r);
  static void WriteUzengije(const Uzengije& r);
  // Store both and flush once.
  static void WriteBoth(const Sarma& s, const Uzengije& u);

  // The text form alone. A value too large (or small) to store with its offset is stored as the
  // nearest value that fits, with a warning; that takes about two billion stars.
  static std::string Encode(const Sarma& r);
  static std::string Encode(const Uzengije& r);
  // Nothing when unreadable; problem then says why, naming the field by position.
  static std::optional<Sarma> DecodeSarma(std::string_view text, std::string* problem = nullptr);
  static std::optional<Uzengije> DecodeUzengije(std::string_view text, std::string* problem = nullptr);
};
