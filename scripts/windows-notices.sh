#!/usr/bin/env bash
# Copies into DIR the licence texts that the libraries built into the Qt
# DLLs ask to travel with them, and an index (README.txt) of everything in
# DIR. They come from the qt6-base source the Qt build was made from, kept
# in its work folder (scripts/build-windows-qt.sh); without it, Debian's
# copyright file of the same Qt version, which quotes each of them, stands
# in. Used by the zip and the installer alike.
# Usage: scripts/windows-notices.sh QT_PREFIX DIR
set -euo pipefail
qt=${1:?usage: scripts/windows-notices.sh QT_PREFIX DIR}
out=${2:?usage: scripts/windows-notices.sh QT_PREFIX DIR}
mkdir -p "$out/Qt-third-party"

# What the Windows build of Qt Core and Qt Gui compiles in (the bundled
# copies: the build uses no system library for any of them), each with its
# licence file below the source's src/ folder. Checked against the DLLs:
# each leaves its name or its strings in Qt6Core.dll or Qt6Gui.dll.
notices=(
  "zlib|3rdparty/zlib/LICENSE|Qt Core: compression (qCompress, the resources)"
  "PCRE2|3rdparty/pcre2/LICENCE|Qt Core: QRegularExpression"
  "PCRE2-SLJIT|3rdparty/pcre2/LICENCE-SLJIT|Qt Core: PCRE2's just-in-time compiler"
  "double-conversion|3rdparty/double-conversion/LICENSE|Qt Core: numbers to text and back"
  "TinyCBOR|3rdparty/tinycbor/LICENSE|Qt Core: QCborStreamReader and QCborStreamWriter"
  "Easing-Equations|3rdparty/easing/LICENSE|Qt Core: QEasingCurve"
  "RFC6234-SHA|3rdparty/rfc6234/LICENSE|Qt Core: QCryptographicHash (SHA-2)"
  "SHA3-brg_endian|3rdparty/sha3/BRG_ENDIAN_LICENSE|Qt Core: QCryptographicHash (SHA-3)"
  "Unicode|corelib/text/UNICODE_LICENSE.txt|Qt Core: the Unicode character database and CLDR locale data"
  "FreeType|3rdparty/freetype/docs/FTL.TXT|Qt Gui: FreeType and its anti-aliasing rasterizer, under the FreeType License (of FreeType's two, the one chosen here)"
  "HarfBuzz|3rdparty/harfbuzz-ng/COPYING|Qt Gui: text shaping"
  "libpng|3rdparty/libpng/LICENSE|Qt Gui: reading and writing PNG images"
  "md4c|3rdparty/md4c/LICENSE.md|Qt Gui: reading Markdown"
  "Smooth-Scaling|gui/painting/QIMAGETRANSFORM_LICENSE.txt|Qt Gui: smooth image scaling (qimagescale.cpp)"
  "X-Consortium|gui/painting/XCONSORTIUM_LICENSE.txt|Qt Gui: QRegion (qregion.cpp)"
  "WebGradients|../util/gradientgen/WEBGRADIENTS_LICENSE.txt|Qt Gui: the preset gradients of QGradient"
)

src=$(find "$qt-work/src" -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -n1 || true)
# "qt6-base_6.4.2+dfsg-10.dsc": the Debian version, for the way to the source.
debian_version=$(find "$qt-work/src" -maxdepth 1 -name 'qt6-base_*.dsc' 2>/dev/null |
  sed -n 's|.*/qt6-base_\(.*\)\.dsc$|\1|p' | head -n1 || true)
if [[ -z $debian_version ]]; then
  debian_version=$(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null || true)
fi
debian=/usr/share/doc/libqt6core6/copyright
index=(
  "Notices of the software that comes with the Tarnvale Civilization Editor"
  "======================================================================="
  ""
  "LICENSE.txt (beside the program)"
  "    The editor itself: the MIT licence."
  "Qt\\"
  "    Qt $(basename "$qt" | sed -n 's/^qt-\([0-9.]*\)-.*/\1/p') (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins), under"
  "    the GNU Lesser General Public License version 3 (LGPL-3.0-only.txt,"
  "    with the GPL texts it builds on). Built without changes of ours from"
  "    Debian's qt6-base source package${debian_version:+ $debian_version}, which is its source:"
  "    https://sources.debian.org/src/qt6-base/${debian_version:-}"
  "    You may replace these DLLs with your own build of the same Qt version."
  "MinGW-runtime.txt, MinGW-w64.txt"
  "    The compiler's runtime DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll,"
  "    libwinpthread-1.dll): the GPL with the GCC Runtime Library Exception,"
  "    and the MinGW-w64 runtime's terms."
  "Qt-third-party\\"
  "    The libraries that Qt's DLLs include, each with its licence:"
)
if [[ -n $src ]]; then
  for entry in "${notices[@]}"; do
    IFS='|' read -r name file use <<<"$entry"
    if [[ ! -f $src/src/$file ]]; then
      echo "windows-notices: $src/src/$file is missing" >&2
      exit 1
    fi
    cp "$src/src/$file" "$out/Qt-third-party/$name.txt"
    index+=("    $name.txt" "        $use")
  done
elif [[ -f $debian ]]; then
  cp "$debian" "$out/Qt-third-party/qt6-base-copyright.txt"
  index+=("    qt6-base-copyright.txt: Debian's record of every file of Qt's source,"
    "    the libraries' among them, with the text of each licence.")
  for entry in "${notices[@]}"; do
    IFS='|' read -r name _ use <<<"$entry"
    index+=("      $name" "          $use")
  done
else
  echo "windows-notices: neither Qt's source (under $qt-work/src) nor $debian is there" >&2
  exit 1
fi
index+=(""
  "Portions of this software are copyright (c) The FreeType Project"
  "(www.freetype.org). All rights reserved.")
printf '%s\r\n' "${index[@]}" >"$out/README.txt"
