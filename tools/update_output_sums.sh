#!/usr/bin/env bash
# Rewrites the checksums of everything the check writes on the sample board
# and on the generated 1,000-part boards (tests/identity/*.sums). Run it only
# when output changes on purpose, and say why in the commit.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
TARVEX_UPDATE_SUMS=1 build/tests/output_identity_test
git --no-pager diff --stat -- tests/identity
