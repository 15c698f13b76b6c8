#!/usr/bin/env bash
# What the Debian package holds, unpacked without installing it: its control fields and dependencies,
# every file in its place, icons of the sizes their folders name, and a menu entry and AppStream
# metadata that their validators pass.
#   contents_test.sh SOURCE_DIR DEB_FOLDER VERSION
set -euo pipefail

source_dir=$1
deb=$(ls "$2"/zorrimo_*.deb)
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# shellcheck source=tests/package/checks.sh
. "$(dirname "$0")/checks.sh"

field() { dpkg-deb -f "$deb" "$1"; }

# --- control fields ------------------------------------------------------------------------------
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "zorrimo_${version}_${arch}.deb" ] || fail "the package is named $(basename "$deb")"
[ "$(field Package)" = zorrimo ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the project is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = non-free/games ] || fail "Section is $(field Section)"

# The dependencies are the packages of the libraries the program and its music library link, and
# the two they need besides: the soundfont and the fonts. Nothing more; FluidSynth and libpulse among
# them, or the tune is silent.
program="$root/usr/lib/zorrimo/zorrimo"
music="$root/usr/lib/zorrimo/libzorrimo-music.so"
linked=()
for binary in "$program" "$music"; do
  while read -r soname; do
    library=$(ldd "$binary" | awk -v name="$soname" '$1 == name { print $3 }')
    [ -n "$library" ] || { fail "the library $soname of $(basename "$binary") is not found"; continue; }
    owner=$(dpkg -S "$library" 2>/dev/null || dpkg -S "$(realpath "$library")" 2>/dev/null) ||
      { fail "no package holds $library"; continue; }
    linked+=("${owner%%:*}")
  done < <(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }')
done
expected=$(printf '%s\n' "${linked[@]}" timgm6mb-soundfont fonts-liberation2 | sort -u)
depends=$(field Depends | tr ',' '\n' | sed -e 's/(.*)//' -e 's/ //g' | sort -u)
[ "$depends" = "$expected" ] ||
  fail "Depends: $(field Depends); expected the packages $(echo "$expected" | tr '\n' ' ')"
for music_package in libfluidsynth3 libpulse0; do
  grep -qx "$music_package" <<<"$depends" || fail "Depends does not name $music_package, the music's"
done

# --- files ---------------------------------------------------------------------------------------
[ -x "$root/usr/games/zorrimo" ] || fail "no launcher /usr/games/zorrimo"
[ "$(head -c 4 "$program" | tail -c 3)" = ELF ] || fail "/usr/lib/zorrimo/zorrimo is not the program"
[ "$(head -c 4 "$music" 2>/dev/null | tail -c 3)" = ELF ] ||
  fail "no music library /usr/lib/zorrimo/libzorrimo-music.so beside the program"
[ "$(readlink "$root/usr/lib/zorrimo/Beeld")" = ../../share/zorrimo/Beeld ] ||
  fail "/usr/lib/zorrimo/Beeld does not lead to the shared pictures"
for file in Beeld/fladoor5.jpg Beeld/clown.gif Geluid/daysof49.mid; do
  cmp -s "$source_dir/assets/$file" "$root/usr/share/zorrimo/$file" || fail "/usr/share/zorrimo/$file is not ours"
done
cmp -s "$source_dir/assets/Beeld/fladoor5.jpg" "$root/usr/lib/zorrimo/Beeld/fladoor5.jpg" ||
  fail "the program does not find its pictures beside it"

entry="$root/usr/share/applications/zorrimo.desktop"
entry_value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(entry_value Exec)" = /usr/games/zorrimo ] || fail "the menu entry's Exec is $(entry_value Exec)"
[ -f "$root$(entry_value Path)/Geluid/daysof49.mid" ] || fail "no tune under the menu entry's Path $(entry_value Path)"
grep -qx "cd $(entry_value Path) || exit 1" "$root/usr/games/zorrimo" ||
  fail "the launcher does not start the game where the menu entry does"

for size in 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/zorrimo.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size} px icon in ${size}x${size}"
done
grep -q '<svg ' "$root/usr/share/icons/hicolor/scalable/apps/zorrimo.svg" 2>/dev/null || fail "no scalable icon"

man -l --warnings "$root/usr/share/man/man6/zorrimo.6.gz" 2>&1 >/dev/null | grep . && fail "the manual page has faults"
MANWIDTH=80 man -l "$root/usr/share/man/man6/zorrimo.6.gz" 2>/dev/null | grep -q "puzzel5.dat" ||
  fail "the manual page does not say where the save lives"
zcat "$root/usr/share/doc/zorrimo/changelog.gz" | head -1 | grep -q "^zorrimo ($version)" ||
  fail "the changelog does not begin with version $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/zorrimo/copyright" || fail "no machine-readable copyright"

# --- the validators ------------------------------------------------------------------------------
# Its hints too: a second main category is only a hint, and lists the game twice in some menus.
remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses the menu entry"
[ -z "$remarks" ] || fail "desktop-file-validate remarks on the menu entry: $remarks"
metainfo="$root/usr/share/metainfo/example.kavlun.zorrimo.metainfo.xml"

# One main category of freedesktop.org's menu standard, Game: Debian Edu's education menus and the games
# menus both list a game by it (docs/packaging.md). Software centres read the same list.
main_categories="AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility"
main=$(awk -v RS=';' -v known="$main_categories" 'BEGIN { split(known, k, " "); for (i in k) is_main[k[i]] = 1 }
  is_main[$0] { printf "%s%s", separator, $0; separator = " " }' <<<"$(entry_value Categories)")
[ "$main" = Game ] || fail "the menu entry's main categories are \"$main\", not Game alone"
listed=$(sed -n 's|^ *<category>\(.*\)</category>$|\1;|p' "$metainfo" | paste -sd '' -)
[ "$listed" = "$(entry_value Categories)" ] ||
  fail "the metadata's categories $listed are not the menu entry's $(entry_value Categories)"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli refuses the metadata"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli refuses the package's tree"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
# Software centres show whether the game can be played with a finger.
grep -q "<control>touch</control>" "$metainfo" || fail "the metadata does not say the game takes touch"

echo "installed size: $(field Installed-Size) KiB; files:"
dpkg-deb -c "$deb" | awk '{ print $1, $3, $6, $7, $8 }'
finish "package contents"
