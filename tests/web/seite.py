"""The page in a browser through WebDriver, driven as a user would: headless
Chromium, WebKit or Firefox (RZ_ENGINE); helpers shared by the page's tests,
the differential run, the pictures and the benchmark."""
import functools
import http.server
import json
import os
import tempfile
import threading
import time
import warnings

from selenium import webdriver
from selenium.common.exceptions import NoSuchElementException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(os.path.dirname(HIER))
FAELLE = os.path.join(WURZEL, "tests", "faelle", "fenster.json")

CHROMIUM = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--no-first-run"]

# The engines the page is tested in: Chromium headless, WebKit (WebKitGTK's
# MiniBrowser) and Firefox in real windows, which need a display (Xvfb).
ENGINES = ("chromium", "webkit", "firefox")
ENGINE = os.environ.get("RZ_ENGINE", "chromium")

WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# MiniBrowser's window is never narrower than this, so a phone's width is
# out of its reach: there a window flows by the page's narrow-screen rule.
WEBKIT_SCHMALSTE = 447
# WebKitGTK takes the browser's language from the process's locale.
LOCALES = {"de-DE": ("de_DE.UTF-8", "de_DE:de"), "en-US": ("en_US.UTF-8", "en_US:en")}

# The page's errors in an engine without a log for them (WebKitGTK's
# WebDriver has none): kept by the page itself from when this runs.
FEHLERHAKEN = """
if (!window.rzFehler) {
  window.rzFehler = [];
  var melde = console.error;
  console.error = function () {
    rzFehler.push(Array.from(arguments).join(' '));
    return melde.apply(console, arguments);
  };
  addEventListener('error', function (e) { rzFehler.push(String(e.message)); });
  addEventListener('unhandledrejection', function (e) { rzFehler.push('unhandled: ' + e.reason); });
}
"""


def chromium(sprache, breite, hoehe, telefon, schalter):
    o = webdriver.ChromeOptions()
    for a in CHROMIUM + list(schalter):
        o.add_argument(a)
    o.add_argument("--user-data-dir=" + tempfile.mkdtemp(prefix="rz-chromium-"))
    o.add_argument("--window-size=%d,%d" % (breite, hoehe))
    o.add_argument("--lang=" + sprache)
    o.add_experimental_option("prefs", {"intl.accept_languages": sprache})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    if telefon:
        # A phone: its screen in CSS px, pixel ratio 3, touch.
        o.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": telefon[0], "height": telefon[1], "pixelRatio": 3, "touch": True}})
    o.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)


class WebKit(webdriver.WebKitGTK):
    """WebKitGTK's MiniBrowser; the page's errors through FEHLERHAKEN."""

    def get(self, url):
        super().get(url)
        self.execute_script(FEHLERHAKEN)

    def get_log(self, art):
        if art != "browser":
            raise NotImplementedError("WebKit keeps no %s log here" % art)
        return [{"level": "SEVERE", "message": m} for m in
                self.execute_script("var f = window.rzFehler || []; window.rzFehler = []; return f;")]

    def groesse(self, breite, hoehe):
        """The view (not the window) this many CSS px, as near as MiniBrowser goes."""
        for _ in range(2):
            ist = self.execute_script("return [innerWidth, innerHeight];")
            fenster = self.get_window_rect()
            self.set_window_rect(width=max(breite, WEBKIT_SCHMALSTE) + fenster["width"] - ist[0],
                                 height=hoehe + fenster["height"] - ist[1])


def webkit(sprache, breite, hoehe, telefon):
    from selenium.webdriver.webkitgtk.options import Options
    o = Options()
    o.binary_location = MINIBROWSER
    o.add_argument("--automation")
    locale, sprachen = LOCALES[sprache]
    alt = dict(os.environ)
    # The driver and the browser it starts take these from the environment.
    os.environ.update(LANG=locale, LC_ALL=locale, LANGUAGE=sprachen)
    if os.geteuid() == 0:
        os.environ["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
    # Painted by the CPU: on Xvfb, WebKit's GPU painting thread runs on Mesa's
    # software renderer, which now and then crashes it there (a segfault in
    # swrast_dri.so, the page gone mid-test). A phone's WebKit paints on its
    # GPU; what the tests read, the DOM and its layout, is the same either way.
    os.environ["WEBKIT_SKIA_ENABLE_CPU_RENDERING"] = "1"
    try:
        with warnings.catch_warnings():
            # Selenium's WebKitGTK driver passes arguments it has itself deprecated.
            warnings.simplefilter("ignore", DeprecationWarning)
            d = WebKit(executable_path=WEBKIT_DRIVER, options=o)
    finally:
        os.environ.clear()
        os.environ.update(alt)
    d.groesse(*(telefon or (breite, hoehe)))
    return d


def browser(sprache="de-DE", breite=1000, hoehe=800, telefon=None, schalter=(), engine=None):
    engine = engine or ENGINE
    if engine == "chromium":
        return chromium(sprache, breite, hoehe, telefon, schalter)
    if engine == "webkit":
        return webkit(sprache, breite, hoehe, telefon)
    if engine == "firefox":
        import bidi
        return bidi.Firefox(sprache, breite, hoehe, telefon)
    raise ValueError("no engine %r (engines: %s)" % (engine, ", ".join(ENGINES)))


def menue(seite):
    """The main menu's button for each window it opens, in the order of the
    table of the windows, which the page's build writes beside the page."""
    with open(os.path.join(os.path.dirname(os.path.abspath(seite)), "fensterliste.json"), encoding="utf-8") as f:
        return {zeile["name"]: zeile["knopf"] for zeile in json.load(f) if zeile["knopf"]}


# The keys a step names, as WebDriver sends them.
TASTEN = {"Enter": Keys.ENTER, "Space": Keys.SPACE, "Up": Keys.UP, "Down": Keys.DOWN, "Left": Keys.LEFT,
          "Right": Keys.RIGHT, "Tab": Keys.TAB}


class Seite:
    """One browser on the page; each window's controls by their layout names,
    and in `menue` the main menu's button for each window."""

    def __init__(self, pfad, sprache="de-DE", schalter=(), engine=None, **groesse):
        self.url = "file://" + os.path.abspath(pfad)
        self.menue = menue(pfad)
        self.engine = engine or ENGINE
        self.d = browser(sprache, schalter=schalter, engine=self.engine, **groesse)
        self.fenster = None

    @property
    def beruehrung(self):
        """Whether the browser takes the screen for a touch screen."""
        return self.d.execute_script("return matchMedia('(pointer: coarse)').matches;")

    def groesse(self, breite, hoehe):
        """The view of a phone this many CSS px wide and high (WebKit: as
        narrow as MiniBrowser goes)."""
        if self.engine == "chromium":
            self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": breite, "height": hoehe, "deviceScaleFactor": 3, "mobile": True})
        else:
            self.d.groesse(breite, hoehe)

    def fliesst(self, fenster):
        """Whether the window flows (a sheet with rows) rather than keeping its designed layout."""
        return self.d.execute_script(
            "var d = document.getElementById(arguments[0]); return !!d && d.classList.contains('rz-fluss');", fenster)

    def lade(self, behalte=False, url=None):
        """Loads the page and waits until the program runs, not only its menu:
        fresh, with nothing the page kept from before, unless `behalte`."""
        if not behalte:
            self.vergiss()
        url = url or self.url
        if "#" in url:
            # Only the fragment changed: a browser may then stay on the page
            # (the page starts itself again, but a moment later).
            self.d.get("about:blank")
        self.d.get(url)
        self.warte_auf_start()

    def warte_auf_start(self):
        # A start takes a fraction of a second; a busy machine may take longer.
        self.warte(lambda: self.d.execute_script("return performance.getEntriesByName('rz-bereit').length"),
                   sekunden=15.0)

    def vergiss(self):
        """Empties what the page keeps in the browser, also what it keeps as
        it is left (the page shown now, if it is one of ours, keeps what was
        just typed when it goes)."""
        self.d.execute_script(
            "if (location.protocol !== 'file:' && location.protocol !== 'http:') return;"
            "var weg = function () { try { localStorage.clear(); } catch (e) {} };"
            "weg();"
            "['pagehide', 'visibilitychange'].forEach(function (a) {"
            "  addEventListener(a, weg); document.addEventListener(a, weg); });")

    def beende(self):
        self.d.quit()

    def warte(self, bedingung, sekunden=3.0):
        ende = time.time() + sekunden
        while time.time() < ende:
            wert = bedingung()
            if wert:
                return wert
            time.sleep(0.01)
        raise AssertionError("timed out waiting")

    def element(self, name, fenster=None):
        return self.d.find_element(By.ID, "%s-%s" % (fenster or self.fenster, name))

    def oeffne(self, fenster):
        self.fenster = fenster
        # As in schliesse: the button's own click, wherever the menu lies now.
        self.d.execute_script("arguments[0].click();", self.element(self.menue[fenster], "Hauptprogramm"))
        self.warte(lambda: self.offen(fenster))

    def schliesse(self, fenster=None):
        """Closes the window by its "×" and waits until it is closed."""
        fenster = fenster or self.fenster
        # The button's own click: a click by screen position can land beside
        # it while the window is laid out anew for a changed screen size.
        zu = self.d.find_element(By.CSS_SELECTOR, "#%s > .rz-zu" % fenster)
        self.d.execute_script("arguments[0].click();", zu)
        self.warte(lambda: not self.offen(fenster))

    def offen(self, fenster):
        """Whether the window is open (a window is built when first shown)."""
        return self.d.execute_script("var d = document.getElementById(arguments[0]); return !!(d && d.open);", fenster)

    def gezeigt(self, name):
        """What a control shows: a field's text, a label's or button's
        caption; "Window/Control" a control in another window,
        "Window/Table/row/column" a table's cell. One call to the driver."""
        teile = name.split("/")
        fenster, steuerelement = (teile[0], teile[1]) if len(teile) > 1 else (self.fenster, name)
        zelle = [int(teile[2]), int(teile[3])] if len(teile) == 4 else None
        return self.d.execute_script(
            "var id = arguments[0], e = document.getElementById(id), z = arguments[1];"
            "if (!e) throw new Error('no element ' + id);"
            "if (z) e = e.querySelectorAll('tbody tr')[z[0]].querySelectorAll('td')[z[1]];"
            "return e.tagName === 'INPUT' ? e.value : e.textContent;",
            "%s-%s" % (fenster, steuerelement), zelle)

    def fokus_mit_auswahl(self):
        """The layout name of the focused control; for a field, only when its
        whole text is selected."""
        return self.d.execute_script(
            "var e = document.activeElement, f = e && e.closest('dialog');"
            "if (!e || !f) return null;"
            "if (e.tagName === 'INPUT' && e.type === 'text' &&"
            "    (e.selectionStart !== 0 || e.selectionEnd !== e.value.length)) return 'not selected';"
            "return e.id.slice(f.id.length + 1);")

    def tippe(self, name, text):
        """Selects all, deletes it and types, in as few calls to the driver
        as it takes, as each costs: WebKit's driver does not let go of Ctrl
        at NULL, the others do."""
        e = self.element(name)
        if self.engine == "webkit":
            e.send_keys(Keys.CONTROL, "a")
            e.send_keys(Keys.DELETE, text)
        else:
            e.send_keys(Keys.CONTROL, "a", Keys.NULL, Keys.DELETE, text)

    def tasten(self, text):
        """Keys typed where the focus is, nothing clicked or focused first."""
        if self.engine == "firefox":
            self.d.tasten(text)
        else:
            ActionChains(self.d).send_keys(text).perform()

    def eintraege(self, name):
        e = self.element(name)
        return self.d.execute_script(
            "return Array.from(document.getElementById(arguments[0].getAttribute('list')).options)"
            ".map(function (o) { return o.value; });", e)

    def klicke(self, name):
        """A click on the control, which a user scrolls into sight first.
        WebKit's driver clicks an element where it lies in the view, also
        under the window's title bar when the content has scrolled it there,
        and then finds it not interactable."""
        e = self.element(name)
        if self.engine == "webkit":
            self.d.execute_script("arguments[0].scrollIntoView({block: 'center', inline: 'nearest'});", e)
        e.click()

    def waehle(self, name, eintrag):
        """A radio group's item, or a drop-down entry typed as the user may."""
        try:
            self.klicke("%s-%d" % (name, eintrag))
        except NoSuchElementException:
            self.tippe(name, self.eintraege(name)[eintrag])

    def tue(self, schritt):
        """One step of a worked case in the open window (not "erwarte")."""
        if "tippe" in schritt:
            self.tippe(schritt["tippe"], schritt["text"])
        elif "fuege" in schritt:
            # Pasted: all of it inserted at once, as the browser's own input.
            e = self.element(schritt["fuege"])
            e.click()
            e.send_keys(Keys.CONTROL, "a")
            self.d.execute_script("document.execCommand('insertText', false, arguments[0]);",
                                  schritt["text"] * schritt.get("mal", 1))
        elif "klicke" in schritt:
            self.klicke(schritt["klicke"])
            if "oeffnet" in schritt:
                self.warte(lambda: self.offen(schritt["oeffnet"]))
        elif "taste" in schritt:
            # No control named: the key goes where the focus is.
            ziel = self.element(schritt["in"]) if "in" in schritt else self.d.switch_to.active_element
            ziel.send_keys(TASTEN[schritt["taste"]])
        elif "waehle" in schritt:
            self.waehle(schritt["waehle"], schritt["eintrag"])
        elif "schliesse" in schritt:
            # A name: the window a click opened over this one.
            self.schliesse(schritt["schliesse"] if isinstance(schritt["schliesse"], str) else None)
        elif "oeffne" in schritt:
            self.oeffne(self.fenster)

    def boxen(self):
        return self.d.find_elements(By.CSS_SELECTOR, "dialog.rz-box[open]")

    def beantworte(self, anzahl, sekunden=2.0):
        """Answers `anzahl` boxes with OK, each as it appears; returns what they showed."""
        gesehen = []
        for _ in range(anzahl):
            box = self.warte(lambda: self.boxen(), sekunden)[0]
            gesehen.append({
                "text": box.find_element(By.CSS_SELECTOR, "p").text,
                "titel": box.find_element(By.CSS_SELECTOR, "h2").text,
                "fehler": bool(box.find_elements(By.CSS_SELECTOR, ".rz-fehler")),
                "knoepfe": len(box.find_elements(By.CSS_SELECTOR, "button")),
                "rolle": box.get_attribute("role"),
            })
            box.find_element(By.CSS_SELECTOR, "button").click()
            # Gone once its close event has run and the handler goes on (to
            # the next box, maybe).
            self.warte(lambda: box not in self.d.find_elements(By.CSS_SELECTOR, "dialog.rz-box"))
        return gesehen

    def fokus(self):
        return self.d.execute_script("var e = document.activeElement; return e ? e.id : '';")

    def miss(self, fenster, was):
        """masse.js on a window: "groessen" or "schnitte"."""
        with open(os.path.join(HIER, "masse.js"), encoding="utf-8") as f:
            return self.d.execute_script("return (%s)(arguments[0], arguments[1]);" % f.read(), fenster, was)

    def konsolenfehler(self):
        return [e for e in self.d.get_log("browser") if e["level"] == "SEVERE"]

    def anfragen(self):
        """URLs the page asked the network for since the last call."""
        urls = []
        for eintrag in self.d.get_log("performance"):
            m = json.loads(eintrag["message"])["message"]
            if m.get("method") == "Network.requestWillBeSent":
                urls.append(m["params"]["request"]["url"])
        return urls


def faelle():
    with open(FAELLE, encoding="utf-8") as f:
        return json.load(f)["faelle"]


class StillerHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """A static web server on 127.0.0.1 for a folder, in a thread."""

    def __init__(self, ordner):
        handler = functools.partial(StillerHandler, directory=ordner)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)

    def __enter__(self):
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return "http://127.0.0.1:%d/" % self.server.server_port

    def __exit__(self, *args):
        self.server.shutdown()
        self.server.server_close()


def veraendert(pfad, vorweg=None, ersetze=None):
    """The page's bytes with `vorweg`, a script that runs before any of the
    page's own and before its policy is in force (to take a feature away, to
    act the moment something appears, or to watch the page), and each
    (old, new) of `ersetze` replaced once."""
    with open(pfad, "rb") as f:
        seite = f.read()
    for alt, neu in ersetze or []:
        if alt not in seite:
            raise ValueError("the page has no %r" % alt)
        seite = seite.replace(alt, neu, 1)
    if vorweg:
        seite = seite.replace(b"<head>", b"<head>\n<script>" + vorweg.encode() + b"</script>", 1)
    return seite


class Auslieferung:
    """The page from a server on 127.0.0.1, changed on its way (`vorweg` and
    `ersetze` as in veraendert); `stocke`, a piece of the page after which
    the connection stalls for a second. Every path asked for, in `anfragen`,
    gets the page."""

    def __init__(self, pfad, vorweg=None, stocke=None, ersetze=None):
        seite = veraendert(pfad, vorweg, ersetze)
        teil = seite.index(stocke) + len(stocke) if stocke else len(seite)
        anfragen = self.anfragen = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                anfragen.append(self.path)
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(seite)))
                self.end_headers()
                self.wfile.write(seite[:teil])
                self.wfile.flush()
                if teil < len(seite):
                    time.sleep(1.0)
                    self.wfile.write(seite[teil:])

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)

    def __enter__(self):
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return "http://127.0.0.1:%d/ri-razave.html" % self.server.server_port

    def __exit__(self, *args):
        self.server.shutdown()
        self.server.server_close()
