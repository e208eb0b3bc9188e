/*
 * Turns the two plane records into text and back, and moves that text through the settings store.
 * Writing pairs each struct member with the offset at the same index, joins the sums and flushes.
 * Reading takes the reverse path and gives a record only if every field passes; otherwise the raw
 * text is set aside and the caller gets nothing. The order arrays and the offset arrays must stay
 * aligned, because both directions walk them by index.
 */
#include "game/player/PlaneRecords.h"

#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Settings.h"

using engine::Log;
using engine::Settings;

namespace {

using Sarma = PlaneRecords::Sarma;
using Uzengije = PlaneRecords::Uzengije;

// Index here is the field's place in the saved text and picks its offset. Main gun level 3 sits at
// index 2 and is stored as 3 + 7162 = 7165. Reordering would load old saves into the wrong
// members.
constexpr std::array<int Sarma::*, PlaneRecords::kSarmaFields> kSarmaOrder = {
    &Sarma::healthLvl, &Sarma::armorLvl,       &Sarma::mainGunLvl, &Sarma::wingGunLvl,
    &Sarma::sideGunLvl, &Sarma::magnetLvl,     &Sarma::shieldLvl,  &Sarma::doubleStarsLvl,
    &Sarma::laserLvl,  &Sarma::teslaLvl,       &Sarma::bladesLvl,  &Sarma::bombLvl};
constexpr std::array<int Uzengije::*, PlaneRecords::kUzengijeFields> kUzengijeOrder = {
    &Uzengije::stars,           &Uzengije::highScore,          &Uzengije::laserWeaponNumber,
    &Uzengije::teslaWeaponNumber, &Uzengije::bladesWeaponNumber, &Uzengije::bombWeaponNumber};

constexpr int kMaxLevel = 10;

// A write that fails has warned, naming the file; play goes on with the records in memory.
void FlushStore() { (void)Settings::Flush(); }

template <class R, size_t N>
std::string EncodeFields(const char* key, const R& r, const std::array<int R::*, N>& order,
                         const std::array<int, N>& offsets) {
  std::string text;
  for (size_t i = 0; i < N; ++i) {
    // Summed in 64 bits so the range test sees the true value. With 2147483647 stars the sum
    // exceeds 32 bits, so 2147483647 is stored and reads back as 2147410128.
    long long stored = (long long)(r.*order[i]) + offsets[i];
    if (stored > INT32_MAX || stored < INT32_MIN) {
      long long fitted = stored > INT32_MAX ? INT32_MAX : INT32_MIN;
      Log::Warning("saved record \"" + std::string(key) + "\" field " + std::to_string(i + 1) + ": " +
                   std::to_string(r.*order[i]) + " does not fit with its offset; stored as " +
                   std::to_string(fitted - offsets[i]));
      stored = fitted;
    }
    if (i) text += '#';
    text += std::to_string(stored);
  }
  return text;
}

// lowest/highest: the plain values the game can hold in that record.
template <class R, size_t N>
std::optional<R> DecodeFields(std::string_view text, const std::array<int R::*, N>& order,
                              const std::array<int, N>& offsets, int lowest, int highest, std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<R> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  R r;
  size_t count = 0, start = 0;
  // Runs once even for empty text, which then fails as an empty first field. A trailing '#' also
  // counts as starting one more, empty field.
  while (true) {
    size_t end = text.find('#', start);
    std::string_view field = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++count;
    if (count > N) {
      // Counts the remaining separators so the message gives the full total: a fourteen-field text
      // stops at field 13 and adds one.
      size_t all = count;
      for (size_t p = end; p != std::string_view::npos; p = text.find('#', p + 1)) ++all;
      return fail(std::to_string(all) + " fields instead of " + std::to_string(N));
    }
    std::string where = "field " + std::to_string(count) + " \"" + std::string(field) + "\"";
    int stored = 0;
    auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), stored);
    // The end pointer must reach the field's end, or "12x" would pass as 12. A leading space or
    // plus sign is refused too.
    if (field.empty() || ec != std::errc() || ptr != field.data() + field.size())
      return fail(where + " is not a decimal 32-bit integer");
    // For the first level, "4820" gives 4820 - 4817 = 3. The 64-bit subtraction keeps a very low
    // stored number from overflowing before the test.
    long long value = (long long)stored - offsets[count - 1];
    if (value < INT32_MIN || value > INT32_MAX) return fail(where + " overflows when its offset is removed");
    if (value < lowest || value > highest)
      return fail(where + " holds " + std::to_string(value) + ", outside " + std::to_string(lowest) + " to " +
                  std::to_string(highest));
    r.*order[count - 1] = int(value);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (count < N) return fail(std::to_string(count) + " fields instead of " + std::to_string(N));
  return r;
}

// Copies unreadable text to a key of its own before anyone writes defaults over the record.
void KeepAside(const std::string& key, const std::string& text, const std::string& problem) {
  // Tries names until one is free or already holds this same text, so reading the same damaged
  // record repeatedly doesn't pile up copies.
  for (int n = 1;; ++n) {
    std::string aside = key + ".unreadable";
    if (n > 1) aside += '.' + std::to_string(n);
    bool fresh = !Settings::HasKey(aside);
    if (fresh || Settings::GetString(aside) == text) {
      if (fresh) {
        Settings::SetString(aside, text);
        FlushStore();
      }
      Log::Warning("saved record \"" + key + "\" is unreadable (" + problem + "); its text is kept under \"" +
                   aside + "\" and the record counts as missing");
      return;
    }
  }
}

template <class R, class Decode>
std::optional<R> ReadRecord(const char* key, Decode decode) {
  // An absent key is the normal first-run case: no warning and nothing kept aside.
  if (!Settings::HasKey(key)) return std::nullopt;
  // A record written as a number rather than text is just as unreadable.
  bool isText = Settings::HoldsString(key);
  // A number is converted to decimal text so that it can be kept aside like any other unreadable
  // record.
  std::string text = isText ? Settings::GetString(key) : std::to_string(Settings::GetInt(key));
  std::string problem;
  std::optional<R> r = isText ? decode(text, &problem) : std::nullopt;
  if (!isText) problem = "stored as a number, not as text";
  if (!r) KeepAside(key, text, problem);
  return r;
}

}  // namespace

std::string PlaneRecords::Encode(const Sarma& r) { return EncodeFields(kSarmaKey, r, kSarmaOrder, kSarmaOffsets); }
std::string PlaneRecords::Encode(const Uzengije& r) {
  return EncodeFields(kUzengijeKey, r, kUzengijeOrder, kUzengijeOffsets);
}

std::optional<Sarma> PlaneRecords::DecodeSarma(std::string_view text, std::string* problem) {
  return DecodeFields(text, kSarmaOrder, kSarmaOffsets, 0, kMaxLevel, problem);
}
// Counts have no upper limit beyond the integer range. A first field of "73619" means 100 stars,
// while "73000" would be -519 and is refused.
std::optional<Uzengije> PlaneRecords::DecodeUzengije(std::string_view text, std::string* problem) {
  return DecodeFields(text, kUzengijeOrder, kUzengijeOffsets, 0, INT32_MAX, problem);
}

std::optional<Sarma> PlaneRecords::ReadSarma() { return ReadRecord<Sarma>(kSarmaKey, &DecodeSarma); }
std::optional<Uzengije> PlaneRecords::ReadUzengije() { return ReadRecord<Uzengije>(kUzengijeKey, &DecodeUzengije); }

// Overwrites without looking at the old text. An unreadable record is kept aside only by reading
// it first.
void PlaneRecords::WriteSarma(const Sarma& r) {
  Settings::SetString(kSarmaKey, Encode(r));
  FlushStore();
}
void PlaneRecords::WriteUzengije(const Uzengije& r) {
  Settings::SetString(kUzengijeKey, Encode(r));
  FlushStore();
}
void PlaneRecords::WriteBoth(const Sarma& s, const Uzengije& u) {
  Settings::SetString(kSarmaKey, Encode(s));
  Settings::SetString(kUzengijeKey, Encode(u));
  FlushStore();
}
