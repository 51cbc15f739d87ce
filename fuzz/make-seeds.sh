#!/usr/bin/env bash
# Makes the seed inputs of the fuzz targets, one folder per target under OUT,
# from the sample database the build generates, the readers' test fixtures
# and the small seeds kept in fuzz/seeds/.
#
#   make-seeds.sh SAMPLE_DIR OUT SOURCE_DIR
set -euo pipefail
sample=$1
out=$2
src=$3

targets=(akdata digest trigger wpdata catalog wver partsdoc selectfile)
if ! compgen -G "$sample/designs/*.dat" > /dev/null; then
  echo "make-seeds.sh: no sample designs in $sample/designs" >&2
  exit 1
fi
rm -rf "$out"
for t in "${targets[@]}"; do mkdir -p "$out/$t"; done

put() {  # put TARGET FILE [NAME]
  [ -f "$2" ] && cp "$2" "$out/$1/${3:-$(basename "$2")}"
  return 0
}

# Designs: the sample's (in its design folder) and the AK data fixtures.
for f in "$sample"/designs/*.dat "$src"/akdata/tests/data/*.dat; do
  name="$(basename "$(dirname "$f")")-$(basename "$f")"
  put akdata "$f" "$name"
  put digest "$f" "$name"
done
for f in "$sample"/*.trg "$src"/akdata/tests/data/*.trg; do
  put trigger "$f" "$(basename "$(dirname "$f")")-$(basename "$f")"
done
put wpdata "$sample/wepon.dat"
put wver "$sample/wver.\$\$\$" wver
put partsdoc "$sample/partsdoc.dat"
for f in "$sample"/*.wpn; do put selectfile "$f"; done

# A catalogue seed is its number (0 frame .. 8 turbo) followed by the file.
k=0
for cat in mf engin armer comp md sen mover esc turbo; do
  if [ -f "$sample/$cat.cat" ]; then
    { printf "\\x$(printf %02x $k)"; cat "$sample/$cat.cat"; } > "$out/catalog/$cat.cat"
  fi
  k=$((k + 1))
done

for t in "${targets[@]}"; do
  if [ -d "$src/fuzz/seeds/$t" ]; then
    for f in "$src/fuzz/seeds/$t"/*; do put "$t" "$f" "kept-$(basename "$f")"; done
  fi
done
