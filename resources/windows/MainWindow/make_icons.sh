#!/usr/bin/env bash
# Draws the left-pane view icons (48x48, shown at 24x24) in their four states.
set -eu
cd "$(dirname "$0")"
declare -A shapes=(
  [lp_contacts]="fill COL stroke none circle 24,15 24,6.5 path 'M 8,42 C 8,30 14,26 24,26 C 34,26 40,30 40,42 Z'"
  [lp_history_call]="fill none stroke COL stroke-width 3.5 circle 24,24 24,7 polyline 24,13 24,24 31,29"
  [lp_history_chat]="fill COL stroke none roundrectangle 6,8 42,34 7,7 path 'M 14,33 L 12,43 L 24,33 Z'"
  [lp_dialpad]="fill COL stroke none circle 12,7 12,3 circle 24,7 24,3 circle 36,7 36,3 circle 12,18 12,14 circle 24,18 24,14 circle 36,18 36,14 circle 12,29 12,25 circle 24,29 24,25 circle 36,29 36,25 circle 24,40 24,36"
  [lp_extapp]="fill none stroke COL stroke-width 3.5 circle 24,24 24,7 ellipse 24,24 7,17 0,360 line 7,24 41,24 line 10,15 38,15 line 10,33 38,33"
  [lp_hub]="fill COL stroke none roundrectangle 7,7 21,21 3,3 roundrectangle 27,7 41,21 3,3 roundrectangle 7,27 21,41 3,3 roundrectangle 27,27 41,41 3,3"
  [lp_directory]="fill none stroke COL stroke-width 3.5 roundrectangle 9,5 39,43 4,4 fill COL stroke none circle 24,19 24,14.5 path 'M 15,35 C 15,28 19,26 24,26 C 29,26 33,28 33,35 Z'"
)
declare -A colours=([normal]="#a9bccb" [hover]="#ffffff" [active]="#ffffff" [active_hover]="#ffffff")
for name in "${!shapes[@]}"; do
  for state in "${!colours[@]}"; do
    draw=${shapes[$name]//COL/${colours[$state]}}
    convert -size 48x48 xc:none -draw "$draw" -strip "PNG32:${name}_${state}.png"
  done
done
