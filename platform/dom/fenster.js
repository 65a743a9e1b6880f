// The DOM side of the browser back end: builds each window from the layout
// data generated from its .ui file and binds native controls to the C++
// handlers. It holds no rule of the program: every event goes to C++.
//
// It runs before the program: it draws the main menu from its layout
// (vorab.js), then loads the program (the script "rz-programm"), whose
// start-up gives the menu its handlers. A click meanwhile waits for them.

// The module is embedded gzipped (packe.py): the browser unpacks it
// natively, or where it cannot, entpacke.js does; then the runtime goes on as
// with a plain module. A module that does not start leaves word of it in
// place of the menu, not a menu that does nothing.
var Module = {
  instantiateWasm: function (imports, fertig) {
    var text = atob(wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1)), bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    var modul = typeof DecompressionStream === 'function'
      ? new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
      : Promise.resolve(bytes).then(rzEntpacke);
    modul.then(function (m) { return WebAssembly.instantiate(m, imports); })
      .then(function (ergebnis) { fertig(ergebnis.instance, ergebnis.module); })
      .catch(function (fehler) {
        RZ.gescheitert('RI-Razave konnte in diesem Browser nicht starten (' + fehler + '). Bitte die Seite neu laden.');
      });
    return {};
  }
};

var RZ = (function () {
  'use strict';
  // The layouts' colour names. Two differ on purpose from the desktop's
  // table (FarbeNachName in platform/qt/Forms.cpp, the layouts' exact
  // colours): on the windows' navy ground, red #f00 reaches a contrast of only
  // 4.0:1 and green #008000 3.1:1, below the 4.5:1 that the page's
  // accessibility checks (axe, Lighthouse) ask of text; #ff4040 (4.6:1) and
  // #00a000 (4.6:1) are the nearest that pass.
  var FARBEN = { clBlack: '#000', clWindowText: '#000', clNavy: '#000080', clAqua: '#0ff', clRed: '#ff4040',
    clWhite: '#fff', clGreen: '#00a000', clYellow: '#ff0', clLime: '#0f0', clSilver: '#c0c0c0' };
  var FELDLAENGE = 32767;  // the characters a field takes on the desktop (Qt's line edit)
  var ROLLRAND = 24;      // px kept clear of an overlay scroll bar (as .rz-rollrand in the shell)
  var fenster = [];   // windows: {name, daten, dialog, client, el: {name: control}, def, zuletzt, warte}
  var el = [];        // controls by number: {k, n, f, nummer, items, dom, feld}
  var boxen = 0;      // message boxes open; while one is, C++ waits inside a handler

  // Runs C++ for an event, unless a box is open: a handler waits for its box,
  // and no other event may run meanwhile (a box is modal even to events sent
  // by script).
  function rufe(funktion, wert) {
    if (boxen === 0) funktion(wert);
  }

  function neu(tag, klasse, eltern) {
    var e = document.createElement(tag);
    if (klasse) e.className = klasse;
    if (eltern) eltern.appendChild(e);
    return e;
  }
  function lage(e, g) {
    e.style.position = 'absolute';
    e.style.left = g[0] + 'px'; e.style.top = g[1] + 'px';
    e.style.width = g[2] + 'px'; e.style.height = g[3] + 'px';
  }
  function schrift(e, c) {
    if (c.fh !== undefined) e.style.fontSize = Math.abs(c.fh) + 'px';
    if (c.fs && c.fs.indexOf('fsBold') >= 0) e.style.fontWeight = 'bold';
    if (c.fs && c.fs.indexOf('fsUnderline') >= 0) e.style.textDecoration = 'underline';
    if (c.c) e.style.color = FARBEN[c.c] || '#000';
  }
  function auswahl(f, id, typ, name, text, eltern) {
    var l = neu('label', 'rz-wahl', eltern);
    var i = neu('input', null, l);
    i.type = typ; i.id = id;
    if (name) i.name = name;
    neu('span', null, l).textContent = text;
    return { huelle: l, feld: i };
  }

  // Focusable controls in the layout's tab order, each field's question label
  // just before it, other texts where they stand on screen.
  function ordne(controls, tabs) {
    var platz = {};
    tabs.forEach(function (n, i) { platz[n] = i; });
    var fokus = controls.filter(function (c) { return c.k !== 'TLabel' && c.k !== 'TImage' && c.k !== 'TGroupBox'; });
    fokus.sort(function (a, b) {
      var pa = platz[a.n] === undefined ? 1e6 : platz[a.n], pb = platz[b.n] === undefined ? 1e6 : platz[b.n];
      return pa - pb;
    });
    var rest = controls.filter(function (c) { return fokus.indexOf(c) < 0; });
    var folge = [];
    fokus.forEach(function (f) {
      rest.filter(function (c) { return !c.gesetzt && (c.buddy === f.n || !c.buddy && (c.g[1] < f.g[1] - 2 ||
        c.g[1] <= f.g[1] + 2 && c.g[0] < f.g[0])); }).forEach(function (c) { c.gesetzt = true; folge.push(c); });
      folge.push(f);
    });
    rest.forEach(function (c) { if (!c.gesetzt) folge.push(c); });
    return folge;
  }

  function baueControl(f, c, eltern, nr) {
    var id = f.name + '-' + c.n, dom, feld = null;
    var x = f.el[c.n];
    switch (c.k) {
      case 'TLabel':
        dom = neu(c.buddy ? 'label' : 'span', 'rz-label', eltern);
        if (c.buddy) dom.htmlFor = f.name + '-' + c.buddy;
        dom.textContent = c.t || '';
        // It describes the window, for a screen reader as the window opens.
        if (c.besch) f.beschreibung = id;
        if (c.as === false) dom.classList.add('rz-fest');
        else if (c.ww) dom.classList.add('rz-umbruch');
        break;
      case 'TImage':
        dom = neu('img', 'rz-bild', eltern);
        dom.src = c.pix || ''; dom.alt = c.an || '';
        break;
      case 'TEdit':
        dom = feld = neu('input', 'rz-edit', eltern);
        dom.type = 'text'; dom.value = c.t || '';
        if (c.ro) dom.readOnly = true;
        // At most as many characters as a desktop field takes.
        dom.maxLength = c.ml || FELDLAENGE;
        break;
      case 'TButton':
        dom = feld = neu('button', 'rz-button', eltern);
        dom.type = 'button'; dom.textContent = c.t || '';
        if (c.def) f.def = x;
        break;
      case 'TCheckBox':
      case 'TRadioButton':
        var w = auswahl(f, id, c.k === 'TCheckBox' ? 'checkbox' : 'radio', f.name + '-' + (c.p || '') + '-wahl', c.t || '', eltern);
        dom = w.huelle; feld = w.feld; feld.checked = !!c.chk;
        dom.className = 'rz-wahl';
        break;
      case 'TGroupBox':
      case 'TRadioGroup':
        dom = neu('fieldset', 'rz-gruppe', eltern);
        neu('legend', null, dom).textContent = c.t || '';
        if (c.k === 'TRadioGroup') {
          x.knoepfe = [];
          var n = x.items.length, spalten = c.cols || 1, zeilen = Math.max(1, Math.ceil(n / spalten));
          var hoch = (c.g[3] - 18) / zeilen, breit = (c.g[2] - 12) / spalten;
          x.items.forEach(function (t, i) {
            var w2 = auswahl(f, id + '-' + i, 'radio', id, t, dom);
            lage(w2.huelle, [6 + Math.floor(i / zeilen) * breit, 15 + (i % zeilen) * hoch, breit - 4, hoch]);
            w2.feld.checked = i === c.ii;
            w2.feld.addEventListener('change', function () {
              if (!w2.feld.checked || x.index === i) return;
              x.index = i;
              if (x.handler !== undefined) rufe(Module._rz_ereignis, x.handler);
            });
            x.knoepfe.push(w2.feld);
          });
          x.index = c.ii === undefined ? -1 : c.ii;
        }
        break;
      case 'TComboBox':
        dom = feld = neu('input', 'rz-combo', eltern);
        dom.type = 'text';
        dom.maxLength = FELDLAENGE;
        var liste = neu('datalist', null, eltern);
        liste.id = id + '-liste';
        dom.setAttribute('list', liste.id);
        dom.setAttribute('autocomplete', 'off');
        x.liste = liste;
        setzeEintraege(x, x.items);
        if (c.ii !== undefined && c.ii >= 0) dom.value = x.items[c.ii] || '';
        break;
      case 'TTabelle':
        // A real table: a heading for each column and each row, so a screen
        // reader reads every cell with both. It scrolls inside its own box.
        dom = neu('div', 'rz-tabelle', eltern);
        dom.tabIndex = 0;
        dom.setAttribute('role', 'region');
        dom.setAttribute('aria-label', f.titel);
        var tabelle = neu('table', null, dom), kopfzeile = neu('tr', null, neu('thead', null, tabelle));
        neu('td', null, kopfzeile);
        (c.cols || []).forEach(function (t) { var th = neu('th', null, kopfzeile); th.scope = 'col'; th.textContent = t; });
        var rumpf = neu('tbody', null, tabelle);
        x.zellen = (c.rows || []).map(function (t) {
          var tr = neu('tr', null, rumpf), th = neu('th', null, tr);
          th.scope = 'row'; th.textContent = t;
          return (c.cols || []).map(function () { return neu('td', null, tr); });
        });
        break;
      default:
        dom = neu('div', null, eltern);
    }
    if (feld && c.k !== 'TCheckBox' && c.k !== 'TRadioButton') feld.id = id;
    else if (!feld) dom.id = id;
    if (c.an && feld) feld.setAttribute('aria-label', c.an);
    if (c.ad && feld) feld.setAttribute('aria-description', c.ad);
    dom.style.position = 'absolute';
    lage(dom, c.g);
    if (c.k === 'TLabel' && c.as !== false) { dom.style.width = c.ww ? c.g[2] + 'px' : 'auto'; dom.style.height = 'auto'; }
    schrift(dom, c);
    x.dom = dom; x.feld = feld;
    platz(x, c);
    if (c.k === 'TLabel') { x.raum = c.r; if (c.ww || c.as === false) x.hoehe = c.g[3]; }
    if (feld && (c.k === 'TEdit' || c.k === 'TComboBox')) {
      eingabe(feld, c);
      feld.addEventListener('input', function () { planePassen(nr); });
    }
    if (c.vis === false) dom.hidden = true;
    if (c.en === false) setzeAktiv(x, false);
    return x;
  }

  // Where the control goes when its window flows (from the layout data's
  // "fl": row, first column, columns of a 60-column grid).
  function platz(x, c) {
    if (c.fh !== undefined && Math.abs(c.fh) >= 13) x.dom.classList.add('rz-gross');
    if (!c.fl) return;
    x.dom.style.setProperty('--zeile', c.fl[0]);
    x.dom.style.setProperty('--spalte', c.fl[1] + ' / span ' + c.fl[2]);
    if (c.fl[1] > 1) x.dom.classList.add('rz-rechts');
  }

  // A field that takes a whole number opens the number pad, and its text is
  // selected when it gets the focus, so what is typed replaces it.
  function eingabe(feld, c) {
    var zahlen = c.k === 'TEdit' ? !c.ro : (c.items || []).length > 0 && c.items.every(function (t) {
      return /^-?\d+$/.test(t);
    });
    if (zahlen) feld.inputMode = 'numeric';
    var frisch = false;
    feld.addEventListener('focus', function () {
      if (feld.readOnly) return;
      feld.select();
      frisch = true;
    });
    // The click that gave the focus would put the caret in and undo the selection.
    feld.addEventListener('mouseup', function (ev) {
      if (frisch) ev.preventDefault();
      frisch = false;
    });
  }

  // The page's substitute for the designed font may be wider: a text that
  // would run past its designed room, its field, or below its designed
  // lines is drawn a little closer set until it fits.
  function zuGross(x) {
    var e = x.dom;
    if (x.feld && x.feld.type === 'text') return x.feld.scrollWidth > x.feld.clientWidth;
    if (x.raum) return e.getBoundingClientRect().width > x.raum;
    return x.hoehe !== undefined && e.scrollHeight > x.hoehe + 1;
  }
  function passeTexte(f) {
    var fliesst = f.dialog.classList.contains('rz-fluss');
    Object.keys(f.el).forEach(function (n) {
      var x = f.el[n], e = x.feld && x.feld.type === 'text' ? x.feld : x.dom;
      if (x.k !== 'TLabel' && x.k !== 'TEdit' && x.k !== 'TComboBox') return;
      e.style.letterSpacing = '';
      if (fliesst || !f.dialog.open || x.dom.hidden) return;
      for (var abstand = 0; abstand > -0.8 && zuGross(x);) {
        abstand -= 0.1;
        e.style.letterSpacing = abstand.toFixed(1) + 'px';
      }
    });
  }
  // Once, after the handler that changed the texts has run.
  var zuPassen = [];
  function planePassen(nr) {
    if (zuPassen.indexOf(nr) >= 0) return;
    if (!zuPassen.length) queueMicrotask(function () {
      var liste = zuPassen;
      zuPassen = [];
      liste.forEach(function (n) { passeTexte(fenster[n]); });
    });
    zuPassen.push(nr);
  }

  function setzeEintraege(x, items) {
    x.items = items;
    x.liste.textContent = '';
    items.forEach(function (t) { neu('option', null, x.liste).value = t; });
  }
  function setzeAktiv(x, an) {
    x.dom.classList.toggle('rz-aus', !an);
    if (x.feld) x.feld.disabled = !an;
    if (x.knoepfe) x.knoepfe.forEach(function (k) { k.disabled = !an; });
  }

  function neuesFenster(d) {
    var nr = fenster.length;
    var f = { name: d.name, titel: d.t || '', daten: d, el: {}, def: null, zuletzt: null, active: d.active,
              tabs: d.tabs, warte: [] };
    d.controls.forEach(function (c) {
      var x = { k: c.k, n: c.n, f: nr, nummer: el.length, items: c.items || [] };
      el.push(x); f.el[c.n] = x;
    });
    fenster.push(f);
    return nr;
  }

  // Builds a window's DOM, once, and gives it what C++ set meanwhile.
  function errichte(f) {
    if (f.dialog) return f;
    var d = f.daten, nr = fenster.indexOf(f);
    var dialog = neu('dialog', 'rz-fenster', document.body);
    dialog.id = d.name;
    dialog.setAttribute('aria-labelledby', d.name + '-titel');
    var kopf = neu('div', 'rz-kopf', dialog);
    var titel = neu('h2', 'rz-titel', kopf);
    titel.id = d.name + '-titel'; titel.textContent = f.titel;
    var huelle = neu('div', 'rz-huelle', dialog);
    var client = neu('div', 'rz-client', huelle);
    f.breite = d.g[2] - 8; f.hoehe = d.g[3] - 34;
    client.style.width = f.breite + 'px'; client.style.height = f.hoehe + 'px';
    var zu = neu('button', 'rz-zu', dialog);
    zu.type = 'button'; zu.textContent = '\u00d7'; zu.setAttribute('aria-label', 'Schließen');
    zu.addEventListener('click', function () { rufe(Module._rz_schliessen, nr); });
    f.dialog = dialog; f.client = client; f.huelle = huelle; f.kopf = kopf; f.zu = zu;

    // Children of a group box lie inside it, in the group's place.
    var kinder = {};
    d.controls.forEach(function (c) { (kinder[c.p || ''] = kinder[c.p || ''] || []).push(c); });
    function baueEbene(eltern, name) {
      ordne(kinder[name] || [], d.tabs).forEach(function (c) {
        var x = baueControl(f, c, eltern, nr);
        if (kinder[c.n]) baueEbene(x.dom, c.n);
      });
    }
    baueEbene(client, '');
    if (f.beschreibung) dialog.setAttribute('aria-describedby', f.beschreibung);
    var knoepfe = d.controls.filter(function (c) { return c.k === 'TButton'; });
    // The button that computes: the default button, else the first of the
    // buttons when they all stand in one row.
    var eineZeile = knoepfe.every(function (k) { return Math.abs(k.g[1] - knoepfe[0].g[1]) <= 2; });
    var rechnen = f.def || (knoepfe.length && eineZeile ? f.el[knoepfe[0].n] : null);
    if (rechnen) { rechnen.dom.classList.add('rz-rechnen'); dialog.classList.add('rz-mit-fuss'); f.rechnen = rechnen.feld; }
    dialog.addEventListener('keydown', function (ev) { taste(f, ev); });
    dialog.addEventListener('cancel', function (ev) { ev.preventDefault(); });
    dialog.addEventListener('focusin', function (ev) {
      if (ev.target === zu || ev.target === dialog) return;
      f.zuletzt = ev.target;
      zeigeGanz(f, ev.target);
    });
    // A click on a text or on the window's ground, which takes no focus on
    // the desktop, leaves the focus where it was; a drag that selects text
    // keeps its selection.
    var vorDemKlick = null;
    dialog.addEventListener('mousedown', function () { vorDemKlick = document.activeElement; }, true);
    dialog.addEventListener('click', function () {
      if (document.activeElement !== dialog || vorDemKlick === dialog || !getSelection().isCollapsed) return;
      if (vorDemKlick && dialog.contains(vorDemKlick)) vorDemKlick.focus(); else dialog.blur();
    });
    f.warte.forEach(function (w) { w[0].apply(null, w[1]); });
    f.warte = null;
    return f;
  }

  // The main menu is the page itself.
  function zeigeHaupt(f) {
    if (f.dialog.open) return;
    f.dialog.classList.add('rz-haupt');
    f.dialog.show();
    f.zu.hidden = true;
    document.title = f.titel;
    // Drawn and taking clicks after the next frame: the mark the benchmark reads.
    requestAnimationFrame(function () { setTimeout(function () { performance.mark('rz-hauptmenue'); }, 0); });
  }

  // Until the program runs, the menu keeps the first button clicked; the
  // program clicks it once it has started.
  var geladen = false, wartend = null;
  function frueh(ev) {
    if (geladen) return;
    ev.stopImmediatePropagation();
    var knopf = ev.target.closest('button');
    if (knopf && !wartend) wartend = knopf;
  }
  function ladeProgramm() {
    // The program's script element is there as soon as its start tag is;
    // its text, only once the page has arrived.
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', ladeProgramm, { once: true });
      return;
    }
    var programm = document.getElementById('rz-programm'), s = document.createElement('script');
    s.textContent = programm.textContent;
    programm.remove();
    document.body.appendChild(s);
  }
  function bereit() {
    if (geladen) return;
    geladen = true;
    performance.mark('rz-bereit');
    var knopf = wartend;
    wartend = null;
    if (knopf) setTimeout(function () { knopf.click(); }, 0);
  }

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
    if (!f.client.contains(e) || e === f.rechnen) return;
    var rand = 4, sicht = sichtfeld(f), ganz = e.closest('.rz-wahl') || e, r = ganz.getBoundingClientRect();
    if (r.bottom + rand > sicht.unten) f.huelle.scrollTop += r.bottom + rand - sicht.unten;
    r = ganz.getBoundingClientRect();
    if (r.top - rand < sicht.oben) f.huelle.scrollTop -= sicht.oben - (r.top - rand);
  }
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

  // Shown and enabled; a button pinned to a phone's foot counts too (it has
  // no offset parent).
  function fokussierbar(e) {
    return e && !e.disabled && e.getClientRects().length > 0;
  }

  // The window's tab stops in order; of a group of radio buttons only the
  // checked one, or the first when none is.
  function tabstopps(f) {
    return Array.from(f.client.querySelectorAll('input,button,[tabindex]')).filter(function (e) {
      if (e.disabled || e.tabIndex < 0 || !e.getClientRects().length) return false;
      if (e.type !== 'radio') return true;
      var gruppe = Array.from(f.client.querySelectorAll('input[type=radio]')).filter(function (r) {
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

  // What the page cannot do without: a browser that lacks it is told so in
  // place of the menu, before a tap on the menu could come to nothing, and
  // which browsers run the page (tests/web/aelteste.js finds the oldest).
  var ALT = 'RI-Razave läuft in Safari ab 15.4 (auf iPhone und iPad ab iOS 15.4), in Firefox ab 98 und in Chrome ' +
    'ab 75. Bitte den Browser aktualisieren oder einen anderen verwenden.';
  function fehlt() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'Diesem Browser fehlt WebAssembly, mit dem RI-Razave rechnet. Es fehlt in alten Browsern und ist ' +
        'abgeschaltet, wo der Browser besonders streng gesichert ist (etwa im Blockierungsmodus von iPhone und iPad).';
    if (typeof document.createElement('dialog').showModal !== 'function')
      return 'Dieser Browser ist zu alt für RI-Razave: Er kann keine Fenster über der Seite zeigen.';
    return '';
  }
  function sageNein(text, rat) {
    document.body.textContent = '';
    var kasten = neu('div', 'rz-nein', document.body);
    kasten.setAttribute('role', 'alert');
    neu('h1', null, kasten).textContent = 'RI-Razave kann hier nicht rechnen';
    neu('p', null, kasten).textContent = text;
    if (rat) neu('p', null, kasten).textContent = rat;
  }

  var api = {
    // A window's controls get their numbers at once; its DOM is built when
    // it is first needed (errichte), so that the page starts with the menu's.
    baue: function (json) {
      var d = JSON.parse(json);
      if (d.vorab) return fenster.findIndex(function (f) { return f.name === d.vorab; });
      return neuesFenster(d);
    },
    // The main menu, drawn before the program is loaded.
    vorab: function (d) {
      var grund = fehlt();
      if (grund) {
        sageNein(grund, ALT);
        return;
      }
      var f = errichte(fenster[neuesFenster(d)]);
      zeigeHaupt(f);
      passe(f);
      f.dialog.addEventListener('click', frueh, true);
      requestAnimationFrame(function () { setTimeout(ladeProgramm, 0); });
    },
    // A control by its layout name, if it is of the kind `art` ('TEdit', ...).
    suche: function (nr, name, art) {
      var x = fenster[nr].el[name];
      return x && x.k === art ? x.nummer : -1;
    },
    zeige: function (nr, haupt) {
      var f = errichte(fenster[nr]);
      // Where the focus was when the window closed, read before showModal
      // puts it on the first control.
      var ziel = f.zuletzt;
      if (haupt) zeigeHaupt(f);
      else if (!f.dialog.open) f.dialog.showModal();
      passe(f);
      passeTexte(f);
      if (!fokussierbar(ziel) && f.active && f.el[f.active]) ziel = f.el[f.active].feld;
      if (!fokussierbar(ziel)) {
        var alle = f.client.querySelectorAll('input,button,[tabindex]');
        for (var i = 0; i < alle.length && !fokussierbar(ziel); i++) ziel = alle[i];
      }
      if (fokussierbar(ziel)) {
        fokussiere(ziel);
      } else {
        // A window without a control (info) holds the focus itself, as on the
        // desktop, rather than its close button, which Enter would press.
        f.dialog.tabIndex = -1;
        f.dialog.focus();
      }
      if (haupt) bereit();
    },
    verberge: function (nr) { if (fenster[nr].dialog) fenster[nr].dialog.close(); },
    frage: function (n) {
      var x = el[n], l = x.feld && x.feld.id ? document.querySelector('label[for="' + x.feld.id + '"]') : null;
      return l ? l.textContent : '';
    },
    text: function (n) {
      var x = el[n];
      if (x.k === 'TEdit' || x.k === 'TComboBox') return x.feld.value;
      return x.dom.textContent;
    },
    // Whether the text shown changed.
    setzeText: function (n, t) {
      var x = el[n], feld = x.k === 'TEdit' || x.k === 'TComboBox', alt = feld ? x.feld.value : x.dom.textContent;
      if (feld) x.feld.value = t; else x.dom.textContent = t;
      planePassen(x.f);
      return alt !== t;
    },
    // A control's state by name: sichtbar, aktiv, markiert, eintrag.
    wert: function (n, was) {
      var x = el[n];
      switch (was) {
        case 'sichtbar': return x.dom.hidden ? 0 : 1;
        case 'aktiv': return x.dom.classList.contains('rz-aus') ? 0 : 1;
        case 'markiert': return x.feld && x.feld.checked ? 1 : 0;
        case 'eintrag': return x.k === 'TComboBox' ? x.items.indexOf(x.feld.value) : x.index;
      }
      return 0;
    },
    // As wert, and fokus, fokusMitAuswahl (the text selected), ungueltig.
    setzeWert: function (n, was, w) {
      var x = el[n];
      switch (was) {
        case 'sichtbar': nimmWeg(x, function () { x.dom.hidden = !w; }); planePassen(x.f); break;
        case 'aktiv': nimmWeg(x, function () { setzeAktiv(x, !!w); }); break;
        case 'markiert': x.feld.checked = !!w; break;
        case 'eintrag':
          if (x.k === 'TComboBox') x.feld.value = w >= 0 && w < x.items.length ? x.items[w] : '';
          else { x.index = w; x.knoepfe.forEach(function (k, i) { k.checked = i === w; }); }
          break;
        case 'fokus': if (x.feld) fokussiere(x.feld); break;
        case 'fokusMitAuswahl': if (x.feld) { x.feld.focus(); x.feld.select(); } break;
        case 'ungueltig':
          x.feld.classList.toggle('rz-ungueltig', !!w);
          if (w) x.feld.setAttribute('aria-invalid', 'true'); else x.feld.removeAttribute('aria-invalid');
          x.feld.title = w ? 'Ungültig: kein Eintrag der Liste' : '';
          break;
      }
    },
    zelle: function (n, zeile, spalte) {
      var z = el[n].zellen[zeile];
      return z && z[spalte] ? z[spalte].textContent : '';
    },
    hervorgehoben: function (n, zeile, spalte) {
      var z = el[n].zellen[zeile];
      return z && z[spalte] && z[spalte].classList.contains('rz-hervor') ? 1 : 0;
    },
    setzeZelle: function (n, zeile, spalte, t) {
      var z = el[n].zellen[zeile];
      if (!z || !z[spalte] || z[spalte].textContent === t) return false;
      z[spalte].textContent = t;
      return true;
    },
    // After a handler: in each open window, the topmost control whose text
    // it changed ("3,7,12"), whole in view.
    zeigeErgebnisse: function (liste) {
      var erste = {};
      liste.split(',').forEach(function (n) {
        var x = el[+n], f = fenster[x.f];
        if (!f.dialog || !f.dialog.open || !x.dom.getClientRects().length) return;
        var oben = x.dom.getBoundingClientRect().top;
        if (!erste[x.f] || oben < erste[x.f].oben) erste[x.f] = { dom: x.dom, oben: oben };
      });
      Object.keys(erste).forEach(function (nr) { zeigeErgebnis(fenster[nr], erste[nr].dom); });
    },
    hebeHervor: function (n, zeile, spalte, an) {
      var z = el[n].zellen[zeile];
      if (z && z[spalte]) z[spalte].classList.toggle('rz-hervor', !!an);
    },
    setzeListe: function (n, liste) {
      var x = el[n];
      setzeEintraege(x, liste ? liste.replace(/\n$/, '').split('\n') : []);
      x.feld.value = '';
    },
    ereignis: function (n, h) {
      var x = el[n];
      if (x.k === 'TComboBox') x.feld.addEventListener('input', function () { rufe(Module._rz_ereignis, h); });
      else if (x.k === 'TRadioGroup') x.handler = h;
      else x.feld.addEventListener('click', function () { rufe(Module._rz_ereignis, h); });
    },
    dezimaltrenner: function () {
      try {
        var teil = new Intl.NumberFormat(navigator.language).formatToParts(1.5).filter(function (p) {
          return p.type === 'decimal';
        })[0];
        return teil ? teil.value : '.';
      } catch (e) {
        return '.';
      }
    },
    box: function (text, titel, fehler) {
      return new Promise(function (fertig) {
        var box = neu('dialog', 'rz-box', document.body);
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        var id = 'rz-box-' + Date.now();
        box.setAttribute('aria-labelledby', id + '-titel');
        box.setAttribute('aria-describedby', id + '-text');
        var kopf = neu('h2', 'rz-titel', box);
        kopf.id = id + '-titel'; kopf.textContent = titel;
        var inhalt = neu('div', 'rz-inhalt', box);
        if (fehler) { var icon = neu('span', 'rz-fehler', inhalt); icon.textContent = '\u00d7'; icon.setAttribute('aria-hidden', 'true'); }
        var p = neu('p', null, inhalt);
        p.id = id + '-text'; p.textContent = text;
        var ok = neu('button', 'rz-ok', box);
        ok.type = 'button'; ok.textContent = 'OK';
        boxen++;
        box.addEventListener('close', function () { boxen--; box.remove(); fertig(); });
        ok.addEventListener('click', function () { box.close(); });
        box.showModal();
        ok.focus();
      });
    },
    gescheitert: function (text) { sageNein(text, ''); },
    beende: function () {
      document.body.textContent = '';
      neu('p', 'rz-ende', document.body).textContent = 'RI-Razave ist beendet. Neu laden startet es wieder.';
    },
    alsC: function (s) {
      var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    }
  };

  // What C++ reads of a window builds it; what it sets waits until then.
  ['text', 'wert', 'zelle', 'hervorgehoben'].forEach(function (name) {
    var echt = api[name];
    api[name] = function (n) {
      errichte(fenster[el[n].f]);
      return echt.apply(null, arguments);
    };
  });
  ['setzeText', 'setzeWert', 'setzeListe', 'ereignis', 'setzeZelle', 'hebeHervor'].forEach(function (name) {
    var echt = api[name];
    api[name] = function (n) {
      var f = fenster[el[n].f];
      if (f.dialog) return echt.apply(null, arguments);
      f.warte.push([echt, arguments]);
    };
  });

  // Enter clicks a focused button natively, else the window's default
  // button; Escape closes no window, but one that only shows (its layout
  // says so).
  function taste(f, ev) {
    if (ev.key === 'Escape') {
      ev.preventDefault();
      if (f.daten.esc) rufe(Module._rz_schliessen, fenster.indexOf(f));
      return;
    }
    if (ev.key !== 'Enter' || ev.defaultPrevented) return;
    var t = ev.target;
    if (t.tagName === 'BUTTON') return;
    ev.preventDefault();
    if (f.def && !f.def.feld.disabled && !f.def.dom.hidden) f.def.feld.click();
  }

  // A window whose designed layout does not fit the screen's width, or any
  // window on a touch screen, flows: a sheet over the whole screen with its
  // rows in a grid at sizes a finger and an eye can use.
  var beruehrung = window.matchMedia('(pointer: coarse)');
  function passe(f) {
    var breite = document.documentElement.clientWidth || window.innerWidth;
    var fliesst = beruehrung.matches || breite < f.breite + 20;
    f.dialog.classList.toggle('rz-fluss', fliesst);
    f.huelle.style.width = fliesst ? '' : f.breite + 'px';
    f.huelle.style.height = fliesst ? '' : f.hoehe + 'px';
    // A scroll bar that takes room of its own widens the content's box by
    // it. An overlay scroll bar takes none, yet with a mouse it takes the
    // clicks near the content's right edge (WebKitGTK: 21 px), so the
    // controls keep clear of it. A finger's tap passes through one.
    f.dialog.classList.remove('rz-rollrand');
    var balken = f.huelle.offsetWidth - f.huelle.clientWidth;
    var rand = balken === 0 && !beruehrung.matches && f.huelle.scrollHeight > f.huelle.clientHeight + 1;
    f.dialog.classList.toggle('rz-rollrand', rand);
    if (!fliesst && (balken || rand)) f.huelle.style.width = f.breite + (rand ? ROLLRAND : balken) + 'px';
  }
  function passeAlle() {
    fenster.forEach(function (f) { if (f.dialog) { passe(f); passeTexte(f); } });
  }
  window.addEventListener('resize', passeAlle);
  beruehrung.addEventListener('change', passeAlle);
  // A phone's keyboard that comes up leaves the field it types into in view.
  if (window.visualViewport) window.visualViewport.addEventListener('resize', function () {
    var e = document.activeElement;
    fenster.forEach(function (f) { if (f.dialog && f.dialog.open && f.client.contains(e)) zeigeGanz(f, e); });
  });
  return api;
})();
