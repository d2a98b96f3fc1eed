# Sourced by the scripts that install or remove Debian packages.

# Whether apt_get can work: the script runs as root, or sudo is there to ask for it.
can_run_apt_get() {
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

# apt-get as root (through sudo when the script was started by a user), asking nothing.
apt_get() {
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get "$@"
  else
    sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"
  fi
}
