#!/usr/bin/env python3
"""Proves that the fast tests fail when the game goes wrong in a way a player would notice.

FAULTS below lists such faults, each a change of one source line: the file, the exact text, what
replaces it, and what the player would see. The tool copies the tree (the files git knows of in
this worktree, and new ones not yet added) into build-mutants/src, builds it once into
build-mutants/build with the project's flags and the compiler cache, and then for each fault in
turn puts the change into the copy, builds (incrementally), runs the fast tests (ctest -L unit)
and puts the file back. A fault is caught when some test fails; a fault whose build fails is an
error of the list, not a catch. It ends with "N of M caught" and exits non-zero unless every
fault was caught.

The checks of the sources (format, layers, translations_current, translations_complete, and the
check of this list, mutants) run under the same label but are left out when judging a fault: they
would fail on a changed text or line without testing what the game does. Every replacement is kept
clang-format-clean all the same.

  tools/mutants.py                 every fault
  tools/mutants.py --only A B      some faults, by name
  tools/mutants.py --list          the names, files and what a player sees
  tools/mutants.py --check         only that each fault's text occurs exactly once (no build)
  tools/mutants.py --jobs 3        parallel build jobs and tests (default 3)
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "build-mutants"
SRC = WORK / "src"
BUILD = WORK / "build"
# The checks of the sources, which say nothing of what the game does (see above).
SOURCE_CHECKS = ["format", "layers", "translations_current", "translations_complete", "mutants"]


@dataclass(frozen=True)
class Fault:
    name: str
    file: str  # relative to the tree
    text: str  # must occur exactly once in the file
    replacement: str
    seen: str  # what a player would notice


FAULTS = [
    # The pace of the game.
    Fault("half-speed-steps", "game/StepPacer.h",
          "const { return LastStepTime + uint32_t(speed > 0 ? speed : 0); }",
          "const {\n        return LastStepTime + 2 * uint32_t(speed > 0 ? speed : 0);\n    }",
          "every game runs at half its speed: the next step falls due two Speeds on"),
    Fault("steps-come-early", "game/StepPacer.cpp",
          "if (now - LastStepTime < ms) return false;",
          "if (now - LastStepTime < ms / 2) return false;",
          "the forks move twice as fast as the speed set"),
    Fault("pacing-period-doubled", "app/GameTimer.cpp",
          "const TClock::duration period = std::chrono::milliseconds(Interval);",
          "const TClock::duration period = std::chrono::milliseconds(2 * Interval);",
          "a speed below 10 ms (a settings file may hold one) steps half as often as it says"),
    Fault("step-called-late", "app/GameForm.cpp",
          "timer.CallNextAt(start + std::chrono::milliseconds(int32_t(pacer.NextDue(Speed()) - now)) +",
          "timer.CallNextAt(start + std::chrono::milliseconds(2 * int32_t(pacer.NextDue(Speed()) - now)) +",
          "the window wakes for a step one Speed late: the game runs at half speed"),
    # Scoring and the high score.
    Fault("two-points-a-dish", "game/GameSystem.cpp",
          "Score += taken;", "Score += 2 * taken;",
          "a dish is worth two points"),
    Fault("score-carried-over", "game/GameSystem.cpp",
          "case gmReady: Score = 0; break;", "case gmReady: break;",
          "a new game starts with the last game's score"),
    Fault("lower-score-is-high-score", "game/GameSystem.cpp",
          "if (Score > HighScore) HighScore = Score;", "HighScore = Score;",
          "a poorer game replaces the high score"),
    Fault("tie-not-cheered", "game/GameSystem.h",
          "bool BestResult() const { return Score == HighScore; }",
          "bool BestResult() const { return Score > HighScore; }",
          "a game that makes or ties the high score is shown as a plain game over"),
    # The field's units.
    Fault("one-fork-too-many", "game/GameSystem.cpp",
          "for (int32_t i = 0; i < Options.ForkCount; ++i)",
          "for (int32_t i = 0; i <= Options.ForkCount; ++i)",
          "a game starts with one fork more than the option says"),
    Fault("dishes-not-replaced", "game/GameSystem.cpp",
          "\n            Units.Spawn<TDishUnit>();", "",
          "a dish taken is not replaced: the table empties"),
    Fault("miss-brings-no-fork", "game/GameSystem.cpp",
          "\n    Units.Spawn<TForkUnit>();\n", "\n",
          "a click on the bare table brings no new fork"),
    Fault("miss-leaves-no-mark", "game/GameSystem.cpp",
          "\n    Units.Spawn<TMarkUnit>(x, y);", "",
          "a click on the bare table leaves no spinning mark"),
    Fault("mark-short-lived", "game/MarkUnit.h",
          "constexpr int32_t MarkLife = 12;", "constexpr int32_t MarkLife = 24;",
          "the mark stays twice its time"),
    Fault("forks-slower", "game/ForkUnit.h",
          "constexpr int32_t ForkMinSpeed = 12;", "constexpr int32_t ForkMinSpeed = 6;",
          "forks move slower"),
    Fault("forks-enter-on-field", "game/ForkUnit.cpp",
          "Direction == fdLeft ? W + random(ForkLength) : -(random(ForkLength) + ForkLength);",
          "Direction == fdLeft ? W + random(ForkLength) : -(random(ForkLength) + ForkLength / 2);",
          "a fork from the left pops up on the field instead of sliding in"),
    Fault("entry-band-shifted", "game/ForkUnit.h",
          "constexpr int32_t ForkEntryOffset = 40;", "constexpr int32_t ForkEntryOffset = 20;",
          "forks never pass along the field's top or left edge"),
    Fault("forks-run-out", "game/ForkUnit.cpp",
          "\n        GameSystem->Units.Spawn<TForkUnit>();", "",
          "a fork leaving the field is not replaced: forks run out"),
    Fault("dishes-at-the-edge", "game/DishUnit.h",
          "constexpr int32_t DishEdgeGap = 30;", "constexpr int32_t DishEdgeGap = 10;",
          "dishes lie nearly at the field's edge"),
    # Modes.
    Fault("pointer-may-leave", "app/GameForm.cpp",
          "return GameScreen->Contains(p.x(), p.y());",
          "return GameScreen->Contains(p.x() % 384, p.y() % 320);",
          "the pointer leaving the field to the right or below does not end the game"),
    Fault("title-click-starts-game", "game/GameSystem.cpp",
          "case gmTitle: SetMode(gmReady); return;", "case gmTitle: SetMode(gmPlaying); return;",
          "a click on the title starts a game at once, skipping Ready"),
    Fault("enter-key-ignored", "game/GameSystem.cpp",
          "(key == vkSpace || key == vkReturn)", "(key == vkSpace || key == vkSpace)",
          "Enter no longer gets a game ready"),
    Fault("abort-without-result", "app/GameForm.cpp",
          "if (GameSystem->Mode == gmPlaying) GameSystem->SetMode(gmGameOver);",
          "if (GameSystem->Mode == gmPlaying) GameSystem->SetMode(gmTitle);",
          "a game ended by a menu or another window shows no result and keeps no high score"),
    Fault("pointer-shown-in-game", "game/GameSystem.cpp",
          "Screen->SetCursor(crNone);", "Screen->SetCursor(crDefault);",
          "the pointer stays visible over the field during a game"),
    # Banners.
    Fault("title-says-ready", "game/MessageUnit.cpp",
          "case gmTitle: DrawPlainBanner(canvas, Application->Title()); break;",
          "case gmTitle: DrawPlainBanner(canvas, ReadyBannerText()); break;",
          "the title screen says \"Ready.\""),
    Fault("result-words-swapped", "game/MessageUnit.cpp",
          "\"High-score!!\")\n                               : QCoreApplication::translate(\"TMessageUnit\", \"Game Over!\")",
          "\"Game Over!\")\n                               : QCoreApplication::translate(\"TMessageUnit\", \"High-score!!\")",
          "a high score reads \"Game Over!\" and a plain result \"High-score!!\""),
    Fault("result-spacing", "game/MessageUnit.cpp",
          "QStringLiteral(\"  \") +", "QStringLiteral(\" \") +",
          "the result line has one space before \"Score:\" instead of two"),
    Fault("creature-swapped", "game/MessageUnit.cpp",
          "best ? spCreature : spCreatureEyesAhead", "best ? spCreatureEyesAhead : spCreature",
          "the creature beside the result band cheers the wrong result"),
    Fault("banner-stays-in-old-language", "game/GameSystem.cpp",
          "if (Mode != gmPlaying && Mode != gmClosing) Units.Spawn<TMessageUnit>(true);",
          "if (Mode == gmTitle) Units.Spawn<TMessageUnit>(true);",
          "after choosing another language, Ready and the result stay in the old one"),
    # Sound.
    Fault("score-sounds-as-miss", "game/GameSystem.cpp",
          "GameSound->Play(scScore);", "GameSound->Play(scMiss);",
          "a dish taken plays the miss cue"),
    Fault("silent-game-over", "game/GameSystem.cpp",
          "\n        GameSound->Play(scGameOver);", "",
          "the end of a game plays no cue"),
    Fault("cue-files-swapped", "view/GameSound.cpp",
          "{\"Score.wav\", \"Miss.wav\", \"GameOver.wav\"}",
          "{\"Miss.wav\", \"Score.wav\", \"GameOver.wav\"}",
          "the score and miss cues sound the other's file"),
    Fault("fitted-wave-keeps-its-claim", "sound/WaveFile.cpp",
          "PutLe32(fitted.data() + (wave->Samples - data) - 4, wave->SampleBytes);", "",
          "on Windows a cue whose header claims more than its file holds plays on past its end"),
    Fault("sound-off-ignored", "view/GameSound.cpp",
          "if (!Enabled || int(cue) >= SoundCueCount) return;",
          "if (int(cue) >= SoundCueCount) return;",
          "cues play with Play Sound off"),
    # The settings file.
    Fault("counts-saved-swapped", "settings/SettingsValue.cpp",
          "IntToStr(value.ForkCount), IntToStr(value.DishCount),",
          "IntToStr(value.DishCount), IntToStr(value.ForkCount),",
          "the file holds the dish count where the fork count belongs; other copies read them "
          "swapped"),
    Fault("dishes-load-as-forks", "settings/SettingsValue.cpp",
          "value.DishCount = dishes;", "value.DishCount = forks;",
          "the dish count comes back as the fork count at the next start"),
    Fault("default-speed", "settings/SettingsValue.h",
          "int32_t Speed = 100;", "int32_t Speed = 200;",
          "a first start (or Default) plays at half the speed"),
    Fault("default-sound-off", "settings/SettingsValue.h",
          "bool PlaySound = true;", "bool PlaySound = false;",
          "a first start (or Default) is silent"),
    Fault("other-copy-high-score-lost", "settings/SettingsValue.cpp",
          "return std::max(mine, *file);", "return mine;",
          "a higher score saved by another copy meanwhile is overwritten"),
    # Options, menus and the value dialog.
    Fault("no-fork-game-refused", "settings/SettingsValue.h",
          "constexpr TValueRange ForkCountRange{0, 32};",
          "constexpr TValueRange ForkCountRange{1, 32};",
          "a fork count of 0 cannot be chosen"),
    Fault("speed-top-cut", "settings/SettingsValue.h",
          "constexpr TValueRange SpeedRange{10, 1000};",
          "constexpr TValueRange SpeedRange{10, 500};",
          "speeds above 500 ms cannot be chosen"),
    Fault("no-dish-game-allowed", "settings/SettingsValue.h",
          "constexpr TValueRange DishCountRange{1, 32};",
          "constexpr TValueRange DishCountRange{0, 32};",
          "a game without dishes can be chosen"),
    Fault("range-not-enforced", "app/GameFormCommands.cpp",
          "option.Set(*this, std::clamp(value, option.Range.Low, option.Range.High));",
          "option.Set(*this, std::clamp(value, option.Range.Low, INT32_MAX));",
          "a value above an option's range is taken as typed"),
    Fault("non-number-resets", "app/GameFormCommands.cpp",
          "if (!TryStrToInt(entered->toStdString(), value)) value = current;",
          "if (!TryStrToInt(entered->toStdString(), value)) value = 0;",
          "text that is no number sets the lowest value instead of keeping the option"),
    Fault("dialog-opens-empty", "app/GameFormCommands.cpp",
          "QString text = QString::number(current);", "QString text;",
          "the value dialog opens without the option's current value"),
    Fault("new-goes-to-title", "app/GameFormCommands.cpp",
          "void TGameForm::NewGame() { GameSystem->SetMode(gmReady); }",
          "void TGameForm::NewGame() { GameSystem->SetMode(gmTitle); }",
          "New shows the title instead of Ready"),
    Fault("status-shows-score", "app/GameFormCommands.cpp",
          "tr(\"High-Score: %1\").arg(GameSystem->HighScore)",
          "tr(\"High-Score: %1\").arg(GameSystem->Score)",
          "Status shows the last game's score as the high score"),
    Fault("clear-keeps-high-score", "app/GameFormCommands.cpp",
          "GameSystem->HighScore = 0;", "GameSystem->Score = 0;",
          "Clear leaves the high score as it was"),
    Fault("mouse-up-toggle-dead", "app/GameFormCommands.cpp",
          "SetSenseMouseUp(!SenseMouseUp());", "SetSenseMouseUp(SenseMouseUp());",
          "Sense Mouse Up cannot be switched"),
    Fault("sound-switch-stuck", "app/GameFormCommands.cpp",
          "GameSound->Enabled = !GameSound->Enabled;", "GameSound->Enabled = true;",
          "Play Sound cannot be switched off"),
    Fault("help-ignores-language", "app/GameFormCommands.cpp",
          "if (!language.isEmpty())", "if (language.isEmpty())",
          "the help opens in English whatever language is chosen"),
    Fault("defaults-not-applied", "app/GameFormCommands.cpp",
          "            ApplyDefaults();\n", "",
          "Default, confirmed, changes nothing"),
    Fault("exit-only-hides", "app/GameFormCommands.cpp",
          "void TGameForm::Exit() { close(); }", "void TGameForm::Exit() { hide(); }",
          "Exit hides the window but the program keeps running and saves nothing"),
    Fault("loaded-speed-ignored", "app/GameFormSettings.cpp",
          "SetSpeed(value.Speed);", "SetSpeed(100);",
          "the speed chosen is back to 100 ms at the next start"),
    Fault("foreign-digits-off-by-one", "app/ValueDialog.cpp",
          "c = QChar(u'0' + c.digitValue());", "c = QChar(u'1' + c.digitValue());",
          "digits typed on an Arabic or a full-width keyboard enter another number"),
    Fault("cancel-applies", "app/ValueDialog.cpp",
          "connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);",
          "connect(cancelButton, &QPushButton::clicked, this, &QDialog::accept);",
          "Cancel in the value dialog applies the typed value"),
    # The window.
    Fault("saved-left-is-top", "app/GameFormSettings.cpp",
          "value.Left = position.x();", "value.Left = position.y();",
          "the window reopens at the wrong place"),
]


def check(faults):
    """Names each fault whose text does not occur exactly once; True when none."""
    good = True
    names = [fault.name for fault in faults]
    for name in sorted({n for n in names if names.count(n) > 1}):
        print(f"{name}: listed twice")
        good = False
    for fault in faults:
        path = ROOT / fault.file
        count = path.read_text(encoding="utf-8").count(fault.text) if path.is_file() else 0
        if count != 1:
            print(f"{fault.name}: stale, its text occurs {count} times in {fault.file}")
            good = False
        if fault.text == fault.replacement:
            print(f"{fault.name}: the replacement changes nothing")
            good = False
    return good


def tree_files():
    """The worktree's files as git knows them, with new files not yet added."""
    out = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                         cwd=ROOT, check=True, capture_output=True).stdout
    return sorted({name for name in out.decode().split("\0") if name})


def sync_copy():
    """Brings build-mutants/src level with the tree, touching only files that differ, so the
    incremental build rebuilds only what changed."""
    wanted = set()
    for name in tree_files():
        source, target = ROOT / name, SRC / name
        if source.is_symlink() or not source.is_file():
            if source.is_symlink():
                wanted.add(name)
                if not (target.is_symlink() and os.readlink(target) == os.readlink(source)):
                    target.parent.mkdir(parents=True, exist_ok=True)
                    if target.exists() or target.is_symlink():
                        target.unlink()
                    os.symlink(os.readlink(source), target)
            continue
        wanted.add(name)
        data = source.read_bytes()
        if target.is_file() and not target.is_symlink() and target.read_bytes() == data:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        if target.is_symlink():
            target.unlink()
        target.write_bytes(data)
        shutil.copymode(source, target)
    # Files gone from the tree go from the copy too.
    for path in sorted(SRC.rglob("*"), reverse=True):
        rel = path.relative_to(SRC).as_posix()
        if path.is_symlink() or path.is_file():
            if rel not in wanted:
                path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def environment():
    env = dict(os.environ)
    env.setdefault("CCACHE_DIR", str(Path.home() / ".cache/platterdash/ccache"))
    env.setdefault("CCACHE_MAXSIZE", "4G")
    env.update(CCACHE_NOHASHDIR="1", CCACHE_BASEDIR=str(WORK),
               CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime")
    return env


def configure(env):
    if (BUILD / "build.ninja").is_file():
        return
    release = subprocess.run([str(SRC / "tools/release-flags.sh")], check=True,
                             capture_output=True, text=True, env=env).stdout.splitlines()
    subprocess.run(["cmake", "-S", str(SRC), "-B", str(BUILD), "-G", "Ninja", *release,
                    "-DCMAKE_COMPILE_WARNING_AS_ERROR=ON", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache",
                    "-DBUILD_TESTING=ON", "-DPLATTERDASH_BENCH=OFF",
                    "-DPLATTERDASH_REQUIRE_TEST_TOOLS=ON"],
                   check=True, env=env, stdout=subprocess.DEVNULL)


def call(command, env):
    """Runs a command in a process group of its own, which goes whole when this tool is stopped;
    its exit code and output."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, start_new_session=True)
    try:
        output, _ = process.communicate()
    except BaseException:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        raise
    return process.returncode, output


def build(env, jobs):
    """Builds the copy; the output when it failed, else None."""
    code, output = call(["cmake", "--build", str(BUILD), "-j", str(jobs)], env)
    return None if code == 0 else output


def run_tests(env, jobs):
    """Runs the fast tests but the source checks; the names of those that failed (the test cases
    where a test program says which)."""
    exclude = "^(" + "|".join(SOURCE_CHECKS) + ")$"
    code, output = call(["ctest", "--test-dir", str(BUILD), "-L", "unit", "-E", exclude, "-j",
                         str(jobs), "--output-on-failure", "--no-tests=error"], env)
    if code == 0:
        return []
    programs = re.findall(r"^\s*\d+ - (\S+) \(", output, re.MULTILINE)
    cases = re.findall(r"^\[  FAILED  \] (\S+\.\S+?)(?:,| \(|$)", output, re.MULTILINE)
    return sorted(set(cases)) or programs or ["ctest failed"]


class Interrupted(Exception):
    pass


def on_signal(signum, frame):
    raise Interrupted(signal.Signals(signum).name)


def run(faults, jobs):
    env = environment()
    started = time.monotonic()
    sync_copy()
    configure(env)
    failed = build(env, jobs)
    if failed:
        print(failed[-4000:])
        print("the unchanged tree does not build")
        return 2
    broken = run_tests(env, jobs)
    if broken:
        print("the unchanged tree fails its tests: " + ", ".join(broken))
        return 2
    print(f"unchanged tree: built and passed in {time.monotonic() - started:.0f} s")

    caught, escaped, errors = [], [], []
    for fault in faults:
        path = SRC / fault.file
        original = path.read_bytes()
        text = original.decode("utf-8")
        if text.count(fault.text) != 1:
            print(f"{fault.name}: STALE (the text does not occur exactly once in {fault.file})")
            errors.append(fault.name)
            continue
        begun = time.monotonic()
        try:
            path.write_bytes(text.replace(fault.text, fault.replacement).encode("utf-8"))
            failed = build(env, jobs)
            broken = None if failed else run_tests(env, jobs)
        finally:
            # Back as it was (with a new time, so the next build compiles it again).
            path.write_bytes(original)
        took = f"{time.monotonic() - begun:.0f} s"
        if failed:
            print(f"{fault.name}: ERROR, the build fails ({took})")
            print("    " + "\n    ".join(failed.strip().splitlines()[-12:]))
            errors.append(fault.name)
        elif broken:
            more = f" and {len(broken) - 3} more" if len(broken) > 3 else ""
            print(f"{fault.name}: caught by {', '.join(broken[:3])}{more} ({took})")
            caught.append(fault.name)
        else:
            print(f"{fault.name}: NOT CAUGHT: {fault.seen} ({took})")
            escaped.append(fault.name)
        sys.stdout.flush()

    print(f"\n{len(caught)} of {len(faults)} caught in {time.monotonic() - started:.0f} s")
    if escaped:
        print("not caught: " + " ".join(escaped))
    if errors:
        print("errors in the list: " + " ".join(errors))
    # The build left as the unchanged tree's, for the next run.
    build(env, jobs)
    return 0 if len(caught) == len(faults) else 1


def main():
    parser = argparse.ArgumentParser(
        description="Checks that the fast tests catch faults a player would notice.")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="run only these faults")
    parser.add_argument("--jobs", type=int, default=3, help="build jobs and tests at once")
    parser.add_argument("--list", action="store_true", help="list the faults")
    parser.add_argument("--check", action="store_true",
                        help="only check that each fault's text occurs once in its file")
    args = parser.parse_args()

    faults = FAULTS
    if args.only:
        unknown = sorted(set(args.only) - {fault.name for fault in FAULTS})
        if unknown:
            parser.error("no such fault: " + " ".join(unknown))
        faults = [fault for fault in FAULTS if fault.name in args.only]
    if args.list:
        for fault in faults:
            print(f"{fault.name:28} {fault.file:28} {fault.seen}")
        return 0
    if not check(faults):
        return 1
    if args.check:
        print(f"{len(faults)} faults, each text found once")
        return 0
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGHUP, on_signal)
    try:
        return run(faults, args.jobs)
    except (KeyboardInterrupt, Interrupted) as stop:
        print(f"\nstopped ({stop or 'interrupted'}); the copy is restored")
        return 130


if __name__ == "__main__":
    sys.exit(main())
