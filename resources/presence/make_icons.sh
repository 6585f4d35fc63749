#!/usr/bin/env bash
# Draws the availability menu's state dots (16x16), in the theme's symbolic colours.
set -eu
cd "$(dirname "$0")"
declare -A colours=([presence_present]="#28d47b" [presence_away]="#ffb340" [presence_busy]="#ff3347"
  [presence_inactive]="#b4b4b4")
for name in "${!colours[@]}"; do
  convert -size 16x16 xc:none -fill "${colours[$name]}" -stroke none -draw "circle 8,8 8,2.5" -strip "PNG32:${name}.png"
done
