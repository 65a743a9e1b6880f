#!/usr/bin/python3
"""Drives RI-Razave the way a screen reader does, over the accessibility bus.

Starts its own X server (Xvfb) and session bus, starts the program with Qt's
accessibility bridge on, and then, knowing only what the bus tells: presses
"NMR-Strafe", types 123 into the field named by the stadium question, presses
"Berechnung durchführen" and reads the fine and duration beside each kind of
match. Everything it started is ended again, whatever happens; the whole run
is bounded in time.

Usage: atspi_nmr.py <path of ri-razave>
"""
import os
import random
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

ZEIT_INSGESAMT = 90  # seconds for the whole run
ZEIT_JE_SCHRITT = 20  # seconds to wait for one thing to appear

# Fine and duration for a stadium of 123 seats, per kind of match.
ERWARTET = [
    ("Freundschaftsspiel :", "246", "10"),
    ("Ligaspiel :", "369", "15"),
    ("Landespokalspiel :", "492", "20"),
    ("KVE+KVE-Quali Spiel :", "738", "30"),
    ("KVC Spiel :", "984", "41"),
]


XK_END = 0xFF57
XK_BACKSPACE = 0xFF08


class Abbruch(Exception):
    pass


def starte(befehl, **kwargs):
    # Each helper in a process group of its own, so that it and whatever it
    # spawns (the bus activates the accessibility bus launcher) end together.
    return subprocess.Popen(befehl, start_new_session=True, **kwargs)


def werde_sammler():
    # Whatever the helpers leave behind when they end (the bus launcher and the
    # registry are started by the session bus) becomes a child of this script,
    # so it can be ended and reaped here rather than outlive the test.
    import ctypes
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def kinder():
    eigene = os.getpid()
    for eintrag in os.listdir("/proc"):
        if not eintrag.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % eintrag) as f:
                felder = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(felder[1]) == eigene:
            yield int(eintrag)


def beende_alles(gestartet):
    """Ends each helper's process group, the program first and the X server
    last, then every child left, and reaps them."""
    for prozess in reversed(gestartet):
        try:
            os.killpg(prozess.pid, signal.SIGTERM)
            prozess.wait(timeout=2)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass
    sanft_bis = time.monotonic() + 5
    hart_bis = sanft_bis + 5
    while time.monotonic() < hart_bis:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            if time.monotonic() > sanft_bis:
                for kind in kinder():
                    try:
                        os.kill(kind, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
            time.sleep(0.05)
    print("WARNING: processes left:", list(kinder()))


def lies_zeile(fd, frist):
    daten = b""
    while not daten.endswith(b"\n"):
        rest = frist - time.monotonic()
        if rest <= 0 or not select.select([fd], [], [], rest)[0]:
            raise Abbruch("no answer from a helper in time")
        stueck = os.read(fd, 256)
        if not stueck:
            raise Abbruch("a helper ended before it answered")
        daten += stueck
    return daten.decode().strip()


def x_nimmt_an(anzeige):
    """Whether the X server of `anzeige` (":N") accepts a client, asked the way
    a client connects: the abstract socket first, else the socket file, and
    the connection set-up answered with success."""
    nummer = anzeige[1:]
    for adresse in ("\0/tmp/.X11-unix/X" + nummer, "/tmp/.X11-unix/X" + nummer):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                s.settimeout(5)
                s.connect(adresse)
                s.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
                return s.recv(1) == b"\x01"
        except OSError:
            continue
    return False


def starte_xvfb(gestartet):
    """Starts an X server on a display of its own and returns its name once the
    server accepts clients. The display is drawn from a wide range rather than
    the lowest free one, so that a test never takes over the number a server
    that has just ended was using; a server that will not start or will not
    accept a client is ended and another one tried."""
    for _ in range(5):
        nummer = random.randrange(100, 30000)
        if os.path.exists("/tmp/.X%d-lock" % nummer):
            continue
        lesen, schreiben = os.pipe()
        # -noreset: by default the server resets when its last client leaves,
        # and the reset drops every client still in its connection set-up (a
        # helper leaving as the program connects made the program end with
        # "could not connect to display").
        xvfb = starte(["Xvfb", ":%d" % nummer, "-displayfd", str(schreiben), "-screen", "0", "1024x768x24",
                       "-nolisten", "tcp", "-noreset"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        os.close(schreiben)
        try:
            anzeige = ":" + lies_zeile(lesen, time.monotonic() + ZEIT_JE_SCHRITT)
        except Abbruch:
            anzeige = None
        finally:
            os.close(lesen)
        if anzeige is not None and x_nimmt_an(anzeige):
            gestartet.append(xvfb)
            return anzeige
        print("an X server on :%d did not start or accept a client; trying another display" % nummer)
        beende_alles([xvfb])
    raise Abbruch("no X server could be started")


def starte_sitzungsbus(gestartet, env):
    lesen, schreiben = os.pipe()
    bus = starte(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % schreiben],
                 pass_fds=(schreiben,), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    gestartet.append(bus)
    os.close(schreiben)
    try:
        return lies_zeile(lesen, time.monotonic() + ZEIT_JE_SCHRITT)
    finally:
        os.close(lesen)


def warte_auf(beschreibung, suche, takt=0.1):
    """What `suche` finds, asked every `takt` seconds until it finds
    something (not None); gives up after ZEIT_JE_SCHRITT."""
    frist = time.monotonic() + ZEIT_JE_SCHRITT
    while True:
        try:
            gefunden = suche()
        except Abbruch:
            raise
        except Exception:  # the tree may change while it is read
            gefunden = None
        if gefunden is not None:
            return gefunden
        if time.monotonic() > frist:
            raise Abbruch("not found in time: " + beschreibung)
        time.sleep(takt)


def alle(knoten):
    """The element and everything below it, in tree order."""
    yield knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind)


def finde(knoten, rolle, name):
    for e in alle(knoten):
        if e.getRole() == rolle and e.name == name:
            return e
    return None


def druecke(knopf):
    aktionen = knopf.queryAction()
    for i in range(aktionen.nActions):
        if aktionen.getName(i) == "Press":
            aktionen.doAction(i)
            return
    raise Abbruch("button %r offers no Press action" % knopf.name)


def ergebnisse(pyatspi, fenster):
    """The labels to the right of each kind of match, as flat review reads them."""
    labels = []
    for e in alle(fenster):
        if e.getRole() == pyatspi.ROLE_LABEL:
            ort = e.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            labels.append((ort.x, ort.y, e.name))
    zeilen = []
    for spielart, _, _ in ERWARTET:
        kopf = [l for l in labels if l[2] == spielart]
        if len(kopf) != 1:
            return None
        _, y, _ = kopf[0]
        werte = sorted((x, name) for x, yy, name in labels if abs(yy - y) <= 4 and name != spielart)
        zeilen.append((spielart,) + tuple(name for _, name in werte))
    return zeilen


def verbinde(prozess, env):
    """Joins the buses named in `env` and waits for the program (the process
    `prozess`) to appear on the accessibility bus; returns pyatspi and the
    program's node."""
    for name, wert in env.items():
        os.environ[name] = wert
    import pyatspi  # connects to the buses named in the environment
    from gi.repository import Atspi

    Atspi.set_timeout(5000, 20000)
    desktop = pyatspi.Registry.getDesktop(0)

    def programm_im_baum():
        if prozess.poll() is not None:
            raise Abbruch("the program ended (status %d) before it appeared on the bus" % prozess.returncode)
        for app in desktop:
            if app is not None and app.name == os.path.basename(prozess.args[0]):
                return app
        return None

    return pyatspi, warte_auf("the program on the accessibility bus", programm_im_baum)


def pruefe(prozess, env):
    pyatspi, app = verbinde(prozess, env)
    menue = warte_auf("the main menu", lambda: finde(app, pyatspi.ROLE_DIALOG, "Kickvista :: RI Razave")
                      or finde(app, pyatspi.ROLE_FRAME, "Kickvista :: RI Razave"))
    druecke(warte_auf('the button "NMR-Strafe"', lambda: finde(menue, pyatspi.ROLE_PUSH_BUTTON, "NMR-Strafe")))

    def nmr_fenster():
        for rolle in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME):
            f = finde(app, rolle, "Kickvista :: NMR-Strafe")
            if f is not None and f.getState().contains(pyatspi.STATE_SHOWING):
                return f
        return None

    fenster = warte_auf("the NMR window", nmr_fenster)
    feld = warte_auf("the stadium field",
                     lambda: finde(fenster, pyatspi.ROLE_TEXT, "Gib hier bitte Deine Stadiongröße ein:"))
    warte_auf("the focus in the stadium field",
              lambda: True if feld.getState().contains(pyatspi.STATE_FOCUSED) else None)

    # Typed as a user would: to the end of what is there, delete it, then the digits.
    text = feld.queryText()
    reg = pyatspi.Registry
    reg.generateKeyboardEvent(XK_END, None, pyatspi.KEY_SYM)
    for _ in range(text.characterCount):
        reg.generateKeyboardEvent(XK_BACKSPACE, None, pyatspi.KEY_SYM)
    for ziffer in "123":
        reg.generateKeyboardEvent(ord(ziffer), None, pyatspi.KEY_SYM)
    warte_auf('"123" in the stadium field', lambda: True if text.getText(0, -1) == "123" else None)

    druecke(finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "Berechnung durchführen"))

    def alle_zehn():
        zeilen = ergebnisse(pyatspi, fenster)
        return zeilen if zeilen and all(len(z) == 3 and all(z) for z in zeilen) else None

    zeilen = warte_auf("the ten results", alle_zehn)
    for zeile in zeilen:
        print("  ".join(zeile))
    if zeilen != ERWARTET:
        raise Abbruch("expected %s" % ERWARTET)


def laufe(hilfe, zeit_insgesamt, pruefe, erfolg):
    """Runs a bus test: starts the program named on the command line with an X
    server and a session bus of its own and the accessibility bridge on, calls
    `pruefe(prozess, env)`, prints `erfolg` or what failed, ends everything it
    started, and returns the exit status. The whole run is bounded by
    `zeit_insgesamt` seconds; `hilfe` is printed for a wrong command line."""
    if len(sys.argv) != 2:
        print(hilfe)
        return 2
    programm = os.path.abspath(sys.argv[1])
    gestartet = []
    laufzeit = tempfile.mkdtemp(prefix="razave-a11y-")
    os.chmod(laufzeit, 0o700)

    def zeit_um(signum, frame):
        raise Abbruch("the run took longer than %d s" % zeit_insgesamt)

    signal.signal(signal.SIGALRM, zeit_um)
    signal.alarm(zeit_insgesamt)
    werde_sammler()
    try:
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DBUS_", "AT_SPI", "WAYLAND"))}
        env["XDG_RUNTIME_DIR"] = laufzeit
        env["DISPLAY"] = starte_xvfb(gestartet)
        env["DBUS_SESSION_BUS_ADDRESS"] = starte_sitzungsbus(gestartet, env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["LANG"] = "C.UTF-8"
        gestartet.append(starte([programm], env=env))
        pruefe(gestartet[-1], env)
        print(erfolg)
        return 0
    except Abbruch as fehler:
        print("FAILED:", fehler)
        return 1
    finally:
        signal.alarm(0)
        beende_alles(gestartet)
        shutil.rmtree(laufzeit, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(laufe(__doc__, ZEIT_INSGESAMT, pruefe, "the NMR window computed over the accessibility bus"))
