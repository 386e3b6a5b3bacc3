#!/usr/bin/env bash
# metainfo_test.sh FILE: the metainfo validates with AppStream's pedantic
# checks and no warning or error, names its developer and the controls the
# game is played with.
set -euo pipefail
file=$1
out=$(appstreamcli validate --pedantic --no-net "$file") || { echo "$out"; exit 1; }
echo "$out"
if grep -E '^(W|E):' <<<"$out"; then
  echo "the metainfo has warnings or errors"; exit 1
fi
for need in '<developer id=' '<control>pointing</control>' '<control>keyboard</control>'; do
  grep -q "$need" "$file" || { echo "the metainfo lacks $need"; exit 1; }
done
