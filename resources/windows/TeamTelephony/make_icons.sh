#!/usr/bin/env bash
# Draws the busy-lamp icons of the team telephony window (32x32, shown at 16x16): a handset in a
# lamp of the line's colour; a ringing line adds sound waves.
set -eu
cd "$(dirname "$0")"
handset="fill white stroke none path 'M 10,9 C 8,9 7,11 8,13 C 10,18 14,22 19,24 C 21,25 23,24 23,22 L 23,20 L 19,18 L 17,20 C 15,19 13,17 12,15 L 14,13 L 12,9 Z'"
convert -size 32x32 xc:none -draw "fill none stroke #b4b4b4 stroke-width 3 circle 16,16 16,3.5" -strip PNG32:blf_offline.png
convert -size 32x32 xc:none -draw "fill #28d47b stroke none circle 16,16 16,2" -draw "$handset" -strip PNG32:blf_available.png
convert -size 32x32 xc:none -draw "fill #ffb340 stroke none circle 16,16 16,2" -draw "$handset" \
  -draw "fill none stroke white stroke-width 1.6 arc 14,4 28,18 -90,0 arc 17,7 25,15 -90,0" -strip PNG32:blf_ringing.png
convert -size 32x32 xc:none -draw "fill #ff3347 stroke none circle 16,16 16,2" -draw "$handset" -strip PNG32:blf_incall.png
# The pick-up button: a handset on green, in its four states.
for state in normal hover active active_hover; do
  case $state in normal) col="#28d47b" ;; hover) col="#45e090" ;; *) col="#1fb066" ;; esac
  convert -size 40x40 xc:none -draw "fill $col stroke none circle 20,20 20,2" \
    -draw "fill white stroke none path 'M 12,11 C 10,11 9,13 10,15.5 C 12.5,22 18,27.5 24.5,30 C 27,31 29,30 29,28 L 29,25.5 L 24,23 L 21.5,25.5 C 19,24.3 15.7,21 14.5,18.5 L 17,16 L 14.5,11 Z'" \
    -strip "PNG32:blf_pickup_${state}.png"
done
