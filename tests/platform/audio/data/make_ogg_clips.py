#!/usr/bin/env python3
"""Writes the Ogg Vorbis clips the audio tests decode.

No Ogg encoder program is installed on the build machines, so the clips are
committed. They were made with this script, which drives libsndfile (the
shared library libsndfile1, with its Vorbis encoder) through ctypes:

    python3 tests/platform/audio/data/make_ogg_clips.py tests/platform/audio/data

tone_mono.ogg:   0.25 s at 22050 Hz, one channel, a 441 Hz sine at 0.4 of full scale.
tone_stereo.ogg: 0.1 s at 44100 Hz, a 441 Hz sine on the left, silence on the right.
"""
import ctypes
import ctypes.util
import math
import os
import sys


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


SFM_WRITE = 0x20
SF_FORMAT_OGG = 0x200000
SF_FORMAT_VORBIS = 0x0060


def write(lib, path, rate, channels, frames):
    info = SfInfo(0, rate, channels, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0)
    handle = lib.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        raise SystemExit("libsndfile cannot write %s: %s" % (path, lib.sf_strerror(None).decode()))
    samples = (ctypes.c_short * (len(frames) * channels))(*[s for frame in frames for s in frame])
    if lib.sf_writef_short(handle, samples, len(frames)) != len(frames):
        raise SystemExit("short write to " + path)
    lib.sf_close(handle)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    name = ctypes.util.find_library("sndfile") or "libsndfile.so.1"
    lib = ctypes.CDLL(name)
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_writef_short.restype = ctypes.c_int64
    lib.sf_writef_short.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_short), ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    lib.sf_strerror.argtypes = [ctypes.c_void_p]

    def tone(i, rate):
        return int(round(0.4 * 32767 * math.sin(2 * math.pi * 441 * i / rate)))

    write(lib, os.path.join(out, "tone_mono.ogg"), 22050, 1, [(tone(i, 22050),) for i in range(5512)])
    write(lib, os.path.join(out, "tone_stereo.ogg"), 44100, 2, [(tone(i, 44100), 0) for i in range(4410)])


if __name__ == "__main__":
    main()
