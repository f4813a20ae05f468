#pragma once
// The window icon: a 40 by 40 XPM image built into the program.

#include <cstddef>

namespace korvi {

inline constexpr std::size_t iconRows = 607;

// The XPM rows (header, colours, pixels), followed by a null pointer, in the
// form gdk_pixbuf_new_from_xpm_data takes.
extern const char* const iconDesc[iconRows + 1];

// Makes the icon and sets it as the default icon of every window; call once,
// after the toolkit has started and before windows are shown.
void installDefaultIcon();

}  // namespace korvi
