#!/usr/bin/env bash
# Draws the history's tab icons (48x48, shown at 24x24) in their four states, and its status and
# voicemail-kind images (32x32, shown at 16x16).
set -eu
cd "$(dirname "$0")"
declare -A tabs=(
  [timeline_call_tab]="fill none stroke COL stroke-width 3.5 path 'M 14,8 L 19,8 L 22,16 L 18,20 C 20,26 22,28 28,30 L 32,26 L 40,29 L 40,34 C 40,38 37,41 33,40 C 21,38 10,27 8,15 C 7,11 10,8 14,8 Z'"
  [timeline_vm_tab]="fill none stroke COL stroke-width 3.5 circle 13,26 13,19 circle 35,26 35,19 line 13,33 35,33"
)
declare -A colours=([normal]="#a9bccb" [hover]="#6d8599" [active]="#2f7fd6" [active_hover]="#1f5fa8")
for name in "${!tabs[@]}"; do
  for state in "${!colours[@]}"; do
    draw=${tabs[$name]//COL/${colours[$state]}}
    convert -size 48x48 xc:none -draw "$draw" -strip "PNG32:${name}_${state}.png"
  done
done
declare -A images=(
  [history_incoming_normal]="#3a9a5b|polyline 24,8 8,24 M|polyline 8,12 8,24 20,24"
  [history_missed_normal]="#d64545|polyline 24,8 8,24 M|polyline 8,12 8,24 20,24"
  [history_outgoing_normal]="#2f7fd6|polyline 8,24 24,8 M|polyline 12,8 24,8 24,20"
  [history_hunt_group_normal]="#6d8599|circle 10,12 10,8 M|circle 22,12 22,8 M|path 'M 3,27 C 3,20 17,20 17,27' M|path 'M 15,27 C 15,20 29,20 29,27'"
  [vm_audio]="#6d8599|circle 9,18 9,13 M|circle 23,18 23,13 M|line 9,23 23,23"
  [vm_video]="#6d8599|roundrectangle 3,9 21,24 3,3 M|polyline 21,14 29,10 29,23 21,19"
  [vm_fax]="#6d8599|rectangle 7,4 25,28 M|line 11,11 21,11 M|line 11,16 21,16 M|line 11,21 18,21"
)
for name in "${!images[@]}"; do
  spec=${images[$name]}
  colour=${spec%%|*}
  shapes=${spec#*|}
  draw="fill none stroke $colour stroke-width 3 ${shapes//M|/}"
  convert -size 32x32 xc:none -draw "$draw" -strip "PNG32:${name}.png"
done
