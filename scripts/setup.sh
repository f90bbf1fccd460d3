#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, then
# checks once that each peer program the tests drive runs, and stops with the
# name of the package to install when one does not.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mapfile -t pkgs < <(grep -v '^\s*#' "$here/packages.txt" | sed '/^\s*$/d')
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The peers. The Python ones run on the system's interpreter, where the
# Debian packages put their modules (the tests call /usr/bin/python3 too).
failed=0
fail() {
  echo "setup: $1" >&2
  echo "setup: install it with: apt-get install $2" >&2
  failed=1
}
if [ ! -x /usr/bin/python3 ]; then
  fail "the Modbus and command-port peers need /usr/bin/python3 (Debian package python3)" python3
elif ! out="$(/usr/bin/python3 -c "import pymodbus.client, pyvisa" 2>&1)"; then
  module="$(sed -n "s/.*No module named '\([^'.]*\).*/\1/p" <<<"$out" | tail -n 1)"
  case "$module" in
    pymodbus) pkg=python3-pymodbus ;;
    pyvisa) pkg=python3-pyvisa ;;
    pyvisa_py) pkg=python3-pyvisa-py ;;
    serial_asyncio) pkg=python3-serial-asyncio ;;
    serial) pkg=python3-serial ;;
    *) pkg="python3-pymodbus python3-pyvisa-py python3-serial-asyncio python3-serial" ;;
  esac
  fail "the Modbus peer (pymodbus) or the command-port peer (pyvisa) does not import: $(tail -n 1 <<<"$out") (Debian package $pkg)" "$pkg"
fi
if ! mbpoll -h >/dev/null 2>&1; then
  fail "the Modbus peer mbpoll does not run ('mbpoll -h'; Debian package mbpoll)" mbpoll
fi
if ! curl --version >/dev/null 2>&1; then
  fail "the REST peer curl does not run ('curl --version'; Debian package curl)" curl
fi
# wrk -v prints its version, then its usage, and exits 1.
if ! { out="$(wrk -v 2>&1)" || true; grep -q '^wrk ' <<<"$out"; }; then
  fail "the load generator wrk does not run ('wrk -v'; Debian package wrk)" wrk
fi
if [ "$failed" -ne 0 ]; then
  echo "setup: stopped before building: a peer the tests need is missing" >&2
  exit 1
fi
