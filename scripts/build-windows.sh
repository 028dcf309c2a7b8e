#!/usr/bin/env bash
# Makes the portable Windows build: build-windows/tarnvale-civ-editor-<version>-windows-x64.zip
# (the editor, the Qt DLLs and plugins it loads, the MinGW runtime, LICENSE,
# the players' README and every licence notice; unzipped anywhere, it runs),
# and the installer of the same files,
# build-windows/tarnvale-civ-editor-<version>-windows-x64-setup.exe
# (packaging/windows/installer.nsi, built with NSIS). Qt for Windows comes from
# scripts/build-windows-qt.sh (built once, then cached). Installs what is
# missing. Build folder: build-windows/app; extra arguments go to its CMake.
# The same commit gives the same zip and installer, byte for byte
# (scripts/reproducible-env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
source scripts/reproducible-env.sh

scripts/install-deps.sh --windows --windows-qt
qt=$(scripts/build-windows-qt.sh | tail -n1)
gtest_dir=$(civ_windows_gtest "$PWD/build-windows/googletest")

# The picture step of the build runs the art generator, which must be one
# for this machine.
host=build-windows/host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIV_BUILD_TESTS=OFF -DCIV_BUILD_BENCH=OFF >/dev/null
cmake --build "$host" -j "$civ_jobs" --target tarnvale-civ-artgen

dir=build-windows/app
# Qt's toolchain file loads ours; named here, since the one Qt recorded is
# wherever Qt was built. The clone's path is mapped away, as
# dpkg-buildflags does for the Linux builds.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$PWD=." \
  -DCIV_BUILD_BENCH=OFF -DGTest_DIR="$gtest_dir" -DCIV_AUTOMATION=com \
  -DCIV_HOST_ARTGEN="$PWD/$host/tools/artgen/tarnvale-civ-artgen" "$@"
cmake --build "$dir" -j "$civ_jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
name=tarnvale-civ-editor-$version-windows-x64
stage=build-windows/$name
rm -rf "$stage" "build-windows/$name.zip" "build-windows/$name-setup.exe"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"
cp "$dir/app/tarnvale-civ-editor.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# Every DLL the program and its plugins import, found in Qt's bin folder or
# the MinGW runtime, and theirs in turn; the system's own are left out.
search=("$qt/bin" $(civ_mingw_runtime_dlls | xargs -n1 dirname | sort -u))
pending=("$stage/tarnvale-civ-editor.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while ((${#pending[@]})); do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [[ -e $stage/$dll ]] && continue
    for d in "${search[@]}"; do
      if [[ -f $d/$dll ]]; then
        cp "$d/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Qt's own texts (file dialogs, message box buttons) for every language the
# editor speaks, from Debian's qt6-translations-l10n: a .qm file is the same
# on every system.
mkdir -p "$stage/translations"
for ts in translations/tarnvale-civ-editor_*.ts; do
  lang=${ts##*/tarnvale-civ-editor_}
  lang=${lang%.ts}
  [[ $lang == en ]] || cp "/usr/share/qt6/translations/qtbase_$lang.qm" "$stage/translations/"
done

cp LICENSE "$stage/LICENSE.txt"
# The players' README: plain text, with the line ends every Windows editor
# shows.
sed 's/$/\r/' res/windows/README.txt >"$stage/README.txt"
# Qt is under the LGPL, the MinGW runtime under the GPL with the GCC runtime
# exception: their terms travel with them, and so do the notices of the
# libraries built into Qt's DLLs.
cp -r "$qt/licenses" "$stage/licenses/Qt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/MinGW-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/licenses/Qt-translations.txt"
cp res/fonts/LICENSE "$stage/licenses/DejaVu-fonts.txt"
scripts/windows-notices.sh "$qt" "$stage/licenses"

civ_zip build-windows "$name" "build-windows/$name.zip"
echo "build-windows: made build-windows/$name.zip"

# The installer gets the staged files as a list, so that its uninstaller
# removes those and nothing else from the folder the player chose. In NSIS
# strings "$" is written "$$"; a double quote cannot be written at all.
if [[ -n $(find "$stage" -name '*"*') ]]; then
  echo "build-windows: a file name in $stage holds a double quote, which NSIS cannot take" >&2
  exit 1
fi
files_nsh=build-windows/$name-files.nsh
nsis_escape() { echo "${1//\$/\$\$}"; }
windows_path() { local p=${1#.}; nsis_escape "${p//\//\\}"; }
{
  echo '!macro CIV_INSTALL_FILES'
  while IFS= read -r d; do
    echo "  SetOutPath \"\$INSTDIR$(windows_path "$d")\""
    while IFS= read -r f; do
      echo "  File \"$(nsis_escape "$PWD/$stage/${f#./}")\""
    done < <(cd "$stage" && find "$d" -maxdepth 1 -type f | LC_ALL=C sort)
  done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
  echo '!macroend'
  # Sets $R0 to the last of the program's files already in the folder
  # (relative to it), leaving it as it was when there is none.
  echo '!macro CIV_FIND_INSTALLED_NAME'
  while IFS= read -r f; do
    echo "  IfFileExists \"\$INSTDIR$(windows_path "$f")\" 0 +2"
    echo "    StrCpy \$R0 \"$(windows_path "${f#./}")\""
  done < <(cd "$stage" && find . -type f | LC_ALL=C sort)
  echo '!macroend'
  echo '!macro CIV_UNINSTALL_FILES'
  while IFS= read -r f; do
    echo "  Delete \"\$INSTDIR$(windows_path "$f")\""
  done < <(cd "$stage" && find . -type f | LC_ALL=C sort)
  while IFS= read -r d; do
    echo "  RMDir \"\$INSTDIR$(windows_path "$d")\""
  done < <(cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r)
  echo '!macroend'
} >"$files_nsh"
# The welcome and finish pages show the program's icon on the window's
# colours rather than NSIS's own picture: painted at each scale of the
# screen from 100 % to 200 %, as large as the page's picture is there
# (109 x 193 dialog units, 164 x 314 pixels at 100 %), so none is stretched.
welcome_bmp() {
  local percent=$1 out=$2
  local w=$(((164 * percent + 50) / 100)) h=$(((314 * percent + 50) / 100))
  local icon=$(((128 * percent + 50) / 100)) top=$(((48 * percent + 50) / 100))
  local stripe=$(((3 * percent + 50) / 100)) source=res/icons/tarnvale-civ-editor-256.png
  ((percent == 100)) && source=res/icons/tarnvale-civ-editor-128.png
  convert -size "${w}x$h" gradient:'#5a3a35-#221a1d' \
    \( "$source" -filter Lanczos -resize "${icon}x$icon" \) \
    -gravity north -geometry "+0+$top" -composite -fill '#e2ac48' \
    -draw "rectangle $((w - stripe)),0 $((w - 1)),$((h - 1))" \
    -type TrueColor BMP3:"$out"
}
# The components page's check boxes above 100 %, which NSIS would draw at 16
# pixels: the six states of its own (none, unchecked, checked, partly,
# read-only unchecked, read-only checked), each N x N, magenta the mask.
checks_bmp() {
  local n=$1 out=$2 draw=() i x0 s b
  # Numbers with a point whatever the build's locale: awk writes them, and
  # convert reads them, in the locale's own way otherwise.
  local -x LC_ALL=C
  s=$(((n + 8) / 16)) # a pixel at 100 %
  b=$((n - 1 - 2 * s)) # the box's far edge in its cell
  f() { awk "BEGIN { printf \"%.2f\", $1 }"; }
  for i in 1 2 3 4 5; do
    x0=$((i * n))
    local border=#1f7a7a fill=#f6f6f2 check=
    case $i in
      2) check=#21a121 ;;
      3) fill=#8c8c8c border=#c8c8bc check=#d4d4c8 ;;
      4) border=#d0d0c4 fill=#ffffff ;;
      5) border=#d0d0c4 fill=#ffffff check=#c8c8bc ;;
    esac
    draw+=(+antialias -stroke none -fill "$border" -draw "rectangle $((x0 + s)),$s $((x0 + b)),$b"
      -fill "$fill" -draw "rectangle $((x0 + 2 * s)),$((2 * s)) $((x0 + b - s)),$((b - s))")
    if [[ -n $check ]]; then
      # The tick through (4, 7.2), (6.5, 9.8) and (11, 4.2) of a 16-pixel cell.
      draw+=(-antialias -fill none -stroke "$check" -strokewidth "$(f "2.2 * $n / 16")"
        -draw "stroke-linejoin round stroke-linecap round polyline $(f "$x0 + 4 * $n / 16"),$(f "7.2 * $n / 16") $(f "$x0 + 6.5 * $n / 16"),$(f "9.8 * $n / 16") $(f "$x0 + 11 * $n / 16"),$(f "4.2 * $n / 16")")
    fi
  done
  convert -size "$((6 * n))x$n" xc:'#ff00ff' "${draw[@]}" -type TrueColor BMP3:"$out"
}
pictures=()
for percent in 100 125 150 175 200; do
  welcome_bmp "$percent" "build-windows/installer-welcome-$percent.bmp"
  suffix=_$percent
  ((percent == 100)) && suffix=
  pictures+=("-DWELCOME_BMP$suffix=$PWD/build-windows/installer-welcome-$percent.bmp")
  if ((percent > 100)); then
    checks_bmp $((16 * percent / 100)) "build-windows/installer-checks-$percent.bmp"
    pictures+=("-DCHECKS_BMP$suffix=$PWD/build-windows/installer-checks-$percent.bmp")
  fi
done
setup=build-windows/$name-setup.exe
# makensis stores the time of every file it packs: the staged ones and the
# pictures made above take the commit's.
civ_normalise_tree "$stage" build-windows/installer-welcome-*.bmp build-windows/installer-checks-*.bmp
makensis -V2 -WX -INPUTCHARSET UTF8 \
  -DPROJECT_NSH="$PWD/$dir/packaging/windows/project.nsh" \
  -DFILES_NSH="$PWD/$files_nsh" "${pictures[@]}" -DOUTFILE="$PWD/$setup" \
  packaging/windows/installer.nsi
echo "build-windows: made $setup"
