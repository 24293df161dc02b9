#!/usr/bin/env bash
# Builds the Debian package from the build folder into a folder of its own and
# checks it as a user of Debian would meet it: the files it installs, its
# dependencies, lintian, the desktop and AppStream validators, and the
# installed programs, manual pages and completion (from the unpacked files).
#
#   package_test.sh BUILD_DIR
set -u
BUILD="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {  # name, then a command that must succeed
  local name="$1"
  shift
  if "$@" >"$work/out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    sed 's/^/  /' "$work/out" | head -20
  fi
}

(cd "$work" && cpack --config "$BUILD/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pack/quoravel_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no quoravel_<version>_amd64.deb was made"; cat "$work/cpack.log"; exit 1; }
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"

for file in /usr/bin/quoravel /usr/bin/quoravel-cli \
  /usr/share/applications/org.quoravel.Quoravel.desktop \
  /usr/share/metainfo/org.quoravel.Quoravel.metainfo.xml \
  /usr/share/man/man1/quoravel.1.gz /usr/share/man/man1/quoravel-cli.1.gz \
  /usr/share/bash-completion/completions/quoravel-cli \
  /usr/share/doc/quoravel/copyright /usr/share/doc/quoravel/changelog.gz \
  /usr/share/icons/hicolor/scalable/apps/quoravel.svg \
  /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/quoravel.png; do
  check "the package holds $file" grep -qxF "$file" "$work/contents"
done
check "nothing outside /usr" bash -c "! grep -v '^/usr' '$work/contents' | grep -v '^/$'"

depends=$(dpkg-deb --field "$deb" Depends)
check "depends on the fonts" grep -q 'fonts-dejavu-core' <<<"$depends"
check "dependencies come from the binaries" grep -q 'libqt6gui6' <<<"$depends"

if command -v lintian >/dev/null; then
  check "lintian finds no errors" lintian --fail-on error "$deb"
else
  echo "lintian is not installed; its check is left out"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
check "the desktop file is valid" desktop-file-validate "$root/usr/share/applications/org.quoravel.Quoravel.desktop"
check "the AppStream data is valid" appstreamcli validate --no-net \
  "$root/usr/share/metainfo/org.quoravel.Quoravel.metainfo.xml"

version=$(dpkg-deb --field "$deb" Version)
check "quoravel-cli --version is the package's" \
  bash -c "[ \"\$('$root/usr/bin/quoravel-cli' --version)\" = 'quoravel-cli $version' ]"
check "quoravel --version is the package's" \
  bash -c "[ \"\$('$root/usr/bin/quoravel' --version)\" = 'quoravel $version' ]"
check "the AppStream release is the package's" \
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.quoravel.Quoravel.metainfo.xml"
check "the installed quoravel-cli works" \
  bash -c "'$root/usr/bin/quoravel-cli' date 2012-12-21 | grep -qx 'Tzolkin 4 Ahau'"

for page in quoravel quoravel-cli; do
  check "man $page renders without warnings" \
    bash -c "man --warnings -l '$root/usr/share/man/man1/$page.1.gz' 2>&1 >/dev/null | (! grep .)"
done
check "man quoravel-cli names every command" bash -c "
  text=\$(MANWIDTH=100 man -l '$root/usr/share/man/man1/quoravel-cli.1.gz' 2>/dev/null)
  for c in \$('$root/usr/bin/quoravel-cli' --help | awk '/^Commands:/ { on = 1; next } /^\$/ { on = 0 } on { print \$1 }'); do
    grep -q \"^   \$c \" <<<\"\$text\" || { echo \"missing \$c\"; exit 1; }
  done"

completes() {  # expected, words...
  local expected="$1"
  shift
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quoravel_cli
           [ "${COMPREPLY[*]}" = "$0" ]' "$expected" \
    "$root/usr/share/bash-completion/completions/quoravel-cli" "$@"
}
check "completes 'quoravel-cli da' to date" completes "date" quoravel-cli da
check "completes an option" completes "--spelling" quoravel-cli table --sp
check "completes a spelling" completes "modern" quoravel-cli next --spelling mo
check "completes a calendar after =" completes "julian" quoravel-cli date --calendar = ju
check "completes a correlation name" completes "lounsbury" quoravel-cli match --correlation lou

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
