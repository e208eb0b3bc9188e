/*
 * OnCreate derives the next point's name from its own, looks it up under the parent, and either
 * starts the inherited stream toward it or shuts the emitter down.
 */
#include "game/level/ParticleFollow.h"

#include <cctype>

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void ParticleFollow::Describe(ClassBuilder<ParticleFollow>& c) { DescribeStream(c); }

std::string ParticleFollow::NextPointName(std::string_view name) {
  size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  if (digits == name.size()) return {};
  // Whole numbers of any length: "Point19" is followed by "Point20", not "Point110".
  std::string number(name.substr(digits));
  int carry = 1;
  // Adds one from the last digit leftward, stopping once nothing carries. "Point99" becomes "00"
  // with a carry left over, and the leading 1 below makes "Point100"; "Point09" keeps its width as
  // "Point10".
  for (size_t i = number.size(); i-- > 0 && carry;) {
    const int d = number[i] - '0' + carry;
    number[i] = char('0' + d % 10);
    carry = d / 10;
  }
  if (carry) number.insert(number.begin(), '1');
  return std::string(name.substr(0, digits)) + number;
}

void ParticleFollow::OnCreate() {
  const std::string next = NextPointName(Object()->name);
  SceneObject* parent = Object()->Parent();
  SceneObject* finish = parent && !next.empty() ? parent->FindChild(next) : nullptr;
  if (!finish) {
    Log::Line(Object()->Path() + ": particle stream has no next point" + (next.empty() ? "" : " \"" + next + "\""));
    // With no finish, the inherited Trail returns early every frame; any value from the scene data
    // is dropped.
    FinishObject = nullptr;
    if (auto* ps = Object()->GetComponent<ParticleSystem>()) {
      // Stop ends emission, and Clear removes particles already in flight.
      ps->Stop();
      ps->Clear();
    }
    return;
  }
  FinishObject = finish;
  StartStream();
}
