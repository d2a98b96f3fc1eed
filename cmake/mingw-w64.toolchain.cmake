# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 GCC, in its POSIX-threads flavour
# (std::thread and std::mutex need it). The same file builds Qt for Windows and the program.
#
# QUOZMAR_WINDOWS_LIBS lists the folders of the libraries built for Windows (Qt and GMP, by
# scripts/windows-deps/build), separated by ";". Qt finds its build tools (moc, rcc, uic) in
# Debian's own Qt of the same version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Headers and libraries only from the Windows side: a Linux library of the same name must never
# be linked into a Windows program.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(DEFINED ENV{QUOZMAR_WINDOWS_LIBS})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{QUOZMAR_WINDOWS_LIBS})
  set(QT_HOST_PATH /usr CACHE PATH "Debian's Qt, whose build tools the Windows Qt uses")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()

# Test programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
