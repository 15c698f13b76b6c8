#!/usr/bin/env python3
"""Writes the game's background tune, assets/Geluid/daysof49.mid.

A cheerful folk-style tune in G major, 4/4 at 116 bpm, 36 bars (about 74 s): a four-bar intro,
then A, A', B and A again. Flute melody, piano after-beats, acoustic bass and light drums; an
accordion holds the chords in the intro, B and the last A, a xylophone doubles the melody in A'
and a clarinet adds thirds below it in the last A. The last bar ends on the tonic and the intro
follows, so the tune loops without a seam. Plain Python 3, no third-party modules; the output is
the same on every run.

Usage: tools/make_tune.py [output.mid]
"""

import pathlib
import struct
import sys

TICKS_PER_QUARTER = 480
EIGHTH = TICKS_PER_QUARTER // 2
BAR = 8 * EIGHTH
BPM = 116

DURATIONS = {"e": 1, "q": 2, "q.": 3, "h": 4, "h.": 6, "w": 8}  # in eighths
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
G_MAJOR = [7, 9, 11, 0, 2, 4, 6]  # pitch classes of the scale, from G

CHORDS = {
    "G": [7, 11, 2],
    "C": [0, 4, 7],
    "D7": [2, 6, 9, 0],
    "Em": [4, 7, 11],
    "Am": [9, 0, 4],
    "A7": [9, 1, 4, 7],
}

# Channels (0-based; 9 is the General MIDI drum channel): name, program, volume, pan, reverb send.
FLUTE, PIANO, BASS, ACCORDION, CLARINET, XYLOPHONE, DRUMS = 0, 1, 2, 3, 4, 5, 9
CHANNELS = {
    FLUTE: ("Flute", 73, 108, 64, 48),
    PIANO: ("Piano", 0, 84, 48, 40),
    BASS: ("Bass", 32, 100, 60, 20),
    ACCORDION: ("Accordion", 21, 64, 84, 44),
    CLARINET: ("Clarinet", 71, 76, 80, 44),
    XYLOPHONE: ("Xylophone", 13, 64, 40, 40),
    DRUMS: ("Drums", 0, 84, 64, 30),
}

KICK, SIDE_STICK, CLOSED_HAT, CRASH, TAMBOURINE = 36, 37, 42, 49, 54

# The sections: chords, one a bar, and the melody, one string a bar.
INTRO_CHORDS = ["G", "C", "G", "D7"]

A_CHORDS = ["G", "D7", "C", "G", "Em", "Am", "D7", "G"]
A_MELODY = [
    "D5:q G5:e A5:e B5:q G5:q",
    "A5:e B5:e A5:e G5:e F#5:q D5:q",
    "E5:q G5:e E5:e C6:q B5:e A5:e",
    "B5:q. A5:e G5:h",
    "B5:e B5:e B5:e C6:e B5:q G5:q",
    "A5:e A5:e A5:e B5:e A5:q E5:q",
    "F#5:q A5:q C6:e B5:e A5:e F#5:e",
    "G5:h. r:q",
]

A2_CHORDS = A_CHORDS
A2_MELODY = [
    "D5:q G5:e A5:e B5:q D6:q",
    "C6:e B5:e A5:e G5:e A5:h",
    "E6:q D6:e C6:e G5:q C6:q",
    "B5:e A5:e G5:e A5:e B5:h",
    "G5:q B5:e G5:e E5:q G5:q",
    "C6:q E6:q D6:e C6:e B5:e A5:e",
    "A5:e B5:e C6:e B5:e A5:q F#5:q",
    "G5:h G5:q r:q",
]

B_CHORDS = ["C", "G", "Am", "Em", "C", "G", "A7", "D7"]
B_MELODY = [
    "E6:q. D6:e C6:q G5:q",
    "D6:q. B5:e G5:h",
    "C6:q A5:e B5:e C6:q E6:q",
    "B5:h. r:q",
    "E6:h G6:q E6:q",
    "D6:q B5:e D6:e G6:q D6:q",
    "C#6:q E6:q A5:e B5:e C#6:e E6:e",
    "D6:q C6:e B5:e A5:q F#5:q",
]


def parse_pitch(name):
    """'F#5' -> MIDI key number (C4 = 60)."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def parse_bar(text):
    """A bar of melody as (key or None for a rest, length in ticks); it must fill the bar."""
    notes = []
    for token in text.split():
        name, length = token.split(":")
        notes.append((None if name == "r" else parse_pitch(name), DURATIONS[length] * EIGHTH))
    assert sum(length for _, length in notes) == BAR, text
    return notes


def third_below(key):
    """The scale tone a third below, for the clarinet's second voice; a major third off the scale."""
    if key % 12 not in G_MAJOR:
        return key - 4
    degree = G_MAJOR.index(key % 12)
    below = G_MAJOR[(degree - 2) % 7]
    return key - ((key % 12 - below) % 12)


def voiced(chord, low):
    """The chord's tones in close position within the octave from `low` up."""
    return sorted(low + (pc - low) % 12 for pc in CHORDS[chord])


def root_in(chord, low):
    return low + (CHORDS[chord][0] - low) % 12


def scale_step_below(key):
    """The scale tone just below a key, for the bass to lead into the next chord."""
    k = key - 1
    while k % 12 not in G_MAJOR:
        k -= 1
    return k


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons at one tick

    def add(self, tick, data, order=1):
        self.events.append((tick, order, bytes(data)))

    def note(self, channel, tick, key, length, velocity, gate=0.92):
        off = tick + max(1, int(length * gate))
        self.add(tick, [0x90 | channel, key, velocity])
        self.add(off, [0x80 | channel, key, 0], order=0)

    def meta(self, tick, kind, data):
        self.add(tick, [0xFF, kind] + varlen(len(data)) + list(data), order=-1)

    def encode(self, end_tick):
        out = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            assert tick <= end_tick
            out += bytes(varlen(tick - now)) + data
            now = tick
        out += bytes(varlen(end_tick - now)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return out


def channel_track(channel):
    name, program, volume, pan, reverb = CHANNELS[channel]
    track = Track()
    track.meta(0, 0x03, name.encode("ascii"))
    track.add(0, [0xB0 | channel, 7, volume], order=-1)
    track.add(0, [0xB0 | channel, 10, pan], order=-1)
    track.add(0, [0xB0 | channel, 91, reverb], order=-1)
    track.add(0, [0xB0 | channel, 93, 0], order=-1)
    if channel != DRUMS:
        track.add(0, [0xC0 | channel, program], order=-1)
    return track


def build():
    sections = [
        ("intro", INTRO_CHORDS, None),
        ("A", A_CHORDS, A_MELODY),
        ("A2", A2_CHORDS, A2_MELODY),
        ("B", B_CHORDS, B_MELODY),
        ("A3", A_CHORDS, A_MELODY),
    ]
    bars = [(name, chord, melody[i] if melody else None)
            for name, chords, melody in sections for i, chord in enumerate(chords)]
    end_tick = len(bars) * BAR

    tempo = Track()
    tempo.meta(0, 0x03, b"daysof49")
    tempo.meta(0, 0x51, struct.pack(">I", 60_000_000 // BPM)[1:])
    tempo.meta(0, 0x58, bytes([4, 2, 24, 8]))
    tempo.meta(0, 0x59, bytes([1, 0]))  # one sharp, major

    tracks = {channel: channel_track(channel) for channel in CHANNELS}

    for index, (section, chord, melody) in enumerate(bars):
        start = index * BAR
        next_chord = bars[(index + 1) % len(bars)][1]

        if melody:
            tick = start
            for key, length in parse_bar(melody):
                if key is not None:
                    accent = 90 if (tick - start) % (4 * EIGHTH) == 0 else 82
                    tracks[FLUTE].note(FLUTE, tick, key, length, accent)
                    if section == "A2":
                        tracks[XYLOPHONE].note(XYLOPHONE, tick, key + 12, length, 50, gate=0.5)
                    if section == "A3":
                        tracks[CLARINET].note(CLARINET, tick, third_below(key), length, 62)
                tick += length

        # Piano: after-beat chords on 2 and 4; in B it also plays the "and" of 4 for more drive, so
        # there the chord on 4 is cut short to make room for it.
        for beat in (1, 3):
            length = EIGHTH if section == "B" and beat == 3 else 2 * EIGHTH
            for key in voiced(chord, 55):
                tracks[PIANO].note(PIANO, start + beat * 2 * EIGHTH, key, length, 56, gate=0.6)
        if section == "B":
            for key in voiced(chord, 55):
                tracks[PIANO].note(PIANO, start + 7 * EIGHTH, key, EIGHTH, 48, gate=0.6)

        # Bass: root on 1, fifth on 3, and a step into the next chord on 4 when the chord changes;
        # in B a walking line of chord tones.
        root = root_in(chord, 40)
        fifth = root + 7 if root + 7 < 55 else root - 5
        third = root + (CHORDS[chord][1] - CHORDS[chord][0]) % 12
        next_root = root_in(next_chord, 40)
        if section == "B":
            line = [root, third, fifth, scale_step_below(next_root) if next_chord != chord else fifth]
            for beat, key in enumerate(line):
                tracks[BASS].note(BASS, start + beat * 2 * EIGHTH, key, 2 * EIGHTH, 74, gate=0.85)
        else:
            tracks[BASS].note(BASS, start, root, 2 * EIGHTH, 78, gate=0.8)
            tracks[BASS].note(BASS, start + 4 * EIGHTH, fifth, 2 * EIGHTH, 70, gate=0.8)
            if next_chord != chord:
                tracks[BASS].note(BASS, start + 6 * EIGHTH, scale_step_below(next_root), 2 * EIGHTH, 64,
                                  gate=0.8)

        # The accordion holds the chord in half notes: softly in the intro, which also carries the
        # sound across the loop, and fuller through B and the last A.
        if section in ("intro", "B", "A3"):
            for half in (0, 4 * EIGHTH):
                for key in voiced(chord, 60):
                    tracks[ACCORDION].note(ACCORDION, start + half, key, 4 * EIGHTH,
                                           34 if section == "intro" else 42, gate=0.95)

        # Drums: kick on 1 and 3, hi-hat eighths, side stick on 2 and 4 once the tune is under way,
        # tambourine off-beats in B, a soft crash where a section begins.
        drums = tracks[DRUMS]
        for eighth in range(8):
            tick = start + eighth * EIGHTH
            drums.note(DRUMS, tick, CLOSED_HAT, EIGHTH, 40 if eighth % 2 == 0 else 28, gate=0.5)
            if eighth in (0, 4):
                drums.note(DRUMS, tick, KICK, EIGHTH, 66 if eighth == 0 else 58, gate=0.5)
            if eighth in (2, 6) and section != "intro":
                drums.note(DRUMS, tick, SIDE_STICK, EIGHTH, 48, gate=0.5)
            if section == "B" and eighth % 2 == 1:
                drums.note(DRUMS, tick, TAMBOURINE, EIGHTH, 34, gate=0.5)
        if section != "intro" and index % 8 == 4:
            drums.note(DRUMS, start, CRASH, BAR, 44, gate=0.5)

    chunks = [tempo.encode(end_tick)] + [tracks[c].encode(end_tick) for c in sorted(tracks)]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_QUARTER)
    return header + b"".join(chunks), end_tick


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "Geluid" / "daysof49.mid"
    data, end_tick = build()
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    seconds = end_tick / TICKS_PER_QUARTER * 60 / BPM
    print(f"{target}: {len(data)} bytes, {end_tick // BAR} bars, {seconds:.1f} s at {BPM} bpm")


if __name__ == "__main__":
    main()
