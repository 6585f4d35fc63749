#!/usr/bin/env bash
# Draws the preferences page icons (40x40, shown at 18-20 pixels): the page header's icon and the
# page list's active and normal icons of each page.
set -eu
cd "$(dirname "$0")"
declare -A shapes=(
  [general]="fill none stroke COL stroke-width 5 circle 20,20 20,11 stroke-width 6 line 20,3 20,9 line 20,31 20,37 line 3,20 9,20 line 31,20 37,20 line 8,8 12,12 line 28,28 32,32 line 8,32 12,28 line 28,12 32,8"
  [media]="fill COL stroke none roundrectangle 15,4 25,24 5,5 fill none stroke COL stroke-width 3 path 'M 9,19 C 9,27 14,31 20,31 C 26,31 31,27 31,19' line 20,31 20,36 line 13,36 27,36"
  [incomingcalls]="fill COL stroke none path 'M 9,6 L 15,6 L 18,14 L 14,17 C 16,22 18,24 23,26 L 26,22 L 34,25 L 34,31 C 34,33 32,35 30,35 C 17,34 6,23 5,10 C 5,8 7,6 9,6 Z' fill none stroke COL stroke-width 3 line 35,5 24,16 polyline 24,9 24,16 31,16"
  [outgoingcalls]="fill COL stroke none path 'M 9,6 L 15,6 L 18,14 L 14,17 C 16,22 18,24 23,26 L 26,22 L 34,25 L 34,31 C 34,33 32,35 30,35 C 17,34 6,23 5,10 C 5,8 7,6 9,6 Z' fill none stroke COL stroke-width 3 line 24,16 35,5 polyline 28,5 35,5 35,12"
  [voicemail]="fill none stroke COL stroke-width 3.5 circle 11,21 11,15 circle 29,21 29,15 line 11,27 29,27"
  [services]="fill none stroke COL stroke-width 3 roundrectangle 5,5 17,17 3,3 roundrectangle 23,5 35,17 3,3 roundrectangle 5,23 17,35 3,3 fill COL roundrectangle 23,23 35,35 3,3"
  [extensions]="fill COL stroke none path 'M 6,14 L 14,14 C 13,6 23,6 22,14 L 30,14 L 30,22 C 38,21 38,31 30,30 L 30,36 L 6,36 Z'"
  [advanced]="fill none stroke COL stroke-width 3 line 6,10 34,10 line 6,20 34,20 line 6,30 34,30 fill COL stroke none circle 14,10 14,6 circle 26,20 26,16 circle 17,30 17,26"
)
declare -A colours=([normal]="#005696" [list_active]="#005696" [list_normal]="#7a7a7a")
for name in "${!shapes[@]}"; do
  for state in "${!colours[@]}"; do
    draw=${shapes[$name]//COL/${colours[$state]}}
    convert -size 40x40 xc:none -draw "$draw" -strip "PNG32:settings_${name}_${state}.png"
  done
done
