// Program text files: read as UTF-8, written as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvi {

// The file's text, every byte that is not part of valid UTF-8 (NUL included,
// which a text buffer cannot hold) read as U+FFFD; absent if it cannot be read.
std::optional<std::string> readProgramText(const std::string& path);

// Replaces the file's contents by `text`; false on failure (see saveFile).
bool writeProgramText(const std::string& path, std::string_view text);

}  // namespace korvi
