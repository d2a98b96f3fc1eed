# Cross-compiles for 64-bit ARM Linux with Debian's aarch64 GCC against Debian's own arm64
# libraries, installed beside the machine's (multiarch: /usr/lib/aarch64-linux-gnu). Qt finds
# its build tools (moc, rcc, uic) in the machine's own Qt of the same version.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Only the arm64 libraries and their pkg-config files: the machine's own x86-64 libraries of the
# same names lie in /usr/lib/x86_64-linux-gnu, which the library architecture keeps out.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(QT_HOST_PATH /usr CACHE PATH "The machine's own Qt, whose build tools the arm64 Qt uses")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Test programs run under the emulator; it finds the arm64 loader and libraries in their
# multiarch places.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
