#!/usr/bin/env bash
# The three cues of the game built for Windows, heard under Wine: the game plays them with
# PlaySound, Wine's PulseAudio driver takes them to a PulseAudio server of the test's own whose
# only sink is a null sink, and parec records that sink's monitor. A dish taken plays the score
# cue, a click on bare table the miss cue, the pointer leaving the table the game-over cue, each
# found in the recording after the moment it was asked for (find-cues.py), and nothing else is
# heard. The null sink renders ahead and rewinds for a new stream, which its monitor does not
# follow (a short cue would go unrecorded): it runs without rewinds.
# Run inside `xvfb-run -a`. Usage: cues.sh <template folder> <deploy folder>
source "$(dirname "$0")/lib/window.sh"
begin_wine_test "$1" "$2"
for tool in pulseaudio parec python3; do
    command -v $tool >/dev/null || fail "$tool is missing: tools/setup-deps.sh test installs it"
done

# The sound server and the recorder, as the user, ended with the test (their process group).
pulse=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime"
    PULSE_SERVER="unix:$runtime/pulse.socket")
hand_over
"${wine_as_user[@]}" "${pulse[@]}" setsid pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --disable-shm=yes --log-target=stderr \
    --load="module-native-protocol-unix socket=$runtime/pulse.socket auth-anonymous=1" \
    --load="module-null-sink sink_name=recorded rate=44100 channels=2 norewinds=1" \
    >"$work/pulseaudio.log" 2>&1 &
PULSE_PID=$!
trap 'kill -- -$PULSE_PID 2>/dev/null || true; end_wine_test' EXIT
wait_until 10 test -S "$runtime/pulse.socket" || fail "no sound server: $(tail -3 "$work/pulseaudio.log")"
recording=$runtime/recorded.raw
"${wine_as_user[@]}" "${pulse[@]}" parec --device=recorded.monitor --format=s16le --rate=44100 \
    --channels=2 --latency-msec=10 --file-format=raw --raw "$recording" &
wait_until 5 test -s "$recording" || fail "parec records nothing"

# The frame of the recording reached now.
now() {
    echo $(($(stat -c %s "$recording") / 4))
}
# Waits until the recording reaches $2 frames past frame $1: a cue asked for at $1 has played
# out within that time, and find-cues.py looks for it no further.
recorded_past() {
    local from=$1 frames=$2
    wait_until 20 eval '(($(now) >= from + frames))' || fail "the recording stopped at frame $(now)"
}
# What find-cues.py looks through after each cue's frame: 1.5 s.
cue_frames=66150

printf '[Settings]\r\nValues=250,0,0,0,0,6,-1,0,0,\r\n\r\n' >"$settings"
# A sound server buffer of 100 ms (PulseAudio's client library reads PULSE_LATENCY_MSEC) rides
# out the moments another build takes both cores.
GAME_LOG_NAME=wine-cues.log start_wine_game PULSE_SERVER="unix:$runtime/pulse.socket" \
    PULSE_LATENCY_MSEC=100
xdotool key space
wait_until 3 ready_shown || fail "no Ready screen"
click_field 200 300
expect_pixel 0 0 00E000

# Each cue plays out before the screen is read again: a screenshot takes a core for a moment,
# and on a busy machine the player may starve then.
score=$(now)
take_a_dish recorded_past "$score" $cue_frames
field_shot
read -r mx my < <(find_bare_spot) || fail "no bare table to click"
miss=$(now)
click_field "$mx" "$my"
recorded_past "$miss" $cue_frames
over=$(now)
leave_field
recorded_past "$over" $cue_frames
wait_until 5 result_band || fail "no result banner after the pointer left"

sound=$game/Sound
python3 "$(dirname "$0")/lib/find-cues.py" "$recording" 44100 2 "$sound/Score.wav:$score" \
    "$sound/Miss.wav:$miss" "$sound/GameOver.wav:$over" || fail "the cues were not heard as asked"
wmctrl -c Platterdash
expect_game_exit
echo "cues: ok"
