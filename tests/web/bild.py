"""The README's pictures of the page, in headless Chromium:
  docs/Seite.png          at a laptop's width, the main menu with the NMR
                          window open over it, a worked example typed in;
  docs/Telefon_<window>.png  every window on a phone 390 px wide, whole,
                          with the first worked case of tests/faelle played,
                          and the contract comparison opened by its case.

    /usr/bin/python3 tests/web/bild.py build-web/ri-razave.html docs
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite import Seite, faelle  # noqa: E402

TELEFON = 390


def laptop(pfad, ziel, breite=1100, hoehe=720):
    s = Seite(pfad, breite=breite, hoehe=hoehe)
    try:
        s.lade()
        s.oeffne("NMR_Strafe")
        s.tippe("Edit1", "12000")
        s.element("Button1").click()
        s.d.save_screenshot(ziel)
    finally:
        s.beende()


def telefon(pfad, ordner):
    """Each window on the phone, as tall as its content, so nothing is scrolled away."""
    erster = {}
    for fall in faelle():
        if fall.get("trenner", ",") == ",":
            erster.setdefault(fall["fenster"], fall)
    s = Seite(pfad, telefon=(TELEFON, 844))
    try:
        for fenster in ["Hauptprogramm"] + list(s.menue):
            s.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": TELEFON, "height": 844, "deviceScaleFactor": 2, "mobile": True})
            s.lade()
            if fenster != "Hauptprogramm":
                s.oeffne(fenster)
                for schritt in erster.get(fenster, {"schritte": []})["schritte"]:
                    if "schliesse" in schritt:
                        break
                    if "erwarte" not in schritt:
                        s.tue(schritt)
                        s.beantworte(len(schritt.get("box", [])))
                s.d.execute_script("document.activeElement.blur()")
            hoehe = s.d.execute_script(
                "var d = document.getElementById(arguments[0]), h = d.querySelector('.rz-huelle');"
                "return Math.ceil(d.getBoundingClientRect().height + h.scrollHeight - h.clientHeight"
                "                 + (arguments[1] ? 16 : 0));", fenster, fenster == "Hauptprogramm")
            s.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": TELEFON, "height": max(hoehe, 300), "deviceScaleFactor": 2, "mobile": True})
            s.d.save_screenshot(os.path.join(ordner, "Telefon_%s.png" % fenster))
        vergleich(s, ordner)
    finally:
        s.beende()


def vergleich(s, ordner):
    """The contract comparison opened by its worked case, as it first shows
    on the phone (390 x 844) and on a small one (360 x 640)."""
    fall = next(f for f in faelle() if f["name"] == "werbevertrag_compare_five_contracts")
    for breite, hoehe, name in ((TELEFON, 844, "Telefon_Vertragsvergleich.png"),
                                (360, 640, "Telefon_Vertragsvergleich_360x640.png")):
        s.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": breite, "height": hoehe, "deviceScaleFactor": 2, "mobile": True})
        s.lade()
        s.oeffne(fall["fenster"])
        for schritt in fall["schritte"]:
            if "erwarte" in schritt:
                break
            s.tue(schritt)
        s.d.execute_script("document.activeElement.blur()")
        s.d.save_screenshot(os.path.join(ordner, name))


if __name__ == "__main__":
    laptop(sys.argv[1], os.path.join(sys.argv[2], "Seite.png"))
    telefon(sys.argv[1], sys.argv[2])
