"""Firefox driven over WebDriver BiDi, which Firefox speaks itself (no
geckodriver is packaged): a small client over one WebSocket with the few
calls of Selenium's WebDriver that the page's tests use, so that they run
unchanged in Firefox.

    d = Firefox(sprache="de-DE", breite=1000, hoehe=800)
    d.get(url); d.execute_script("return 1"); d.find_element(By.ID, "x").click()

Firefox runs in a real window (under Xvfb): a headless Firefox never has
the document's focus, so no focus event would fire. Every script runs in the
page as a function, its arguments and result carried as BiDi values; a DOM
node comes back as an Element.
"""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

import websocket
from selenium.common.exceptions import JavascriptException, NoSuchElementException, TimeoutException
from selenium.webdriver.common.by import By

FIREFOX = "/usr/bin/firefox-esr"

# The profile: no first-run pages, no updates, no network of its own.
EINSTELLUNGEN = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "browser.search.update": False,
    "media.autoplay.default": 0,
    "ui.prefersReducedMotion": 1,
}
# A phone: its pointer is a finger and it sends touch events.
BERUEHRUNG = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1, "dom.w3c_touch_events.enabled": 1}

# Selenium's key codes are WebDriver's, which BiDi's key actions take as
# they are; these are held down until the rest of one send_keys is typed.
UMSCHALTER = {"\ue008", "\ue009", "\ue00a", "\ue03d"}
LOSLASSEN = "\ue000"  # WebDriver's NULL key: lets go of the modifiers


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def als_bidi(wert):
    """A Python value as a BiDi argument."""
    if isinstance(wert, Element):
        return {"sharedId": wert.id}
    if wert is None:
        return {"type": "null"}
    if isinstance(wert, bool):
        return {"type": "boolean", "value": wert}
    if isinstance(wert, (int, float)):
        return {"type": "number", "value": wert}
    if isinstance(wert, str):
        return {"type": "string", "value": wert}
    if isinstance(wert, (list, tuple)):
        return {"type": "array", "value": [als_bidi(w) for w in wert]}
    if isinstance(wert, dict):
        return {"type": "object", "value": [[str(k), als_bidi(w)] for k, w in wert.items()]}
    raise TypeError("no BiDi value for %r" % (wert,))


def aus_bidi(d, wert):
    """A BiDi result as a Python value, nodes as Elements."""
    art, inhalt = wert.get("type"), wert.get("value")
    if art in ("undefined", "null"):
        return None
    if art == "number":
        if isinstance(inhalt, str):
            return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"), "-Infinity": float("-inf")}[inhalt]
        return inhalt
    if art in ("string", "boolean"):
        return inhalt
    if art in ("array", "nodelist", "htmlcollection", "set"):
        return [aus_bidi(d, w) for w in inhalt or []]
    if art in ("object", "map"):
        return {(k if isinstance(k, str) else aus_bidi(d, k)): aus_bidi(d, w) for k, w in inhalt or []}
    if art == "node":
        return Element(d, wert["sharedId"])
    return None


class Element:
    """A DOM node of the page, as Selenium's WebElement offers it."""

    def __init__(self, d, geteilt):
        self.d, self.id = d, geteilt

    def __eq__(self, anderes):
        return isinstance(anderes, Element) and anderes.id == self.id

    def __hash__(self):
        return hash(self.id)

    # Into view once the frames pending have drawn (Firefox scrolls a field
    # just typed into back into view a frame later), and whether the
    # element is then what lies at its centre.
    IN_SICHT = """function (e) { return new Promise(function (fertig) {
        function bild(f) { requestAnimationFrame(function () { requestAnimationFrame(f); }); }
        bild(function () {
            e.scrollIntoView({block: 'end', inline: 'nearest'});
            bild(function () {
                var r = e.getBoundingClientRect();
                var t = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                fertig(!!t && (t === e || e.contains(t) || (e.labels && Array.from(e.labels).indexOf(t) >= 0)));
            });
        });
    }); }"""

    def click(self):
        # As WebDriver's click: into view, then a press and release of the
        # mouse at the element's centre.
        for _ in range(5):
            if self.d._funktion(self.IN_SICHT, (self,), True):
                break
        self.d.aktionen([{"type": "pointer", "id": "maus", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": {"type": "element", "element": {"sharedId": self.id}}},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def send_keys(self, *teile):
        # As WebDriver's: the element gets the focus first, if it has not.
        self.d.execute_script("if (document.activeElement !== arguments[0]) arguments[0].focus();", self)
        self.d.tasten("".join(teile))

    def is_displayed(self):
        return self.d.execute_script("return arguments[0].checkVisibility({visibilityProperty: true});", self)

    def get_attribute(self, name):
        return self.d.execute_script(
            "var e = arguments[0], n = arguments[1];"
            "if (n in e && typeof e[n] !== 'function' && typeof e[n] !== 'object') return e[n] === false ? null : String(e[n]);"
            "return e.getAttribute(n);", self, name)

    @property
    def text(self):
        return self.d.execute_script("return arguments[0].innerText.trim();", self)

    def find_element(self, by, wert):
        return self.d.find_element(by, wert, self)

    def find_elements(self, by, wert):
        return self.d.find_elements(by, wert, self)


class Wechsel:
    def __init__(self, d):
        self.d = d

    @property
    def active_element(self):
        return self.d.execute_script("return document.activeElement;")


class Firefox:
    """One Firefox with one tab, over BiDi."""

    def __init__(self, sprache="de-DE", breite=1000, hoehe=800, telefon=None):
        self.profil = tempfile.mkdtemp(prefix="rz-firefox-")
        einstellungen = dict(EINSTELLUNGEN, **{"intl.accept_languages": sprache,
                                               "intl.locale.requested": sprache})
        if telefon:
            einstellungen.update(BERUEHRUNG)
        with open(os.path.join(self.profil, "user.js"), "w", encoding="utf-8") as f:
            for k, v in einstellungen.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(k), json.dumps(v)))
        port = freier_port()
        self.prozess = subprocess.Popen(
            [FIREFOX, "--remote-debugging-port=%d" % port, "--profile", self.profil, "--no-remote",
             "--new-instance", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        self.ws = self._verbinde(port)
        self.nummer = 0
        self.meldungen = []
        self.zeitlimit = 30.0
        self.switch_to = Wechsel(self)
        self.rufe("session.new", capabilities={"alwaysMatch": {"unhandledPromptBehavior": {"default": "ignore"}}})
        self.kontext = self.rufe("browsingContext.getTree")["contexts"][0]["context"]
        self.rufe("session.subscribe", events=["log.entryAdded"])
        self.fokussiere()
        self.telefon = bool(telefon)
        self.groesse(*(telefon or (breite, hoehe)))

    def fokussiere(self):
        """One click of the X server's mouse into the page: without a window
        manager nothing else gives Firefox's window the keyboard, and without
        it no focus event fires in the page."""
        fenster = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.prozess.pid)],
                                 capture_output=True, text=True, timeout=30).stdout.split()
        if not fenster:
            raise RuntimeError("Firefox shows no window: is there a display (Xvfb)?")
        subprocess.run(["xdotool", "mousemove", "--window", fenster[0], "400", "400", "click", "1"], check=True)
        ende = time.time() + 10
        while not self.execute_script("return document.hasFocus();"):
            if time.time() > ende:
                raise RuntimeError("Firefox's page did not get the focus")
            time.sleep(0.05)

    def groesse(self, breite, hoehe):
        """The view this many CSS px; a phone's at pixel ratio 3."""
        self.rufe("browsingContext.setViewport", context=self.kontext,
                  viewport={"width": breite, "height": hoehe}, devicePixelRatio=3 if self.telefon else 1)

    def _verbinde(self, port, sekunden=30.0):
        ende = time.time() + sekunden
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                if time.time() > ende or self.prozess.poll() is not None:
                    raise RuntimeError("Firefox does not listen for WebDriver BiDi on port %d" % port)
                time.sleep(0.1)
        return websocket.create_connection("ws://127.0.0.1:%d/session" % port, suppress_origin=True)

    def rufe(self, methode, zeitlimit=None, **parameter):
        """One BiDi command; its result, or its error raised. Events that
        come meanwhile are kept."""
        self.nummer += 1
        nummer = self.nummer
        self.ws.send(json.dumps({"id": nummer, "method": methode, "params": parameter}))
        self.ws.settimeout(zeitlimit or self.zeitlimit + 10)
        try:
            while True:
                antwort = json.loads(self.ws.recv())
                if antwort.get("id") == nummer:
                    break
                if antwort.get("method") == "log.entryAdded":
                    self.meldungen.append(antwort["params"])
        except websocket.WebSocketTimeoutException:
            raise TimeoutException("%s took too long" % methode)
        if antwort.get("type") == "error":
            raise JavascriptException("%s: %s: %s" % (methode, antwort.get("error"), antwort.get("message")))
        return antwort["result"]

    def get(self, url):
        self.rufe("browsingContext.navigate", context=self.kontext, url=url, wait="complete")

    def set_script_timeout(self, sekunden):
        self.zeitlimit = float(sekunden)

    def _funktion(self, rumpf, argumente, warten):
        ergebnis = self.rufe("script.callFunction", functionDeclaration=rumpf, awaitPromise=warten,
                             target={"context": self.kontext}, arguments=[als_bidi(a) for a in argumente],
                             resultOwnership="none", userActivation=True,
                             serializationOptions={"maxDomDepth": 0, "maxObjectDepth": 64})
        if ergebnis["type"] == "exception":
            raise JavascriptException(ergebnis["exceptionDetails"].get("text", "script error"))
        return aus_bidi(self, ergebnis["result"])

    def execute_script(self, skript, *argumente):
        return self._funktion("function () {\n%s\n}" % skript, argumente, False)

    def execute_async_script(self, skript, *argumente):
        # As WebDriver's: the last argument is the callback that ends it.
        rumpf = ("function () { var a = Array.from(arguments), zeit = a.shift();"
                 " return new Promise(function (fertig, fehler) {"
                 "  var uhr = setTimeout(function () { fehler(new Error('script timeout')); }, zeit);"
                 "  a.push(function (w) { clearTimeout(uhr); fertig(w); });"
                 "  (function () {\n%s\n}).apply(null, a); }); }" % skript)
        return self._funktion(rumpf, (int(self.zeitlimit * 1000),) + argumente, True)

    def find_elements(self, by, wert, in_element=None):
        auswahl = {By.ID: lambda w: "#" + w.replace(".", "\\."), By.CSS_SELECTOR: lambda w: w}[by](wert)
        if by == By.ID:
            return [e for e in [self.execute_script("return document.getElementById(arguments[0]);", wert)] if e]
        return self.execute_script("return Array.from((arguments[1] || document).querySelectorAll(arguments[0]));",
                                   auswahl, in_element)

    def find_element(self, by, wert, in_element=None):
        gefunden = self.find_elements(by, wert, in_element)
        if not gefunden:
            raise NoSuchElementException("no element %s %r" % (by, wert))
        return gefunden[0]

    def aktionen(self, liste):
        self.rufe("input.performActions", context=self.kontext, actions=liste)
        self.rufe("input.releaseActions", context=self.kontext)

    def tasten(self, text):
        """Keys typed where the focus is; modifiers held until NULL or the end."""
        schritte, gehalten = [], []
        for zeichen in text:
            if zeichen == LOSLASSEN:
                schritte += [{"type": "keyUp", "value": z} for z in reversed(gehalten)]
                gehalten = []
                continue
            if zeichen in UMSCHALTER:
                if zeichen not in gehalten:
                    gehalten.append(zeichen)
                    schritte.append({"type": "keyDown", "value": zeichen})
                continue
            schritte += [{"type": "keyDown", "value": zeichen}, {"type": "keyUp", "value": zeichen}]
        schritte += [{"type": "keyUp", "value": z} for z in reversed(gehalten)]
        if schritte:
            self.aktionen([{"type": "key", "id": "tastatur", "actions": schritte}])

    def get_log(self, art):
        """The page's errors since the last call, in Selenium's form: an
        uncaught exception or a console.error is SEVERE."""
        if art != "browser":
            raise NotImplementedError("Firefox keeps no %s log here" % art)
        self.rufe("script.evaluate", expression="0", target={"context": self.kontext}, awaitPromise=False)
        meldungen, self.meldungen = self.meldungen, []
        return [{"level": "SEVERE" if m.get("level") == "error" else m.get("level", "").upper(),
                 "message": m.get("text") or ""} for m in meldungen]

    def save_screenshot(self, pfad):
        import base64
        bild = self.rufe("browsingContext.captureScreenshot", context=self.kontext)["data"]
        with open(pfad, "wb") as f:
            f.write(base64.b64decode(bild))
        return True

    def quit(self):
        try:
            self.rufe("browser.close", zeitlimit=10)
        except Exception:
            pass
        try:
            self.ws.close()
            self.prozess.wait(10)
        except Exception:
            self.prozess.kill()
        shutil.rmtree(self.profil, ignore_errors=True)
