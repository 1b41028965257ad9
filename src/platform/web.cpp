/*
 * Judges a link by its text alone, looking nothing up.
 */
#include "platform/web.h"

#include <algorithm>
#include <cctype>

bool HasScheme(std::string_view link, std::string_view scheme) {
  // Taking unsigned char keeps bytes above 127 within what tolower and iscntrl accept.
  const auto sameLetter = [](unsigned char given, char wanted) { return std::tolower(given) == wanted; };
  const auto isUnprintable = [](unsigned char letter) { return letter == ' ' || std::iscntrl(letter); };
  // A link shorter than the scheme fails, as equal also compares lengths.
  return std::ranges::equal(link.substr(0, scheme.size()), scheme, sameLetter) &&
         std::ranges::none_of(link, isUnprintable);
}

bool IsWebAddress(std::string_view link) { return HasScheme(link, "http://") || HasScheme(link, "https://"); }
