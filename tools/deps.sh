#!/usr/bin/env bash
# Installs what the build and the tests need on Debian when it is missing:
#   tools/deps.sh [--browser]
# --browser  also Chromium, in which a test opens the sample's result pages,
#            and a Japanese font (IPA Gothic) for their text (the test
#            command asks for it; a check run does not need it)
# When another install holds the package manager's lock, it waits for it
# (up to ten minutes) instead of failing.
set -euo pipefail
browser=0
for a in "$@"; do
  case $a in
    --browser) browser=1 ;;
    *) echo "usage: tools/deps.sh [--browser]" >&2; exit 2 ;;
  esac
done
need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/sqlite3.h ] || need+=(libsqlite3-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
if [ $browser -eq 1 ]; then
  command -v chromium >/dev/null 2>&1 || command -v chromium-browser >/dev/null 2>&1 || need+=(chromium)
  # The pages are in Japanese; without such a font their text shows as boxes.
  fc-list :lang=ja 2>/dev/null | grep -q . || need+=(fonts-ipafont-gothic)
fi
[ ${#need[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
wait_limit=600
# apt-get update takes the package lists' lock without waiting (the lock
# timeout below covers only dpkg's lock), so it is tried again while another
# process holds that lock.
update_lists() {
  local waited=0 err
  while true; do
    if err=$($sudo apt-get update -qq 2>&1 >/dev/null); then
      [ -n "$err" ] && echo "$err" >&2
      return 0
    fi
    if ! grep -q "Could not get lock\|Unable to lock" <<<"$err" || [ $waited -ge $wait_limit ]; then
      echo "$err" >&2
      return 1
    fi
    [ $waited -eq 0 ] && echo "deps: another install holds the package lists; waiting for it" >&2
    sleep 5
    waited=$((waited + 5))
  done
}
update_lists
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=$wait_limit install -y -qq "${need[@]}"
