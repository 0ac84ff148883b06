#!/usr/bin/env bash
# The fairness ride over the whole course: every variant of every segment, at both ends of the speeds at
# which it appears, ridden by the bot; fails when any row was hit. The sections ride side by side, one
# scripted player each, from the home screen of a player who has been through the tutorials.
#     tools/playtest/fairness.sh [PLAYTEST]       (make fairness)
set -uo pipefail
playtest=${1:-build/release/playtest}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
patterns=(beach/ shipwreck/ volcano/ boss-)
for i in "${!patterns[@]}"; do
  printf '%s\n' "until State_Game_SplashScreen 10" "until State_Meta_Main 30" "wait 1.5" \
    "click MetaUIController.kiroBtn" "until State_UI_SelectFastForwardBooster 30" "wait 1.2" \
    "click BoosterScreenController.continueButton" "until State_Level_Kiroing 30" "fairness ${patterns[$i]}" |
    SDL_AUDIODRIVER=dummy "$playtest" --veteran - >"$out/$i.txt" 2>&1 &
done
for i in "${!patterns[@]}"; do wait -n || status=1; done
for i in "${!patterns[@]}"; do grep -v '^section' "$out/$i.txt"; done
exit $status
