#!/usr/bin/env python3
"""Sums up a copy of /proc/<pid>/smaps (see RAZAVE_SMAPS in Erstbild.h): the
resident kB per mapped file and for the heap and anonymous memory, largest
first. Given two files, prints both side by side with the difference.
    speicher.py <smaps> [<smaps of the bare program>]"""
import collections
import os
import sys


def lese(pfad):
    rss = collections.Counter()
    name = None
    with open(pfad) as f:
        for zeile in f:
            teile = zeile.split()
            if not teile:
                continue
            if not teile[0].endswith(':') or len(teile[0]) > 20 and '-' in teile[0]:
                name = os.path.basename(teile[5]) if len(teile) > 5 else '[anon]'
            elif teile[0] == 'Rss:':
                rss[name] += int(teile[1])
    return rss


def main():
    a = lese(sys.argv[1])
    b = lese(sys.argv[2]) if len(sys.argv) > 2 else collections.Counter()
    namen = sorted(set(a) | set(b), key=lambda n: -max(a[n], b[n]))
    print(f"{'mapping':40} {'kB':>8}" + (f" {'bare kB':>8} {'diff':>7}" if b else ''))
    for n in namen:
        if max(a[n], b[n]) < 64:
            continue
        print(f"{n:40} {a[n]:8}" + (f" {b[n]:8} {a[n] - b[n]:7}" if b else ''))
    summe_a, summe_b = sum(a.values()), sum(b.values())
    print(f"{'total':40} {summe_a:8}" + (f" {summe_b:8} {summe_a - summe_b:7}" if b else ''))


if __name__ == '__main__':
    main()
