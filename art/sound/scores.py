"""The five pieces of music. `players.py` and `arranger.py` explain the notation."""

from .arranger import Player, Riff, Score, Section

DRUMS = Player("drums", -1.5, reverb=20)
SNARE_FILL = {"kick": "x... ..x. x... ....", "hat": "x.o. x.o. .... ....", "snare": ".... x... x.ox oxxx"}
TOM_FILL = {"kick": "x... x... x... x...", "snare": ".... x.ox x... ....",
            "tom": ".... .... ..xx o...", "low tom": ".... .... .... .xxx"}


def bass(instrument):
    return Player(instrument, -2.5, lowest="E1" if instrument == "slap bass" else "A1", reverb=0)


def on_the_beat():
    """Menus: a constable's easy stroll round the square, swung, in F."""
    players = {"clarinet": Player("clarinet", 0, -0.1), "vibes": Player("vibraphone", 0, 0.15),
               "guitar": Player("nylon guitar", -7, -0.45), "bells": Player("glockenspiel", -12, 0.5, "C5"),
               "bass": bass("upright bass"), "drums": DRUMS._replace(level=-6)}
    beat = {"kick": "x... .... x... ....", "rim": ".... x... .... x...", "ride": "o... o.o. o... o.o."}
    fill = beat | {"snare": ".... .... o.o. x.o."}
    stroll = {"guitar": Riff("r:2 c r:3 c c"), "bass": Riff("1:2 r:2 5:2 r 5")}
    walk = {"guitar": Riff("c r c r c r c c"), "bass": Riff("1:2 3:2 5:2 3:2")}
    opening = "C5 A4 C5 F5:2 r E5 F5 | D5:2 A4 F#4:3 r:2 | Bb4 G4 Bb4 D5:2 r C#5 D5 | C5:2 G4 E4:3 r:2 |"
    verse = opening + "A4 Bb4 B4 C5:2 F5:2 A5 | G5 F5 D5 Bb4:3 C5 D5 | B4:2 D5 F5:2 D5 B4:2 | C5:4 r:2 G4 Bb4"
    close = opening + "A4 C5 F5 A5:2 G5 F5:2 | D5 F5 G5 F5:3 D5:2 | E5:2 C5 G5:2 E5 D5 E5 | F5:4 r:4"
    bridge = ("D5:3 F5 Bb5:2 A5 G5 | F5:2 D5 F5:3 r:2 | C5:3 F5 A5:2 G5 F5 | F#5:2 D5 A5:3 r:2 |"
              "G5:2 D5 Bb4:2 D5 G5 A5 | B5:2 G5 F5:2 D5 B4:2 | C5 E5 G5 Bb5:2 A5 G5:2 | E5:2 C5:2 r:4")
    verse_chords, close_chords = "F D7 Gm C7 F Bb G7 C7", "F D7 Gm C7 F Bb C7 F"
    return Score(120, players, swing=0.3, sections=[
        Section(verse_chords, stroll | {"clarinet": verse}, beat, fill),
        Section(close_chords, stroll | {"vibes": close}, beat, fill),
        Section("Bb Bb F D7 Gm G7 C7 C7", walk | {"vibes": bridge}, beat, fill),
        Section(close_chords, walk | {"clarinet": close, "bells": Riff("r:5 5 3 1")}, beat, fill),
    ])


def stop_thief():
    """Collecting: a bright ska sprint in C."""
    players = {"trumpet": Player("trumpet", 0, -0.1), "sax": Player("alto sax", 0, 0.15),
               "guitar": Player("clean guitar", -7, 0.5, "C4"), "organ": Player("organ", -10, -0.5),
               "xylophone": Player("xylophone", -7, 0.35, "G4"), "bass": bass("finger bass"), "drums": DRUMS}
    beat = {"kick": "x... .... x.o. ....", "snare": ".... x... .... x...", "hat": "o.x. o.x. o.x. o.x."}
    lift = beat | {"kick": "x... x... x... x...", "tambourine": "..o. ..o. ..o. ..o."}
    skank = {"guitar": Riff("r c:.5 r:1.5 c:.5 r:1.5 c:.5 r:1.5 c:.5 r:.5"), "bass": Riff("1:2 3 5 8:2 5 3")}
    opening = "G4 C5 E5 G5:2 E5 G5:2 | A5 G5 E5 C5:3 r:2 | A4 C5 F5 A5:2 F5 A5:2 | G5 F5 D5 B4:3 r:2 |"
    call = opening + "E5 E5 r E5 G5 E5 C5:2 | C#5 E5 A5:2 G5 E5 C#5:2 | D5 F5 A5:2 F5 E5 D5:2 | G5:2 r G5 F5 D5 B4 r"
    answer = opening + "E5 G5 C6:2 B5 A5 G5:2 | A5:2 F5 A5:2 G5 F5:2 | D5 E5 F5 G5:2 B4 D5:2 | C5:3 r C5 r:3"
    bridge = ("A4:3 C5:3 E5:2 | D5 B4 G4 B4:3 r:2 | A4:3 C5:3 F5:2 | E5 D5 C5 G4:3 r:2 |"
              "F4 A4 D5:2 F5:2 E5 D5 | C5:2 A4 E5:3 r:2 | F#4 A4 C5 D5:2 C5 A4:2 | B4:2 D5:2 G5:2 r:2")
    call_chords, answer_chords = "C C F G7 C A7 Dm G7", "C C F G7 C F G7 C"
    return Score(160, players, [
        Section(call_chords, skank | {"trumpet": call}, beat, SNARE_FILL),
        Section(answer_chords, skank | {"trumpet": answer, "organ": Riff("r c r c r c r c")}, beat, TOM_FILL),
        Section("Am Em F C Dm Am D7 G7", skank | {"sax": bridge, "organ": Riff("c:8")}, lift, SNARE_FILL),
        Section(call_chords, skank | {"sax": call, "xylophone": Riff("r:4 1 3 5 8")}, beat, SNARE_FILL),
        Section(answer_chords, skank | {"trumpet": answer, "xylophone": Riff("1 5 8 5 10 8 5 3")}, lift, TOM_FILL),
    ])


def hot_pursuit():
    """Catching a robber: police-show funk in E minor."""
    players = {"brass": Player("brass", 0), "flute": Player("flute", -0.5, 0.15),
               "clavinet": Player("clavinet", -8, -0.5), "strings": Player("strings", -9, 0.45, "B3"),
               "bass": bass("slap bass"), "drums": DRUMS}
    beat = {"kick": "x..x ..x. ..x. ....", "snare": ".... x..o .o.. x...", "hat": "xoxo xoxo xoxo xo..",
            "open hat": ".... .... .... ..o."}
    bongos = beat | {"bongo": "..o. .o.. o..o ..o.", "conga": "o... ..o. ..o. ...o"}
    groove = {"bass": Riff("1:1.5 1:.5 r 8:.5 r:.5 r 5 7:.5 8:.5 5"),
              "clavinet": Riff("r c:.5 c:.5 r:.5 c:.5 r c:.5 r c:.5 r c:.5 r:.5")}
    opening = ("E4:1.5 G4:1.5 B4 r A4:.5 B4:.5 D5 B4 | E5:3 D5:.5 B4:.5 r:4 |"
               "E4:1.5 G4:1.5 A4 r G4:.5 A4:.5 C#5 A4 | E5:3 C#5:.5 A4:.5 r:4 |")
    call = opening + "G5:1.5 E5:1.5 C5 r C5 E5 G5 | F#5:1.5 D5:1.5 A4 r A4 D5 E5 | F#5:3 D#5:3 B4:2 | A4 B4 r B4 r:4"
    answer = opening + "C5:1.5 E5:1.5 G5 A5:2 G5 E5 | F#5:1.5 D#5:1.5 B4 A5:2 G5 F#5 | E5:6 r:2 | B4 D5 r E5 r:4"
    bridge = ("A5:3 C6 B5 A5 E5:2 | F#5:3 A5 G5 F#5 D5:2 | G5:3 B5 D6:2 B5:2 | C6:3 G5 E5:2 r:2 |"
              "E5 A5 C6:2 B5:.5 C6:.5 B5 A5:2 | G5 B5 E6:2 D6 B5 G5:2 | F#5:2 A5:2 B5:2 D#6:2 | B5:4 r:4")
    call_chords, answer_chords = "Em Em A7 A7 C D B7 B7", "Em Em A7 A7 C B7 Em Em"
    return Score(135, players, [
        Section(call_chords, groove | {"brass": call}, beat, SNARE_FILL),
        Section(answer_chords, groove | {"brass": answer}, bongos, TOM_FILL),
        Section("Am D G C Am Em B7 B7", groove | {"flute": bridge, "strings": Riff("c:8")}, bongos, SNARE_FILL),
        Section(answer_chords, groove | {"brass": answer, "strings": Riff("c:3 c:3 c:2")}, bongos, TOM_FILL),
    ])


def against_the_clock():
    """Challenges: an arcade race in A minor."""
    players = {"square": Player("square lead", -0.5, -0.1), "saw": Player("saw lead", -0.5, 0.1),
               "marimba": Player("marimba", -6, 0.5), "keys": Player("electric piano", -8, -0.5),
               "bass": bass("synth bass"), "drums": DRUMS}
    beat = {"kick": "x... x... x... x...", "clap": ".... x... .... x...", "hat": "o.xo o.xo o.xo o.xo"}
    lift = beat | {"hat": "oo.. oo.. oo.. oo..", "open hat": "..o. ..o. ..o. ..o.", "snare": ".... x... .... x..."}
    pulse = {"bass": Riff("1 8 1 8 1 8 5 8"), "marimba": Riff("1:.5 5:.5 8:.5 5:.5 10:.5 8:.5 5:.5 8:.5 " * 2)}
    full = pulse | {"keys": Riff("c:3 c:3 c:2")}
    opening = "A4:1.5 C5:1.5 E5 r E5 D5 C5 | B4 C5 A4:4 r:2 | A4:1.5 C5:1.5 F5 r F5 E5 C5 | D5 E5 B4:4 r:2 |"
    call = opening + "A4:1.5 C5:1.5 E5 r A5 G5 E5 | G5:2 E5 C5:3 D5 E5 | F5:1.5 E5:1.5 D5 A4:2 D5:2 | B4:3 G#4:3 r:2"
    answer = opening + "F5:1.5 E5:1.5 D5 A5:2 F5 D5 | E5:1.5 D5:1.5 B4 G#5:2 E5:2 | A5:3 E5:3 C5:2 | A4:4 r:4"
    chorus = ("A5:3 G5:3 F5 C5 | D5:3 G5:3 r:2 | G5:3 E5:3 D5 B4 | C5:3 E5:3 r:2 |"
              "F5 F5 r F5 A5:2 F5:2 | G5 G5 r G5 B5:2 G5:2 | G#5:3 E5:3 B4:2 | D5 E5 G#5 B5:3 r:2")
    answer_chords, chorus_chords = "Am Am F G Dm E7 Am Am", "F G Em Am Dm G E7 E7"
    return Score(144, players, [
        Section("Am Am F G Am C Dm E7", pulse | {"square": call}, beat, SNARE_FILL),
        Section(answer_chords, full | {"square": answer}, beat, SNARE_FILL),
        Section(chorus_chords, full | {"saw": chorus}, lift, TOM_FILL),
        Section(answer_chords, full | {"saw": answer}, lift, TOM_FILL),
    ])


def following_clues():
    """Searching and fetching: a tiptoe in D minor that breaks into a run."""
    players = {"pizzicato": Player("pizzicato", 0, -0.15), "trumpet": Player("muted trumpet", -1.5, 0.15),
               "marimba": Player("marimba", -7, 0.45), "strings": Player("strings", -9, -0.45),
               "bass": bass("picked bass"), "drums": DRUMS._replace(level=-3)}
    tiptoe = {"kick": "x... ..x. x... ....", "rim": ".... x... ...o x...", "shaker": "xoxo xoxo xoxo xoxo"}
    run = tiptoe | {"snare": ".... x... .... x...", "low tom": "...o .... ..o. ..oo"}
    creep = {"bass": Riff("1 r 1 3 r 1 5 3"), "marimba": Riff("r 5 8 5 r 5 10 8")}
    tense = creep | {"bass": Riff("1 1 8 1 1 8 1 5"), "strings": Riff("c:8")}
    opening = "D4 r F4 r A4 G#4 A4 r | D5 r A4 r F4 E4 D4 r | G4 r Bb4 r D5 C#5 D5 r | F5 E5 D5 A4:2 r:3 |"
    question = opening + "Bb4 r D5 r F5 E5 F5 r | G5 r D5 r Bb4 A4 G4 r | A4 C#5 E5 G5:2 F5 E5:2 | C#5:2 A4:2 r:4"
    answer = opening + "F5:2 D5 Bb4:2 D5 F5:2 | E5:2 C#5 A4:2 Bb4 A4 C#5 | D5:3 A4 F4 A4 E4 F4 | D4:2 r:6"
    bridge = ("G4:3 A4 Bb4:2 D5:2 | F5:3 E5 D5:4 | Eb5:3 Bb4 G4:2 Bb4:2 | A4:6 r:2 |"
              "Bb4:3 C5 D5:2 F5:2 | E5:3 D5 B4:2 G#4:2 | A4:2 C#5:2 E5:2 G5:2 | A5:4 r:4")
    answer_chords = "Dm Dm Gm Dm Bb A7 Dm Dm"
    return Score(126, players, [
        Section("Dm Dm Gm Dm Bb Gm A7 A7", creep | {"pizzicato": question}, tiptoe, TOM_FILL),
        Section(answer_chords, creep | {"trumpet": answer}, tiptoe, SNARE_FILL),
        Section("Gm Dm Eb Dm Bb E7 A7 A7", tense | {"trumpet": bridge}, run, SNARE_FILL),
        Section(answer_chords, tense | {"pizzicato": answer}, run, TOM_FILL),
    ])


MUSIC = {
    "bg_menu": on_the_beat,
    "bg_chase": stop_thief,
    "bg_chaseaction": hot_pursuit,
    "bg_matrix": against_the_clock,
    "bg_hybridtension": following_clues,
}
