#!/usr/bin/env bash
# Draws the dial pad's call-button glyphs (48x48, shown at 24x24) in their four states.
set -eu
cd "$(dirname "$0")"
declare -A shapes=(
  [call]="fill COL stroke none translate 3,3 scale 1.62,1.62 path 'M 6,2 Q 8,1 9,3 L 11,7.5 Q 11.5,9 10,10 L 8.5,11 Q 10.5,15.5 15,17.5 L 16,16 Q 17,14.5 18.5,15 L 23,17 Q 25,18 24,20 L 22.5,23 Q 21,25 18,24.5 Q 4,20 1.5,8 Q 1,5 3,3.5 Z'"
  [videocall]="fill COL stroke none roundrectangle 3,13 31,35 5,5 path 'M 33,21 L 45,14 L 45,34 L 33,27 Z'"
  [vek_call]="fill COL stroke none roundrectangle 5,7 43,15 4,4 path 'M 12,17 L 36,17 L 43,41 L 5,41 Z'"
  [vek_call_large]="fill COL stroke none roundrectangle 5,6 43,14 4,4 fill none stroke COL stroke-width 3 path 'M 12.5,18 L 35.5,18 L 41.5,40.5 L 6.5,40.5 Z' fill COL stroke none circle 17,25 17,23 circle 24,25 24,23 circle 31,25 31,23 circle 16,32 16,30 circle 24,32 24,30 circle 32,32 32,30"
)
declare -A colours=([normal]="#ffffff" [hover]="#ffffff" [active]="#d9efe0" [active_hover]="#e8f6ec")
for name in "${!shapes[@]}"; do
  for state in "${!colours[@]}"; do
    draw=${shapes[$name]//COL/${colours[$state]}}
    convert -size 48x48 xc:none -draw "$draw" -strip "PNG32:${name}_${state}.png"
  done
done
