#!/usr/bin/env bash
# Installs what is missing, builds the programs of a check run (no tests, no
# benchmarks), and runs a whole check on the sample board project (examples/)
# with the runner. The project is copied to build/sample/ first, so the run's
# backup/ and result/ folders stay out of the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tarvex_programs

rm -rf build/sample
mkdir -p build/sample
cp -R examples/. build/sample/
# The user device database is kept as SQL text and built beside the project.
build/tools/tarvex_sqldb build/sample/user_device.db examples/user_device.sql

set +e
build/bin/tarvex "$@" build/sample/board.prj
code=$?
set -e
echo
case $code in
  0) echo "run_sample: the check ran to its end (or to the step asked for)." \
          "List files: build/sample/backup/; result pages: build/sample/result/." ;;
  3) echo "run_sample: the run stopped at a step program missing from build/bin/ (named" \
          "above): the build is broken. The steps before it ran and their list files are" \
          "in build/sample/backup/." ;;
  1) echo "run_sample: a step failed (named above); its messages are above it." ;;
  *) echo "run_sample: the runner could not start the run (exit code $code)." ;;
esac
exit $code
