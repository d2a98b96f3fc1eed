# The Qt for Windows that QUOZMAR.exe links statically: QtCore, QtGui, QtWidgets, the windows
# platform plugin, and QtTest for the window tests. Everything else is switched off, both to
# keep the build short (it runs in CI on a fresh machine) and to keep the program free of code
# it never runs. Loaded with `cmake -C` by scripts/windows-deps/build, which keys its cache on
# this file.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
# No DLL of the C and C++ runtimes beside the program: libgcc, libstdc++ and winpthread are
# linked in, here and in everything that links this Qt.
set(FEATURE_static_runtime ON CACHE BOOL "")

# Modules the program does not use.
foreach(module concurrent dbus network printsupport sql xml)
  set(FEATURE_${module} OFF CACHE BOOL "")
endforeach()

# No OpenGL and no Vulkan: the window paints with the raster engine. FEATURE_opengl alone
# leaves Qt's dynamic OpenGL (picked at run time) switched on; INPUT_opengl turns it off.
set(INPUT_opengl no CACHE STRING "")
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_vulkan OFF CACHE BOOL "")

# Text is drawn through GDI, Qt 6.4's default font database on Windows. Direct2D is only a
# platform plugin of its own; with it off, the DirectWrite 3 font database must go too, because
# QtGui builds it only together with Direct2D while the windows plugin refers to it whenever
# the compiler offers DirectWrite 3.
set(FEATURE_direct2d OFF CACHE BOOL "")
set(FEATURE_directwrite3 OFF CACHE BOOL "")
set(FEATURE_freetype OFF CACHE BOOL "")

# Wacom tablet support needs the wintab headers, which Debian's source package leaves out.
# A pen still works: Windows delivers it as pointer input, and Qt turns it into mouse events.
set(FEATURE_tabletevent OFF CACHE BOOL "")

# Qt's own copies of its third-party libraries, built for Windows: nothing may be taken from
# the Linux system that builds it.
set(FEATURE_pkg_config OFF CACHE BOOL "")
foreach(library doubleconversion freetype harfbuzz libjpeg libpng pcre2 zlib)
  set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()
foreach(feature glib icu zstd jpeg gif ico androiddeployqt)
  set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()

# The build tools (moc, rcc, uic, ...) come from Debian's Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
