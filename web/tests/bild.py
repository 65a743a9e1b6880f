"""The README's picture of the page: headless Chromium at a laptop's width,
the main menu with the NMR window open over it, a worked
example typed in.

    /usr/bin/python3 web/tests/bild.py build-web/ri-razave.html docs/Seite.png
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import Seite  # noqa: E402


def main(pfad, ziel, breite=1100, hoehe=720):
    s = Seite(pfad, breite=breite, hoehe=hoehe)
    try:
        s.lade()
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", "12000")
        s.element("Button1").click()
        s.d.save_screenshot(ziel)
    finally:
        s.beende()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], *(int(a) for a in sys.argv[3:5]))
