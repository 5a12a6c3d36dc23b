#!/bin/sh
# Checks that the compiler launcher compiles through ccache when the cache
# folder can be written and compiles without it, still successfully, when the
# folder cannot be created or written.
#   ccache_launcher_check.sh <launcher> <ccache> <compiler>
set -u
launcher=$1
ccache=$2
compiler=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
printf 'int answer() { return 42; }\n' > "$work/unit.cpp"
failures=0

compile() {  # <cache folder> <label>
  rm -f "$work/unit.o"
  if ! CCACHE_DIR=$1 "$launcher" "$ccache" "$work/unused" "$compiler" -c "$work/unit.cpp" -o "$work/unit.o" \
      2> "$work/stderr" || [ ! -s "$work/unit.o" ]; then
    echo "FAIL: $2: the compile failed:"; cat "$work/stderr"
    failures=$((failures + 1))
  elif [ -s "$work/stderr" ]; then
    echo "FAIL: $2: the compile printed:"; cat "$work/stderr"
    failures=$((failures + 1))
  else
    echo "ok: $2"
  fi
}

# A cache folder that cannot be created: its parent is a file.
touch "$work/a_file"
compile "$work/a_file/ccache" "cache folder cannot be created"

# A cache folder without write permission (root may write anyway, and then
# the compile goes through the cache, which is just as good).
mkdir -p "$work/read_only"
chmod 555 "$work/read_only"
compile "$work/read_only" "cache folder not writable"
if [ "$(id -u)" -ne 0 ] && [ -n "$(ls -A "$work/read_only")" ]; then
  echo "FAIL: the launcher wrote into a read-only cache folder"
  failures=$((failures + 1))
fi

# A writable cache folder is used: the second compile is a cache hit.
mkdir -p "$work/cache"
compile "$work/cache" "writable cache folder, first compile"
compile "$work/cache" "writable cache folder, second compile"
hits=$(CCACHE_DIR=$work/cache "$ccache" --print-stats 2>/dev/null \
  | awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { n += $2 } END { print n + 0 }')
if [ "$hits" -lt 1 ]; then
  echo "FAIL: no cache hit in a writable cache folder"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
