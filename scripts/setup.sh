#!/usr/bin/env bash
# Installs everything the project needs on a fresh Debian 12 machine. Safe to run again.
# Installing needs root or sudo; a machine that already has everything needs neither.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
PKGS=(
  g++ cmake ninja-build make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  fonts-dejavu-core fonts-wqy-microhei poppler-utils locales
  clang libclang-rt-14-dev
)
# What is not installed yet, asked of dpkg at once.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PKGS[@]}" 2>/dev/null | sed -n 's/ install ok installed$//p' || true)
missing=()
for p in "${PKGS[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
# The number-conversion tests run under a comma-decimal locale, kept as Debian
# keeps a locale: enabled in /etc/locale.gen, which every later locale-gen
# (run when the locales package is reconfigured, or to add a language)
# rebuilds the locale archive from. A locale only in the archive is dropped
# there; one in a folder of its own (the locales-all package) is not.
localeGen=/etc/locale.gen
localeEnabled='^[[:space:]]*de_DE\.UTF-8[[:space:]]+UTF-8[[:space:]]*$'
needLocale=0
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  needLocale=1
elif [ ! -d /usr/lib/locale/de_DE.utf8 ] && ! grep -qE "$localeEnabled" "$localeGen" 2>/dev/null; then
  needLocale=1
fi
if [ "${#missing[@]}" -eq 0 ] && [ "$needLocale" -eq 0 ]; then exit 0; fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
    cat >&2 <<EOT
Set-up installs Debian packages, which needs root or sudo: this user is not
root and this machine has no sudo. Run the set-up once as root (it asks for
root's password):

    su -c 'bash $script'

then run what you started again as yourself.
EOT
    exit 1
  fi
  SUDO="sudo"
fi
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ "$needLocale" -eq 1 ]; then
  if ! grep -qE "$localeEnabled" "$localeGen" 2>/dev/null; then
    if grep -qE '^#[[:space:]]*de_DE\.UTF-8[[:space:]]+UTF-8[[:space:]]*$' "$localeGen" 2>/dev/null; then
      $SUDO sed -i -E 's/^#[[:space:]]*(de_DE\.UTF-8[[:space:]]+UTF-8)[[:space:]]*$/\1/' "$localeGen"
    else
      echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a "$localeGen" >/dev/null
    fi
  fi
  # Builds what the file enables and is not there yet; the archive keeps
  # every locale it holds.
  $SUDO locale-gen --keep-existing
fi
