#pragma once
// std::from_chars for integers and floating point alike. The libc++ 14 of the browser build's
// toolchain parses only integers, so there floating point goes through strtod/strtof
// (FloatFromChars), with from_chars's own rules kept: no leading space or '+', no hexadecimal,
// the value left as it was on an error.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& out) {
  static_assert(std::is_floating_point_v<T>);
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
    return {first, std::errc::invalid_argument};
  if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    out = digits == first ? T(0) : -T(0);  // from_chars reads the "0" and stops at the x
    return {digits + 1, std::errc()};
  }
  const std::string text(first, last);  // strtod needs the end marked
  char* end = nullptr;
  const int savedErrno = errno;
  errno = 0;
  const T value = std::is_same_v<T, float> ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
  const bool outOfRange = errno == ERANGE;
  errno = savedErrno;
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  if (outOfRange) return {first + (end - text.c_str()), std::errc::result_out_of_range};
  out = value;
  return {first + (end - text.c_str()), std::errc()};
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& out) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) return FloatFromChars(first, last, out);
  else
#endif
    return std::from_chars(first, last, out);
}

}  // namespace engine
