#!/usr/bin/env bash
# Measures the encoded tracks: duration (60-120 s), loudness (RMS not silent)
# and peak (no clipping). Needs ffmpeg, ffprobe and sox.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
status=0
for track in "$root"/assets/audio/bgm/bgm_*.m4a; do
  duration="$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$track")"
  codec="$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,channels,sample_rate,bit_rate -of csv=p=0 "$track")"
  stats="$(ffmpeg -nostdin -v error -i "$track" -f wav - | sox -t wav - -n stats 2>&1)"
  peak="$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")"
  rms="$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")"
  clipped="$(awk '/^Flat factor/ {print $3}' <<<"$stats")"
  verdict=ok
  if ! awk -v d="$duration" -v p="$peak" -v r="$rms" 'BEGIN { exit !(d >= 60 && d <= 120 && p < 0 && r > -30) }'; then
    verdict=FAIL
    status=1
  fi
  printf '%s  %6.1f s  %s  peak %s dB  rms %s dB  flat %s  %s\n' "$(basename "$track")" "$duration" "$codec" "$peak" "$rms" "$clipped" "$verdict"
done
exit $status
