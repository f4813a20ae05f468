// Program text as Unicode code points, and back to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace korvi {

// Decodes UTF-8; every byte that does not start a valid sequence becomes
// U+FFFD on its own.
std::u32string decodeUtf8(std::string_view bytes);

std::string encodeUtf8(std::u32string_view chars);

}  // namespace korvi
