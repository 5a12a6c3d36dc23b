#!/usr/bin/env bash
# Builds the composer, renders the twenty tracks as WAV into a temporary
# folder and encodes them as AAC (mono, 64 kbit/s) into assets/audio/bgm/.
# Needs g++ and ffmpeg (apt-get install ffmpeg); neither is a build
# dependency of the application.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -Wall -Wextra -o "$work/compose_music" "$here/compose_music.cpp"
"$work/compose_music" "$work"

out="$root/assets/audio/bgm"
mkdir -p "$out"
for wav in "$work"/bgm_*.wav; do
  name="$(basename "$wav" .wav)"
  ffmpeg -nostdin -hide_banner -loglevel error -y -i "$wav" \
    -c:a aac -b:a 64k -ac 1 -ar 44100 -map_metadata -1 \
    -fflags +bitexact -flags:a +bitexact -movflags +faststart \
    "$out/$name.m4a"
done
ls -l "$out"
