#!/usr/bin/env bash
# manpage_test.sh PROGRAM PAGE: man renders the manual page without a
# warning, and its options are those --help gives, word for word.
set -euo pipefail
program=$1 page=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
LC_ALL=C MANWIDTH=2000 man --warnings -l "$page" >"$work/page" 2>"$work/warnings" || status=1
if [ -s "$work/warnings" ] || [ ! -s "$work/page" ]; then
  echo "man -l $page did not render cleanly:"; cat "$work/warnings"; status=1
fi
# One line of words: the options' block of --help, and the page's OPTIONS.
words() { tr -s ' \t\n' ' ' | sed 's/^ //; s/ $//'; }
"$program" --help | sed -n '/^  -/,/^$/p' | words >"$work/help"
# The page's options: its OPTIONS section up to the first paragraph that is
# no option (one that starts at the section's margin without a dash).
awk '/^OPTIONS$/ { on = 1; next } on && (/^[^ ]/ || /^       [^ -]/) { exit } on' "$work/page" | words >"$work/man"
if ! cmp -s "$work/help" "$work/man"; then
  echo "the manual page's options differ from --help's:"
  echo "  --help: $(cat "$work/help")"
  echo "  page:   $(cat "$work/man")"
  status=1
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT 'EXIT STATUS'; do
  grep -qx "$section" "$work/page" || { echo "the page has no $section"; status=1; }
done
for named in settings.conf results.conf current.kamene LANGUAGE LANG XDG_CONFIG_HOME XDG_DATA_HOME Ctrl+Z; do
  grep -q "$named" "$work/page" || { echo "the page does not name $named"; status=1; }
done
[ $status -eq 0 ] && echo "manual page: renders cleanly, options as --help gives them"
exit $status
