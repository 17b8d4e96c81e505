#!/usr/bin/env python3
"""Plays the real window for a while, as a player would, and watches how much memory it holds.

usage: tools/window_soak.py BRANKVEL [MINUTES] [--playtest PLAYTEST] [--shots DIR] [--display N]

It opens a 720x1280 window on a display of its own, from a new profile, and plays with the mouse and
the keys: three chases and a mission in turn, swipes at a person's pace, the result, then home, and
after every second outing once more first. Every five minutes, and at the end, it prints the highest
resident memory since the last line and the current one, and at last a line of JSON with the runs
that the game's log counts. It fails when the game ends or reports a fault, or
when it cannot find its way home.

The five lessons that open the chase are won first by playtest (from beside BRANKVEL unless given),
which also draws the home and result screens, whose buttons tell the screens apart in the window.
Run it as it is, or under taskset to keep it to some of the cores. It takes MINUTES (20 unless
given) and about half a minute more.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 720, 1280
# The window takes nine tenths of the display's height, up to 1280 pixels.
DISPLAY_SIZE = '1440x1600x24'
MINUTES_PER_SAMPLE = 5
SECONDS_TO_HOME_PEAK = 13
PATIENCE_SECONDS = 120
LONGEST_RUN_SECONDS = 300
SETTLE_SECONDS = 1.5

# Places in the layout's 320 by 480 units.
CHASE = (252, 361)
MISSIONS = (160, 390)
MIDDLE = (160, 240)
RESULT_RESTART = (288, 453)
SWIPE_FROM = (160, 375)  # below the windows that a run may open, and clear of the pause button
SWIPES = [(-90, 0), (90, 0), (-90, 0), (90, 0), (0, -90), (0, 90)]  # a change of lane twice as often
# The same turns for every build, so that two builds play alike: the swipes alone are random.
MISSION_EVERY = 4
REPLAY_EVERY = 2
FIRST_MISSION = 6  # the first one past the lessons, free to play again and again

# Spots on buttons and bars that stay put on a screen, wherever its scene is. The two windows that
# stand over home without dimming it cover the band at y = 200.
HOME_SPOTS = [(18, 445), (45, 440), (130, 390), (190, 390), (160, 470), (300, 460)]
HOME_CLEAR_BAND = [(100, 200), (160, 200), (220, 200)]
RESULT_SPOTS = [(28, 453), (18, 445), (288, 453), (298, 445), (160, 470), (300, 460), (20, 460), (45, 440)]
SPOT_TOLERANCE = 30
RUN_ENDED = 'Analytics: FpsGameAverage'  # the game's log line at the end of every run

THUMB_W, THUMB_H = 90, 160

LESSONS = ''.join(f'level {n}\nautoplay 300\nhome\n' for n in range(1, 6))
PICTURES = f'''home
wait 2
shot home.png
chase
until 5 90
wait 2
shot result.png
home
find {FIRST_MISSION}
'''


def fail(message, log=None):
    print(f'FAILED: {message}', file=sys.stderr)
    if log and log.exists():
        print(''.join(log.read_text(errors='replace').splitlines(True)[-20:]), file=sys.stderr, end='')
    sys.exit(1)


def read_ppm(data):
    """The pixels of a binary PPM of the thumbnail's size, as bytes: three for each, row by row."""
    size = THUMB_W * THUMB_H * 3
    if data.split()[:4] != [b'P6', str(THUMB_W).encode(), str(THUMB_H).encode(), b'255'] or len(data) < size:
        raise ValueError('not a picture of the expected size')
    return data[-size:]


def thumbnail(picture):
    """The picture, from a file or from standard input, shrunk to a few pixels for each button."""
    piped = isinstance(picture, bytes)
    data = subprocess.run(['convert', 'ppm:-' if piped else str(picture), '-scale', f'{THUMB_W}x{THUMB_H}!',
                           '-depth', '8', 'ppm:-'], input=picture if piped else None, capture_output=True,
                          check=True).stdout
    return read_ppm(data)


def colour_at(pixels, spot):
    x, y = int(spot[0] * THUMB_W / 320), int(spot[1] * THUMB_H / 480)
    i = (y * THUMB_W + x) * 3
    return pixels[i:i + 3]


def matches(pixels, reference, spots):
    """How many of the spots have the reference's colour."""
    return sum(max(abs(a - b) for a, b in zip(colour_at(pixels, s), colour_at(reference, s))) <= SPOT_TOLERANCE
               for s in spots)


class Profile:
    """A new save folder, with the lessons won, and the pictures that playtest drew from a copy of it."""

    def __init__(self, work, playtest):
        self.data_home = work / 'data'
        folder = self.data_home / 'brankvel'
        folder.mkdir(parents=True)
        self._playtest(playtest, folder, LESSONS, work / 'lessons.log')
        pictures = work / 'pictures'
        shutil.copytree(folder, pictures / 'brankvel')
        out = self._playtest(playtest, pictures / 'brankvel', PICTURES, work / 'pictures.log', cwd=pictures)
        self.home = thumbnail(pictures / 'home.png')
        self.result = thumbnail(pictures / 'result.png')
        x, y = out.split()[:2]
        self.first_mission = (int(x), int(y))

    @staticmethod
    def _playtest(playtest, folder, script, log, cwd=None):
        with open(log, 'w') as errors:
            run = subprocess.run([playtest, '--size', f'{WIDTH}x{HEIGHT}', '--data', str(folder), 'script',
                                  '-'], input=script, text=True, stdout=subprocess.PIPE, stderr=errors, cwd=cwd)
        if run.returncode != 0:
            fail(f'playtest could not prepare the profile: {run.stdout[-300:]}', log)
        return run.stdout


class Game:
    """The real program in its window, on a display of its own."""

    def __init__(self, work):
        self.work, self.log = work, work / 'log'
        self.display = self.process = self.window = None

    def start(self, brankvel, profile, display_number=None):
        work, ready = self.work, self.work / 'display'
        with open(ready, 'w') as sink:
            which = [f':{display_number}'] if display_number is not None else []
            self.display = subprocess.Popen(['Xvfb', *which, '-displayfd', str(sink.fileno()), '-screen', '0',
                                             DISPLAY_SIZE, '-nolisten', 'tcp', '-noreset'],
                                            pass_fds=[sink.fileno()], stderr=subprocess.DEVNULL)
        self.wait_for('the display', lambda: ready.read_text().strip() or self.display.poll() is not None)
        if self.display.poll() is not None:
            fail('the display did not start: is that number taken?')
        env = {k: v for k, v in os.environ.items()
               if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'SDL_VIDEODRIVER', 'LANG', 'LANGUAGE')}
        env.update(DISPLAY=':' + ready.read_text().strip(), XDG_DATA_HOME=str(profile.data_home),
                   XDG_RUNTIME_DIR=str(work), LC_ALL='C', ALSOFT_DRIVERS='null', SDL_AUDIODRIVER='dummy')
        self.env = env
        with open(self.log, 'w') as log:
            self.process = subprocess.Popen([brankvel], stdout=log, stderr=subprocess.STDOUT, env=env)
        self.started = time.monotonic()
        self.wait_for('the window', self._find_window)

    def wait_for(self, what, check):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not check():
            if self.process and not self.alive():
                self.died(f'before {what}')
            if time.monotonic() > deadline:
                fail(f'waited in vain for {what}', self.log)
            time.sleep(0.2)

    def _find_window(self):
        found = self.xdotool('search', '--onlyvisible', '--name', '^Brankvel$', check=False).split()
        self.window = found[0] if found else None
        return self.window

    def alive(self):
        return self.process.poll() is None

    def minutes(self):
        return (time.monotonic() - self.started) / 60

    def died(self, when=''):
        fail(f'the game ended {when or "after %.1f minutes" % self.minutes()}, '
             f'with status {self.process.returncode}', self.log)

    def xdotool(self, *words, check=True):
        run = subprocess.run(['xdotool', *words], env=self.env, capture_output=True, text=True)
        if check and run.returncode != 0 and self.alive():
            fail(f'xdotool {" ".join(words)}: {run.stderr.strip()}', self.log)
        return run.stdout

    @staticmethod
    def pixels(spot):
        return [str(round(spot[0] * WIDTH / 320)), str(round(spot[1] * HEIGHT / 480))]

    def tap(self, spot):
        self.xdotool('mousemove', '--window', self.window, *self.pixels(spot), 'click', '1')

    def swipe(self, dx, dy, steps=6, seconds=0.12):
        x, y = SWIPE_FROM
        words = ['mousemove', '--window', self.window, *self.pixels((x, y)), 'mousedown', '1']
        for i in range(1, steps + 1):
            words += ['sleep', f'{seconds / steps:.3f}', 'mousemove', '--window', self.window,
                      *self.pixels((x + dx * i / steps, y + dy * i / steps))]
        self.xdotool(*words, 'mouseup', '1')

    def back(self):
        self.xdotool('key', '--window', self.window, 'Escape')

    def look(self):
        if not self.alive():
            self.died()
        window = subprocess.run(['import', '-display', self.env['DISPLAY'], '-window', self.window, 'ppm:-'],
                                capture_output=True)
        if window.returncode != 0 and self.alive():
            fail(f'cannot capture the window: {window.stderr.decode(errors="replace").strip()}', self.log)
        if not self.alive():
            self.died()
        return thumbnail(window.stdout)

    def shoot(self, path):
        subprocess.run(['import', '-display', self.env['DISPLAY'], '-window', self.window, str(path)],
                       check=False)

    def count(self, words):
        return self.log.read_text(errors='replace').count(words)

    def lines_after(self, words):
        """What follows the words on each line of the log that holds them."""
        lines = self.log.read_text(errors='replace').splitlines()
        return [line.split(words, 1)[1] for line in lines if words in line]

    def stop(self):
        if self.process and self.alive():
            self.process.terminate()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.display:
            self.display.terminate()
            self.display.wait()


def status_megabytes(pid, key):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith(key):
                return int(line.split()[1]) / 1024
    return 0.0


class MemoryWatch(threading.Thread):
    """Prints the highest resident size of each five minutes, and lets it start again from the current one."""

    def __init__(self, game):
        super().__init__(daemon=True)
        self.game, self.peaks, self.home_peak, self.sampled_at = game, [], None, 0.0
        self.finished = threading.Event()

    def run(self):
        pid = self.game.process.pid
        next_sample = MINUTES_PER_SAMPLE
        while not self.finished.wait(0.5):
            if not self.game.alive():
                return
            try:
                if self.home_peak is None and self.game.minutes() * 60 >= SECONDS_TO_HOME_PEAK:
                    self.home_peak = status_megabytes(pid, 'VmHWM:')
                    print(f'{SECONDS_TO_HOME_PEAK} s: {self.home_peak:.0f} MB at most', flush=True)
                if self.game.minutes() >= next_sample:
                    self.sample(pid, f'{next_sample} min')
                    next_sample += MINUTES_PER_SAMPLE
            except FileNotFoundError:
                return

    def sample(self, pid, when):
        peak, now = status_megabytes(pid, 'VmHWM:'), status_megabytes(pid, 'VmRSS:')
        self.peaks.append(round(peak))
        self.sampled_at = self.game.minutes()
        print(f'{when}: {peak:.0f} MB at most, {now:.0f} MB now', flush=True)
        with open(f'/proc/{pid}/clear_refs', 'w') as refs:
            refs.write('5')


class Player:
    def __init__(self, game, profile, shots):
        self.game, self.profile, self.shots = game, profile, shots
        self.results = self.lost = self.outings = 0
        self.taken = set()

    def snapshot(self, name):
        if self.shots and name not in self.taken:
            self.taken.add(name)
            self.game.shoot(self.shots / f'{name}.png')

    def at_home(self, pixels):
        return (matches(pixels, self.profile.home, HOME_SPOTS) == len(HOME_SPOTS) and
                matches(pixels, self.profile.home, HOME_CLEAR_BAND) >= 2)

    def at_result(self, pixels):
        return matches(pixels, self.profile.result, RESULT_SPOTS) >= len(RESULT_SPOTS) - 1

    def go_home(self):
        """Steps back until home shows with no window over it."""
        for _ in range(20):
            if self.at_home(self.game.look()):
                return True
            self.game.back()
            time.sleep(SETTLE_SECONDS)
        self.lost += 1
        self.snapshot(f'lost-{self.lost}')
        return False

    def play_run(self, ends_by, kind):
        """Swipes and taps until the run ends, then waits for its result."""
        runs_ended = self.game.count(RUN_ENDED)
        begun = time.monotonic()
        next_look = begun + 2
        while time.monotonic() - begun < LONGEST_RUN_SECONDS and time.monotonic() < ends_by:
            if random.random() < 0.1:
                self.game.tap(MIDDLE)
            else:
                self.game.swipe(*random.choice(SWIPES))
            time.sleep(random.uniform(0.6, 1.6))
            if time.monotonic() >= next_look:
                next_look = time.monotonic() + 2
                if time.monotonic() - begun > 6:
                    self.snapshot(f'{kind}-run')
                if self.game.count(RUN_ENDED) > runs_ended or self.at_result(self.game.look()):
                    return self.await_result(kind)
        return False

    def await_result(self, kind):
        """The save-me window goes by itself; a window over the result is stepped back from."""
        for tries in range(12):
            time.sleep(SETTLE_SECONDS)
            pixels = self.game.look()
            if self.at_result(pixels):
                self.results += 1
                self.snapshot(f'{kind}-result')
                return True
            if self.at_home(pixels):
                return False
            if tries >= 4 and tries % 2 == 0:
                self.snapshot(f'over-result-{tries}')
                self.game.back()
        return False

    def after_result(self, ends_by, kind):
        """Once more now and then, with the rating window closed first; otherwise home."""
        time.sleep(SETTLE_SECONDS)
        if self.game.count('Popup RateIt') > self.rate_its:
            self.rate_its = self.game.count('Popup RateIt')
            self.snapshot('rate-it')
            self.game.back()
            time.sleep(SETTLE_SECONDS)
        if self.outings % REPLAY_EVERY != 0 or time.monotonic() >= ends_by:
            return
        lives_out = self.game.count('Popup NoMoreLives')
        self.game.tap(RESULT_RESTART)
        time.sleep(3)
        if self.game.count('Popup NoMoreLives') > lives_out or self.at_result(self.game.look()):
            return
        self.play_run(ends_by, kind)

    def chase(self, ends_by):
        lives_out = self.game.count('Popup NoMoreLives')
        self.game.tap(CHASE)
        time.sleep(3)
        if self.game.count('Popup NoMoreLives') > lives_out:
            self.snapshot('no-more-lives')
            return self.mission(ends_by)
        if self.at_home(self.game.look()):
            return
        if self.play_run(ends_by, 'chase'):
            self.after_result(ends_by, 'chase')

    def mission(self, ends_by):
        self.go_home()
        self.game.tap(MISSIONS)
        time.sleep(2.5)
        if self.at_home(self.game.look()):
            return
        self.snapshot('map')
        started = self.game.count('Analytics: Mission Lev_')
        self.game.tap(self.profile.first_mission)
        time.sleep(2.5)
        if self.game.count('Analytics: Mission Lev_') == started:
            return
        self.snapshot('goal')
        self.game.tap(MIDDLE)
        if self.play_run(ends_by, 'mission'):
            self.after_result(ends_by, 'mission')

    def play(self, minutes):
        ends_by = self.game.started + minutes * 60
        self.rate_its = 0
        self.game.wait_for('the home screen', lambda: self.at_home(self.game.look()))
        self.snapshot('home')
        next_shot = MINUTES_PER_SAMPLE
        while time.monotonic() < ends_by:
            if not self.go_home() and self.lost >= 3:
                fail(f'cannot find the way home after {self.game.minutes():.1f} minutes', self.game.log)
            if self.game.minutes() >= next_shot:
                self.snapshot(f'home-{next_shot}-min')
                next_shot += MINUTES_PER_SAMPLE
            self.outings += 1
            if self.outings % MISSION_EVERY == 0:
                self.mission(ends_by)
            else:
                self.chase(ends_by)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('brankvel', type=Path)
    parser.add_argument('minutes', type=float, nargs='?', default=20)
    parser.add_argument('--playtest', type=Path)
    parser.add_argument('--shots', type=Path, help='a folder for a few pictures of the way')
    parser.add_argument('--display', type=int, help='the number of the display to open, if not the first free')
    parser.add_argument('--seed', type=int, default=1)
    options = parser.parse_args()
    random.seed(options.seed)
    brankvel = options.brankvel.resolve()
    playtest = (options.playtest or brankvel.parent / 'playtest').resolve()
    if options.shots:
        options.shots.mkdir(parents=True, exist_ok=True)

    work = Path(tempfile.mkdtemp())
    game = Game(work)
    try:
        profile = Profile(work, playtest)
        game.start(brankvel, profile, options.display)
        watch = MemoryWatch(game)
        watch.start()
        player = Player(game, profile, options.shots)
        player.play(options.minutes)
        watch.finished.set()
        watch.join()
        if not game.alive():
            game.died()
        if game.minutes() - watch.sampled_at > 0.5:
            watch.sample(game.process.pid, 'end')
        faults = game.count('Fault')
        summary = {'minutes': options.minutes, 'home_peak_mb': round(watch.home_peak or 0),
                   'peaks_mb': watch.peaks, 'peak_mb': max(watch.peaks), 'runs': game.count(RUN_ENDED),
                   'chases': game.count('Analytics: EndlessRun'),
                   'missions': game.count('Analytics: Mission Lev_'),
                   'results_seen': player.results, 'lost': player.lost, 'faults': faults,
                   'frame_rate_probes': game.lines_after('Analytics: Performance ')}
        game.stop()
        print(json.dumps(summary), flush=True)
        if game.process.returncode != 0:
            fail(f'the game did not end cleanly: status {game.process.returncode}', game.log)
        if faults:
            fail('the game reported a fault', game.log)
    finally:
        game.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
