#!/usr/bin/env bash
# The desktop install into a temporary home, without a display: run twice
# it leaves one copy, the second replacing the first whole, and a valid menu
# entry that starts that copy by its full path with the gift type and icon
# registered; a folder that is no application folder, or a home the xdg
# tools cannot handle, is refused with nothing changed; a read-only copy
# (as from a mounted image) is replaced like any other.
# Usage: install_desktop.sh CMAKE BUILD_TREE INSTALL_SCRIPT
set -euo pipefail
cmake=$1 build=$(readlink -f "$2") install=$(readlink -f "$3")

WORK=$(mktemp -d)
trap 'chmod -R u+w "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing: run scripts/setup"
# No desktop of the caller's: the xdg tools take their generic way.
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME XDG_CONFIG_HOME XDG_UTILS_INSTALL_MODE \
  XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

"$cmake" --install "$build" --prefix "$WORK/app" >/dev/null
entry=local.pebblequill.meadow.desktop

# Runs the install with HOME=$1 from an empty working folder, which must
# stay empty; its output lands in $WORK/out.
install_into() {
  local home=$1 source=$2
  mkdir -p "$WORK/cwd"
  (cd "$WORK/cwd" && HOME=$home bash "$install" "$source") >"$WORK/out" 2>&1 || return 1
  [[ -z "$(ls -A "$WORK/cwd")" ]] || fail "the install wrote into its working folder: $(ls -A "$WORK/cwd")"
}

# One copy, equal to the application folder, and nothing else beside it.
one_copy() {
  local home=$1
  [[ "$(ls -A "$home/.local/opt")" == Pebblequill ]] ||
    fail "$home/.local/opt holds $(ls -A "$home/.local/opt" | tr '\n' ' ')"
  diff -r "$WORK/app" "$home/.local/opt/Pebblequill" >/dev/null ||
    fail "the installed copy differs from the application folder"
}

# --- twice into one home -------------------------------------------------
home="$WORK/home"
mkdir -p "$home"
install_into "$home" "$WORK/app" || fail "first install: $(cat "$WORK/out")"
one_copy "$home"
# What an older version left behind must go with it.
touch "$home/.local/opt/Pebblequill/bin/older-file"
install_into "$home" "$WORK/app" || fail "second install: $(cat "$WORK/out")"
one_copy "$home"

menu="$home/.local/share/applications/$entry"
[[ -f "$menu" ]] || fail "no menu entry at $menu"
desktop-file-validate "$menu" || fail "the menu entry is not valid"
program="$home/.local/opt/Pebblequill/bin/pebblequill"
grep -qxF "Exec=\"$program\" %F" "$menu" || fail "the entry does not start $program: $(grep ^Exec "$menu")"
[[ -x "$program" ]] || fail "$program is not executable"
[[ "$(readlink "$home/.local/bin/pebblequill")" == "$program" ]] || fail "~/.local/bin/pebblequill does not lead to the copy"
[[ "$(HOME=$home xdg-mime query default application/x-pebblequill-gift)" == "$entry" ]] ||
  fail "the gift type does not open with the game"
grep -q '^application/x-pebblequill-gift=.*local\.pebblequill\.meadow\.desktop' \
  "$home/.local/share/applications/mimeinfo.cache" || fail "the desktop database lacks the gift type"
grep -q 'x-pebblequill-gift' "$home/.local/share/mime/globs2" || fail "the gift type is not in the MIME database"
[[ -f "$home/.local/share/icons/hicolor/256x256/apps/local.pebblequill.meadow.png" ]] || fail "no icon installed"
system_menu=/usr/share/applications/$entry
[[ ! "$system_menu" -nt "$WORK/app" ]] || fail "the install registered the game for every user"

# --- refused: nothing changes --------------------------------------------
snapshot() { (cd "$1" && find . -printf '%p %y %l\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before=$(snapshot "$home")
while IFS='|' read -r why source expected; do
  ! install_into "$home" "$source" || fail "$why: the install went ahead"
  grep -q -- "$expected" "$WORK/out" || fail "$why: unclear error: $(cat "$WORK/out")"
done <<EOF
the folder that holds the application folder|$WORK|no share/pebblequill/MANIFEST
a folder that does not exist|$WORK/missing|is not a folder
EOF
[[ "$before" == "$(snapshot "$home")" ]] || fail "a refused install changed the home"

blank="$WORK/a home"
mkdir -p "$blank"
! install_into "$blank" "$WORK/app" || fail "a home with a blank: the install went ahead"
grep -q "do not handle blanks" "$WORK/out" || fail "a home with a blank: unclear error: $(cat "$WORK/out")"
[[ -z "$(ls -A "$blank")" && ! -e "$WORK/a" ]] || fail "a refused install into a home with a blank wrote files"

# --- a read-only copy, as from a mounted image ---------------------------
# As root every folder is writable: the check then runs as nobody, on
# copies of its own (the source tree may be closed to nobody).
as_user=()
cp -R "$WORK/app" "$WORK/image"
cp "$install" "$WORK/install-desktop"
mkdir -p "$WORK/plain" "$WORK/tmp"
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$WORK" "$WORK/install-desktop"
  chown -R nobody:nogroup "$WORK/plain" "$WORK/image" "$WORK/tmp"
fi
chmod -R a-w "$WORK/image"
for round in 1 2; do
  (cd "$WORK/plain" && "${as_user[@]}" env HOME="$WORK/plain" TMPDIR="$WORK/tmp" \
    bash "$WORK/install-desktop" "$WORK/image") >"$WORK/out" 2>&1 ||
    fail "install $round of a read-only copy: $(cat "$WORK/out")"
done
one_copy "$WORK/plain"
echo "PASS"
