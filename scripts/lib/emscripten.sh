# Sourced by the scripts that run Debian's emscripten (scripts/build-web, scripts/test-web).
#
# Debian's emcc keeps its system libraries in /usr/share/emscripten/cache, owned by root and
# declared frozen: it will build nothing there. That cache lacks some variants (the C++ runtime
# for -fexceptions may be among them, depending on the package's build), so emcc gets a
# cache of its own in the user's cache folder: the packaged libraries linked in, anything
# missing built once and kept. The same works for root on a bare machine and for a user.
use_emscripten_cache() {
  local packaged=/usr/share/emscripten/cache
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/quozmar/emscripten-$(emcc_version)"
  if [ ! -e "$cache/sysroot_install.stamp" ]; then
    mkdir -p "$cache"
    if [ -e "$packaged/sysroot_install.stamp" ]; then
      # Symbolic links to the packaged files, in folders of our own that emcc can add to.
      cp -as "$packaged/." "$cache/"
      rm -f "$cache/cache.lock"
    fi
  fi
  # The packaged configuration, with our cache and without the freeze.
  grep -v '^FROZEN_CACHE' /usr/share/emscripten/.emscripten >"$cache/config.tmp"
  echo "CACHE = '$cache'" >>"$cache/config.tmp"
  mv "$cache/config.tmp" "$cache/config"
  export EM_CONFIG="$cache/config"
  # emcc's JavaScript tools need acorn, which Debian installs as a node library in
  # /usr/share/nodejs; a node from another source does not look there by itself.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

emcc_version() {
  dpkg-query -W -f='${Version}' emscripten 2>/dev/null | tr -c 'A-Za-z0-9.+-' '_' || echo local
}
