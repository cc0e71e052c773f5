# Installs the Debian packages of a list that are not installed yet; sourced by the setup scripts.

# install_missing_packages LABEL PACKAGE...
# Asks dpkg about each package and installs only the missing ones (through sudo when not root), so a
# machine that has them all is only checked. LABEL starts the one line that says what it installs.
install_missing_packages() {
  local label=$1
  shift
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done

  if [ ${#missing[@]} -gt 0 ]; then
    echo "$label: installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
