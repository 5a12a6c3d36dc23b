#!/bin/sh
# Compiler launcher: runs the compile through ccache when the cache folder can
# be written, and straight through the compiler otherwise, so that a read-only
# or missing cache never fails a build.
#   ccache_launcher.sh <ccache> <default cache folder> <compiler> <arguments>...
# CCACHE_DIR in the environment of the build wins over the default folder.
ccache=$1
default_dir=$2
shift 2
dir=${CCACHE_DIR:-$default_dir}
if [ -z "${CCACHE_DISABLE:-}" ] && mkdir -p "$dir" 2>/dev/null && [ -w "$dir" ] \
    && { [ ! -e "$dir/tmp" ] || [ -w "$dir/tmp" ]; }; then
  CCACHE_DIR=$dir
  export CCACHE_DIR
  exec "$ccache" "$@"
fi
exec "$@"
