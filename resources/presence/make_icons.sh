#!/usr/bin/env bash
# Draws the presence icons (32x32, shown at 16x16 or smaller), in the theme's symbolic colours: a dot
# of the state's colour with a white mark for where the person is (on the mobile, at the desk phone,
# in a call, in a meeting, not to be disturbed). The user's own icons have a white rim besides, as
# they sit on the user's photo.
set -eu
cd "$(dirname "$0")"
green="#28d47b" orange="#ffb340" red="#ff3347" grey="#b4b4b4"
dot() { echo "fill $1 stroke none circle 16,16 16,1.5"; }
rim="fill none stroke white stroke-width 2.5 circle 16,16 16,2.75"
declare -A marks=(
  [none]=""
  [mobile]="fill none stroke white stroke-width 2.4 roundrectangle 11.5,7 20.5,25 2.5,2.5 fill white stroke none circle 16,21.5 16,20.3"
  [desk]="fill white stroke none roundrectangle 8,16 24,23.5 2,2 roundrectangle 9,9.5 23,13 1.75,1.75"
  # A handset's arc.
  [call]="fill none stroke white stroke-width 3.4 stroke-linecap round stroke-linejoin round polyline 8.3,18.8 9.5,16.6 11.1,14.8 13.1,13.6 15.3,13.0 17.5,13.2 19.6,13.9 21.5,15.3 23.0,17.3"
  [meeting]="fill none stroke white stroke-width 2.2 rectangle 9,10 23,23 line 9,14.5 23,14.5"
  [dnd]="fill white stroke none roundrectangle 8,14.25 24,17.75 1.75,1.75"
)
draw() { # name colour mark own
  local extra=""
  [ "$4" = own ] && extra="$rim"
  convert -size 32x32 xc:none -draw "$(dot "$2") ${marks[$3]} $extra" -strip "PNG32:$1.png"
}
draw presence_present "$green" none other
draw presence_away "$orange" none other
draw presence_busy "$red" none other
draw presence_inactive "$grey" none other
draw presence_onmobile "$green" mobile other
draw presence_ondesk "$green" desk other
draw presence_awayonmobile "$orange" mobile other
draw presence_offlineincall "$grey" call other
draw presence_incall "$red" call other
draw presence_inmeeting "$red" meeting other
draw presence_dnd "$red" dnd other
# Asked for and not answered yet: a ring without its dot.
convert -size 32x32 xc:none -draw "fill none stroke $grey stroke-width 3 circle 16,16 16,3" -strip "PNG32:presence_pending.png"
draw ownpresence_online "$green" none own
draw ownpresence_onlineondesk "$green" desk own
draw ownpresence_onlineonmobile "$green" mobile own
draw ownpresence_away "$orange" none own
draw ownpresence_awayonmobile "$orange" mobile own
draw ownpresence_busy "$red" none own
draw ownpresence_busyincall "$red" call own
draw ownpresence_busyinmeeting "$red" meeting own
draw ownpresence_offline "$grey" none own
draw ownpresence_offlineincall "$grey" call own
