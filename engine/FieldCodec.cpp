/*
 * Describes JSON values for error messages and fills a run of floats from a JSON list, work that
 * does not depend on the field's type.
 */
#include "engine/FieldCodec.h"

#include <cmath>

namespace engine {

std::string DescribeJson(const nlohmann::json& v) {
  std::string text = v.dump();
  // Keeps messages short: 37 characters and three dots make 40.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "true or false (" + text + ")";
    case nlohmann::json::value_t::string: return "a string " + text;
    case nlohmann::json::value_t::array: return "a list " + text;
    case nlohmann::json::value_t::object: return "an object " + text;
    case nlohmann::json::value_t::discarded: return "nothing";
    default: return "a number " + text;
  }
}

void ReadFloats(float* out, int n, const nlohmann::json& j, LoadContext& c, int minCount) {
  // A shorter list that is still allowed leaves the remaining floats as they were.
  if (!j.is_array() || int(j.size()) < minCount || int(j.size()) > n)
    c.Expected("a list of " + std::to_string(minCount) + (minCount == n ? "" : " to " + std::to_string(n)) +
                   " numbers",
               DescribeJson(j));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      // Extended only on failure, so the error names the element: "/2" for the third.
      c.pointer += "/" + std::to_string(i);
      c.Expected("a number", DescribeJson(j[i]));
    }
    out[i] = j[i].get<float>();
    // Checked after the conversion, because 1e39 is a valid JSON number but becomes infinity as a
    // float.
    if (!std::isfinite(out[i])) {
      c.pointer += "/" + std::to_string(i);
      c.Expected("a number that fits a float", DescribeJson(j[i]));
    }
  }
}

}  // namespace engine
