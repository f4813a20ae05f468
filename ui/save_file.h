// Writing a file the way careful editors do, through GIO's file replacement:
// it refuses targets that are not regular files or may not be written, keeps
// hard links, symbolic links, owner and mode, and writes to a temporary file
// renamed over the target where that is safe, in place otherwise.
#pragma once

#include <functional>
#include <string>

#include <gio/gio.h>

namespace korvi {

// Opens `path` for replacement and lets `write` put the whole new contents
// into the stream. False if the file cannot be opened, `write` returns false
// or closing fails. The folder is then left as it was: a name that did not
// exist is removed again, and an existing file stays whole wherever GIO
// wrote to a temporary file (in place, it may be left partly written).
bool saveFile(const std::string& path, const std::function<bool(GOutputStream*)>& write);

}  // namespace korvi
