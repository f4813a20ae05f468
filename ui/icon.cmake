# The window icon: its XPM data and the call that installs it, a library of
# its own so that tests of the image need no window. Other targets in ui/
# link korvi_icon and leave KORVI_ICON_SOURCES out of their own sources.
pkg_check_modules(GTK2 REQUIRED IMPORTED_TARGET gtk+-2.0)
set(KORVI_ICON_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/icon_install.cpp)
add_library(korvi_icon STATIC ${KORVI_ICON_SOURCES})
target_include_directories(korvi_icon PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(korvi_icon PUBLIC PkgConfig::GTK2 PRIVATE korvi_warnings)
