
  // Showing a window and where the focus goes: when a window opens, when a
  // control goes away, by Tab, Enter and Escape; the focused control and a
  // new result kept in view.

  // The main menu is the page itself: open, without the focus a dialog's
  // showing gives (it would lay the page out before the menu is first
  // drawn); the program gives the focus when it shows the menu.
  function zeigeHaupt(f, breite) {
    if (f.dialog.open) return;
    f.dialog.classList.add('rz-haupt');
    bemesse(f, breite);
    f.dialog.open = true;
    f.zu.hidden = true;
    document.title = f.titel;
    // Drawn and taking clicks after the next frame: the mark the benchmark reads.
    nachBild(function () { performance.mark('rz-hauptmenue'); });
  }

  api.zeige = function (nr, haupt) {
    var breite = sichtbreite(), f = errichte(fenster[nr]);
    // Where the focus was when the window closed, read before showModal
    // puts it on the first control.
    var ziel = f.zuletzt;
    if (haupt) zeigeHaupt(f, breite);
    else if (!f.dialog.open) { bemesse(f, breite); f.dialog.showModal(); vermerkeOffen(nr, true); }
    else if (f.frueh) { uebernimm(f); vermerkeOffen(nr, true); }
    passe(f);
    passeTexte(f);
    if (!fokussierbar(ziel) && f.ersterFokus && f.el[f.ersterFokus]) ziel = f.el[f.ersterFokus].feld;
    // Else the first tab stop: of a radio group the checked item, as on the
    // desktop, where the steps played at start may have checked another.
    if (!fokussierbar(ziel)) ziel = tabstopps(f)[0];
    if (fokussierbar(ziel)) {
      fokussiere(ziel);
    } else {
      // A window without a control (info) holds the focus itself, as on the
      // desktop, rather than its close button, which Enter would press.
      f.dialog.tabIndex = -1;
      f.dialog.focus();
    }
    if (haupt) bereit();
  };
  api.verberge = function (nr) { if (fenster[nr].dialog) fenster[nr].dialog.close(); };

  // The focus given by the program. A field's text is selected again after
  // the focus call: WebKit puts the caret at the start after the focus
  // handler's selection when a window opens (showModal), and typing at once
  // would then run into the "0" that is there.
  function fokussiere(e) {
    e.focus();
    if (e.tagName === 'INPUT' && e.type === 'text' && !e.readOnly && document.activeElement === e) e.select();
  }

  // The control with the focus, whole in view: inside the window's
  // scrolling content, on screen (above a phone's keyboard) and above the
  // button pinned to the foot. WebKit scrolls no focused control into view
  // inside the content, and no engine knows of the pinned button.
  function zeigeGanz(f, e) {
    if (!f.klient.contains(e) || e === f.rechnen) return;
    var rand = 4, sicht = sichtfeld(f), ganz = e.closest('.rz-wahl') || e, r = ganz.getBoundingClientRect();
    if (r.bottom + rand > sicht.unten) f.huelle.scrollTop += r.bottom + rand - sicht.unten;
    r = ganz.getBoundingClientRect();
    if (r.top - rand < sicht.oben) f.huelle.scrollTop -= sicht.oben - (r.top - rand);
  }
  // A phone's keyboard that comes up leaves the field it types into in view.
  if (window.visualViewport) window.visualViewport.addEventListener('resize', function () {
    var e = document.activeElement;
    fenster.forEach(function (f) { if (f.dialog && f.dialog.open && f.klient.contains(e)) zeigeGanz(f, e); });
  });
  // Where the window's content is seen: its scrolling box, on the screen
  // (above a phone's keyboard) and above the pinned button.
  function sichtfeld(f) {
    var kasten = f.huelle.getBoundingClientRect(), sicht = window.visualViewport;
    var oben = Math.max(kasten.top, sicht ? sicht.offsetTop : 0);
    var unten = Math.min(kasten.bottom, sicht ? sicht.offsetTop + sicht.height : innerHeight);
    if (f.rechnen && fokussierbar(f.rechnen) && getComputedStyle(f.rechnen).position === 'fixed')
      unten = Math.min(unten, f.rechnen.getBoundingClientRect().top);
    return { oben: oben, unten: unten };
  }
  // A result that is not all in view scrolls in, its top near the view's
  // top, so that the results after it come into view too; as on the desktop.
  function zeigeErgebnis(f, e) {
    var darueber = 40, sicht = sichtfeld(f), r = e.getBoundingClientRect();
    if (r.top >= sicht.oben && r.bottom <= sicht.unten) return;
    f.huelle.scrollTop += r.top - sicht.oben - Math.min(darueber, Math.max(0, sicht.unten - sicht.oben - r.height) / 2);
  }
  // After a handler: in each open window, the topmost control whose text
  // it changed ("3,7,12"), whole in view.
  api.zeigeErgebnisse = function (liste) {
    var erste = {};
    liste.split(',').forEach(function (n) {
      var x = el[+n], f = fenster[x.f];
      if (!f.dialog || !f.dialog.open || !x.dom.getClientRects().length) return;
      var oben = x.dom.getBoundingClientRect().top;
      if (!erste[x.f] || oben < erste[x.f].oben) erste[x.f] = { dom: x.dom, oben: oben };
    });
    Object.keys(erste).forEach(function (nr) { zeigeErgebnis(fenster[nr], erste[nr].dom); });
  };

  // Shown and enabled; a button pinned to a phone's foot counts too (it has
  // no offset parent).
  function fokussierbar(e) {
    return e && !e.disabled && e.getClientRects().length > 0;
  }

  // The window's tab stops in order; of a group of radio buttons only the
  // checked one, or the first when none is.
  function tabstopps(f) {
    return Array.from(f.klient.querySelectorAll('input,button,[tabindex]')).filter(function (e) {
      if (e.disabled || e.tabIndex < 0 || !e.getClientRects().length) return false;
      if (e.type !== 'radio') return true;
      var gruppe = Array.from(f.klient.querySelectorAll('input[type=radio]')).filter(function (r) {
        return r.name === e.name && !r.disabled && r.getClientRects().length;
      });
      var gewaehlt = gruppe.filter(function (r) { return r.checked; })[0];
      return e === (gewaehlt || gruppe[0]);
    });
  }
  // Hides or disables control x by `aendere`. Had it the focus, the focus
  // moves on to the next tab stop, round the end of the window, or is
  // dropped where none is left, and the window then opens on its first
  // control again; as on the desktop.
  function nimmWeg(x, aendere) {
    var f = fenster[x.f], vorher = document.activeElement;
    var hatte = f.dialog && f.dialog.open && vorher && x.dom.contains(vorher);
    aendere();
    if (!hatte) return;
    var stopps = tabstopps(f), danach = stopps.filter(function (e) {
      return vorher.compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING;
    });
    var ziel = danach[0] || stopps[0];
    if (ziel) {
      fokussiere(ziel);
    } else {
      vorher.blur();
      f.zuletzt = null;
    }
  }

  // Enter clicks a focused button natively, else the window's default
  // button; Escape closes no window, but one that only shows (its layout
  // says so).
  function taste(f, ev) {
    if (ev.key === 'Escape') {
      ev.preventDefault();
      if (f.daten[ESCAPE_SCHLIESST]) rufe(Module._rz_schliessen, fenster.indexOf(f));
      return;
    }
    if (ev.key !== 'Enter' || ev.defaultPrevented) return;
    var t = ev.target;
    if (t.tagName === 'BUTTON') return;
    ev.preventDefault();
    if (f.def && !f.def.feld.disabled && !f.def.dom.hidden) f.def.feld.click();
  }
