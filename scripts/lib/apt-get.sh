# Sourced by the scripts that install or remove Debian packages.

# Whether apt_get can work: the script runs as root, or sudo is there to ask for it.
can_run_apt_get() {
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

# apt-get as root (through sudo when the script was started by a user), asking nothing, and
# waiting for another apt-get or dpkg to finish (scripts/test installs in the background).
apt_get() {
  local options=(-o DPkg::Lock::Timeout=1800)
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get "${options[@]}" "$@"
  else
    sudo env DEBIAN_FRONTEND=noninteractive apt-get "${options[@]}" "$@"
  fi
}
