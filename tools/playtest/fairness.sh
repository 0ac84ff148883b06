#!/usr/bin/env bash
# The fairness ride over the whole course: every variant of every segment, at both ends of the speeds at
# which it appears, ridden by the bot; fails when any row was hit. Each segment rides in a game of its
# own, from the home screen of a player who has been through the tutorials, so that what a segment
# meets does not hang on the segments ridden before it: a layout can be tuned, and ridden again alone,
# and gives the row it gives here.
#     tools/playtest/fairness.sh [PLAYTEST] [JOBS]       (make fairness)
set -uo pipefail
playtest=${1:-build/release/playtest}
jobs=${2:-4}
here=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The segments the sections' pools can hold: each section's own, but its start, and the bosses.
segments=()
for file in "$here"/assets/data/world/segments/{beach,shipwreck,volcano}/*.yaml \
  "$here"/assets/data/world/segments/boss-*.yaml; do
  grep -q "SegmentObjectData" "$file" || continue
  name=${file#"$here"/assets/data/world/segments/}
  name=${name%.yaml}
  [[ $name == */start ]] && continue
  segments+=("$name")
done

ride() {
  local i=$1 segment=$2
  printf '%s\n' "until State_Game_SplashScreen 10" "until State_Meta_Main 30" "wait 1.5" \
    "click MetaUIController.kiroBtn" "until State_UI_SelectFastForwardBooster 30" "wait 1.2" \
    "click BoosterScreenController.continueButton" "until State_Level_Kiroing 30" "fairness $segment" |
    SDL_AUDIODRIVER=dummy "$playtest" --veteran - >"$out/$i.txt" 2>&1
  echo $? >"$out/$i.status"
}
export -f ride
export playtest out

for i in "${!segments[@]}"; do printf '%s %s\n' "$i" "${segments[$i]}"; done |
  xargs -P "$jobs" -L 1 bash -c 'ride "$0" "$1"'

status=0
printf '%-10s %-40s %7s %6s %5s %5s %7s\n' section segment variant speed rides hits pickups
for i in "${!segments[@]}"; do
  grep -v '^section' "$out/$i.txt"
  [[ $(cat "$out/$i.status" 2>/dev/null) == 0 ]] || status=1
done
exit $status
