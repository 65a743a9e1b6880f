
  // Building a window's DOM from its layout data (c[LAGE] ...: naht.js).

  var FELDLAENGE = 32767;  // the characters a field takes on the desktop (Qt's line edit)

  // A window's record, and one for each of its controls, made as C++
  // creates the window; its DOM is built when it is first needed (errichte).
  //   window:  {name, titel, daten (the layout), el: {name: control}, def (the
  //            default button's control), zuletzt (the element that last had
  //            the focus), ersterFokus (the control's name that has it first),
  //            tabfolge, warte (what C++ set meanwhile)}; once built also
  //            dialog, kopf, huelle, klient (the client area), zu, breite,
  //            hoehe, rechnen (the button that computes), beschreibung.
  //   control: {k, n, f (its window's number), nummer, items}; once built
  //            also dom (its element) and feld (its input or button), and by
  //            kind index, knoepfe, behandler (radio group), liste (drop-down
  //            box), zellen (table), raum, hoehe (label).
  function neuesFenster(d) {
    var nr = fenster.length;
    var f = { name: d[FENSTERNAME], titel: d[TEXT] || '', daten: d, el: {}, def: null, zuletzt: null,
              ersterFokus: d[ERSTER_FOKUS], tabfolge: d[TABFOLGE], warte: [] };
    d[STEUERELEMENTE].forEach(function (c) {
      var x = { k: c[KLASSE], n: c[NAME], f: nr, nummer: el.length, items: c[EINTRAEGE] || [] };
      el.push(x); f.el[c[NAME]] = x;
    });
    fenster.push(f);
    return nr;
  }

  // A window's controls get their numbers at once; its DOM is built when
  // it is first needed (errichte), so that the page starts with the menu's.
  // The program names each window (VORAB): the main menu vorab.js drew, a
  // window opened before the program ran, or else one to make from the
  // layouts that came with the page (vorlagen).
  api.baue = function (json) {
    var name = JSON.parse(json)[VORAB];
    var nr = fenster.findIndex(function (f) { return f.name === name; });
    return nr >= 0 ? nr : neuesFenster(api.vorlage(name));
  };
  // A control by its layout name, if it is of the kind `art` ('TEdit', ...).
  api.suche = function (nr, name, art) {
    var x = fenster[nr].el[name];
    return x && x.k === art ? x.nummer : -1;
  };

  // A control's place and font as the text of its inline style, which is
  // set at once: one style to read rather than one for each property.
  function lage(g, breite, hoehe) {
    return 'position:absolute;left:' + g[0] + 'px;top:' + g[1] + 'px;width:' + (breite || g[2] + 'px') +
      ';height:' + (hoehe || g[3] + 'px') + ';';
  }
  function schrift(c) {
    var stil = c[SCHRIFTSTIL], s = '';
    if (c[SCHRIFTHOEHE] !== undefined) s += 'font-size:' + Math.abs(c[SCHRIFTHOEHE]) + 'px;';
    if (stil && stil.indexOf('fsBold') >= 0) s += 'font-weight:bold;';
    if (stil && stil.indexOf('fsUnderline') >= 0) s += 'text-decoration:underline;';
    if (c[FARBE]) s += 'color:' + (FARBEN[c[FARBE]] || '#000') + ';';
    return s;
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
  function ordne(steuerelemente, tabfolge) {
    var platz = {}, gesetzt = [];
    tabfolge.forEach(function (n, i) { platz[n] = i; });
    function stelle(c) { return platz[c[NAME]] === undefined ? 1e6 : platz[c[NAME]]; }
    var fokus = steuerelemente.filter(function (c) {
      return c[KLASSE] !== 'TLabel' && c[KLASSE] !== 'TImage' && c[KLASSE] !== 'TGroupBox';
    });
    fokus.sort(function (a, b) { return stelle(a) - stelle(b); });
    var rest = steuerelemente.filter(function (c) { return fokus.indexOf(c) < 0; });
    var folge = [];
    fokus.forEach(function (f) {
      var g = f[LAGE];
      rest.filter(function (c) {
        return gesetzt.indexOf(c) < 0 && (c[FELD] === f[NAME] || !c[FELD] && (c[LAGE][1] < g[1] - 2 ||
          c[LAGE][1] <= g[1] + 2 && c[LAGE][0] < g[0]));
      }).forEach(function (c) { gesetzt.push(c); folge.push(c); });
      folge.push(f);
    });
    rest.forEach(function (c) { if (gesetzt.indexOf(c) < 0) folge.push(c); });
    return folge;
  }

  function baueSteuerelement(f, c, eltern, nr) {
    var name = c[NAME], art = c[KLASSE], g = c[LAGE], text = c[TEXT] || '';
    var id = f.name + '-' + name, dom, feld = null;
    var x = f.el[name];
    switch (art) {
      case 'TLabel':
        dom = neu(c[FELD] ? 'label' : 'span', 'rz-label', eltern);
        if (c[FELD]) dom.htmlFor = f.name + '-' + c[FELD];
        dom.textContent = text;
        // It describes the window, for a screen reader as the window opens.
        if (c[BESCHREIBT_FENSTER]) f.beschreibung = id;
        if (c[AUTOGROESSE] === false) dom.classList.add('rz-fest');
        else if (c[UMBRUCH]) dom.classList.add('rz-umbruch');
        break;
      case 'TImage':
        dom = neu('img', 'rz-bild', eltern);
        dom.src = c[BILD] || ''; dom.alt = c[VORLESENAME] || '';
        break;
      case 'TEdit':
        dom = feld = neu('input', 'rz-edit', eltern);
        dom.type = 'text'; dom.value = text;
        if (c[NUR_LESEN]) dom.readOnly = true;
        // At most as many characters as a desktop field takes.
        dom.maxLength = c[HOECHSTLAENGE] || FELDLAENGE;
        break;
      case 'TButton':
        dom = feld = neu('button', 'rz-button', eltern);
        dom.type = 'button'; dom.textContent = text;
        if (c[VORGABE]) f.def = x;
        break;
      case 'TCheckBox':
      case 'TRadioButton':
        var w = auswahl(f, id, art === 'TCheckBox' ? 'checkbox' : 'radio', f.name + '-' + (c[ELTERN] || '') + '-wahl',
                        text, eltern);
        dom = w.huelle; feld = w.feld; feld.checked = !!c[MARKIERT];
        dom.className = 'rz-wahl';
        break;
      case 'TGroupBox':
      case 'TRadioGroup':
        dom = neu('fieldset', 'rz-gruppe', eltern);
        neu('legend', null, dom).textContent = text;
        if (art === 'TRadioGroup') {
          x.knoepfe = [];
          var n = x.items.length, spalten = c[SPALTEN] || 1, zeilen = Math.max(1, Math.ceil(n / spalten));
          var hoch = (g[3] - 18) / zeilen, breit = (g[2] - 12) / spalten;
          x.items.forEach(function (t, i) {
            var w2 = auswahl(f, id + '-' + i, 'radio', id, t, dom);
            w2.huelle.style.cssText =
              lage([6 + Math.floor(i / zeilen) * breit, 15 + (i % zeilen) * hoch, breit - 4, hoch]);
            w2.feld.checked = i === c[INDEX];
            w2.feld.addEventListener('change', function () {
              if (!w2.feld.checked || x.index === i) return;
              x.index = i;
              if (x.behandler !== undefined) rufe(Module._rz_ereignis, x.behandler);
            });
            x.knoepfe.push(w2.feld);
          });
          x.index = c[INDEX] === undefined ? -1 : c[INDEX];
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
        if (c[INDEX] !== undefined && c[INDEX] >= 0) dom.value = x.items[c[INDEX]] || '';
        break;
      case 'TTabelle':
        // A real table: a heading for each column and each row, so a screen
        // reader reads every cell with both. It scrolls inside its own box.
        dom = neu('div', 'rz-tabelle', eltern);
        dom.tabIndex = 0;
        dom.setAttribute('role', 'region');
        dom.setAttribute('aria-label', f.titel);
        var tabelle = neu('table', null, dom), kopfzeile = neu('tr', null, neu('thead', null, tabelle));
        var koepfe = c[SPALTEN] || [];
        neu('td', null, kopfzeile);
        koepfe.forEach(function (t) { var th = neu('th', null, kopfzeile); th.scope = 'col'; th.textContent = t; });
        var rumpf = neu('tbody', null, tabelle);
        x.zellen = (c[ZEILEN] || []).map(function (t) {
          var tr = neu('tr', null, rumpf), th = neu('th', null, tr);
          th.scope = 'row'; th.textContent = t;
          return koepfe.map(function () { return neu('td', null, tr); });
        });
        break;
      default:
        dom = neu('div', null, eltern);
    }
    if (feld && art !== 'TCheckBox' && art !== 'TRadioButton') feld.id = id;
    else if (!feld) dom.id = id;
    if (c[VORLESENAME] && feld) feld.setAttribute('aria-label', c[VORLESENAME]);
    if (c[VORLESETEXT] && feld) feld.setAttribute('aria-description', c[VORLESETEXT]);
    // A label that sizes itself: as high as its text, as wide too unless it wraps.
    var stil = art === 'TLabel' && c[AUTOGROESSE] !== false ? lage(g, c[UMBRUCH] ? '' : 'auto', 'auto') : lage(g);
    dom.style.cssText = stil + schrift(c) + platz(dom, c);
    x.dom = dom; x.feld = feld;
    if (art === 'TLabel') { x.raum = c[RAUM]; if (c[UMBRUCH] || c[AUTOGROESSE] === false) x.hoehe = g[3]; }
    if (feld && (art === 'TEdit' || art === 'TComboBox')) {
      eingabe(feld, c);
      feld.addEventListener('input', function () { planePassen(nr); });
    }
    if (c[SICHTBAR] === false) dom.hidden = true;
    if (c[AKTIV] === false) setzeAktiv(x, false);
    return x;
  }

  // A field that takes a whole number opens the number pad, and its text is
  // selected when it gets the focus, so what is typed replaces it.
  function eingabe(feld, c) {
    var eintraege = c[EINTRAEGE] || [];
    var zahlen = c[KLASSE] === 'TEdit' ? !c[NUR_LESEN] : eintraege.length > 0 && eintraege.every(function (t) {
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

  // Builds a window's DOM, once, and gives it what C++ set meanwhile.
  function errichte(f) {
    if (f.dialog) return f;
    var d = f.daten, nr = fenster.indexOf(f);
    // Built apart from the page and then put in it at once.
    var dialog = neu('dialog', 'rz-fenster');
    dialog.id = f.name;
    dialog.setAttribute('aria-labelledby', f.name + '-titel');
    var kopf = neu('div', 'rz-kopf', dialog);
    var titel = neu('h2', 'rz-titel', kopf);
    titel.id = f.name + '-titel'; titel.textContent = f.titel;
    var huelle = neu('div', 'rz-huelle', dialog);
    var klient = neu('div', 'rz-klient', huelle);
    f.breite = d[LAGE][2] - RAHMEN_BREITE; f.hoehe = d[LAGE][3] - RAHMEN_HOEHE;
    klient.style.width = f.breite + 'px'; klient.style.height = f.hoehe + 'px';
    var zu = neu('button', 'rz-zu', dialog);
    zu.type = 'button'; zu.textContent = '\u00d7'; zu.setAttribute('aria-label', 'Schließen');
    zu.addEventListener('click', function () { rufe(Module._rz_schliessen, nr); });
    f.dialog = dialog; f.klient = klient; f.huelle = huelle; f.kopf = kopf; f.zu = zu;

    // Children of a group box lie inside it, in the group's place.
    var kinder = {};
    d[STEUERELEMENTE].forEach(function (c) { var p = c[ELTERN] || ''; (kinder[p] = kinder[p] || []).push(c); });
    function baueEbene(eltern, name) {
      ordne(kinder[name] || [], f.tabfolge).forEach(function (c) {
        var x = baueSteuerelement(f, c, eltern, nr);
        if (kinder[c[NAME]]) baueEbene(x.dom, c[NAME]);
      });
    }
    baueEbene(klient, '');
    if (f.beschreibung) dialog.setAttribute('aria-describedby', f.beschreibung);
    var knoepfe = d[STEUERELEMENTE].filter(function (c) { return c[KLASSE] === 'TButton'; });
    // The button that computes: the default button, else the first of the
    // buttons when they all stand in one row.
    var eineZeile = knoepfe.every(function (k) { return Math.abs(k[LAGE][1] - knoepfe[0][LAGE][1]) <= 2; });
    var rechnen = f.def || (knoepfe.length && eineZeile ? f.el[knoepfe[0][NAME]] : null);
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
    document.body.appendChild(dialog);
    merkeFenster(f, nr);
    f.warte.forEach(function (w) { w[0].apply(null, w[1]); });
    f.warte = null;
    return f;
  }
