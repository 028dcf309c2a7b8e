#!/usr/bin/env bash
# Builds a fake home with many Proton prefixes for the start-up benchmark:
# COUNT prefixes (100 unless given) of a Steam library, each with an 8 MiB
# system.reg; only the last one holds the game's setup key, with its
# dosdevices/c: link and the game's civilizations folder.
# Usage: bench/make_fake_home.sh DIR [COUNT]
set -euo pipefail
dir=${1:?usage: bench/make_fake_home.sh DIR [COUNT]}
count=${2:-100}
steam="$dir/.steam/steam"
mkdir -p "$steam/steamapps/compatdata"
cat > "$steam/steamapps/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$steam"
	}
}
VDF

filler="$dir/.filler.reg"
{
  printf 'WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n'
  # Sections as a prefix's registry has them, to 8 MiB.
  awk 'BEGIN {
    for (i = 0; size < 8 * 1024 * 1024 - 512; i++) {
      line = sprintf("[Software\\\\Classes\\\\CLSID\\\\{%08X-0000-4000-8000-%012d}] 1700000000\n#time=1d9a0b0c0d0e0f0\n@=\"Component %d\"\n\"ThreadingModel\"=\"Both\"\n\n", i, i, i)
      size += length(line)
      printf "%s", line
    }
  }'
} > "$filler"

for ((i = 1; i <= count; i++)); do
  pfx="$steam/steamapps/compatdata/$((100000 + i))/pfx"
  mkdir -p "$pfx/drive_c" "$pfx/dosdevices"
  ln -sfn ../drive_c "$pfx/dosdevices/c:"
  cp "$filler" "$pfx/system.reg"
done
last="$steam/steamapps/compatdata/$((100000 + count))/pfx"
printf '[Software\\\\Wow6432Node\\\\Quorvel\\\\Setup\\\\TARNVALE] 1700000000\n"Directory"="C:\\\\Games\\\\Tarnvale"\n' >> "$last/system.reg"
mkdir -p "$last/drive_c/Games/Tarnvale/Users/default/Civilizations"
rm "$filler"
echo "$last"
