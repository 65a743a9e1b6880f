// The page's player of a differential run (tests/differential): plays the
// script's user actions on the page through its DOM controls as a user
// would, and records after every action what a user sees, in the same form
// as the desktop's player (spieler.cpp). Loaded into the page, and again
// each time the page loads anew; then
//   rzDifferential.spiele(katalog, aktionen, voll, erste)
// plays a batch and resolves to one {n, getan, z} per action. A reload and
// the opening of a link load the page anew, which a script in it cannot
// outlive: differential.py does those, asking first whether a user could
// (kann), letting the page's link button make a link (link), and taking the
// state afterwards (zustand).
//
// Events made by script are not the browser's own, so where the browser
// acts on a key or a click by itself, the player does what it does: Enter on
// a button clicks it, Space on a button, check box or radio button clicks it
// when the key is released, an arrow key on a radio button moves to the next
// one of its group that can take the focus (round the end) and clicks it.
window.rzDifferential = (function () {
  'use strict';
  var stapel = ['Hauptprogramm'];
  var controls = {};  // window -> {control name: kind}

  function esc(t) { return t.replace(/[\\"|]/g, '\\$&').replace(/\n/g, '\\n'); }
  function zitat(t) { return ' "' + esc(t) + '"'; }
  function hex(h) { return ('0000000' + (h >>> 0).toString(16)).slice(-8); }
  function hash(t) {
    var a = 0x811c9dc5, b = 0x2f3c2e15;
    for (var i = 0; i < t.length; i++) {
      a = Math.imul(a ^ t.charCodeAt(i), 0x01000193);
      b = Math.imul(b ^ t.charCodeAt(i), 0x01000193);
    }
    return hex(a) + hex(b);
  }

  function id(name) { return document.getElementById(name); }
  function offen(name) { var d = id(name); return !!(d && d.tagName === 'DIALOG' && d.open); }
  function box() { return document.querySelector('dialog.rz-box[open]'); }
  // Drawn, as the page's style makes it (an element marked hidden may still
  // be drawn if a style says so).
  function sichtbar(e) {
    return e.checkVisibility();
  }
  function aktiv(e) { return 'disabled' in e ? !e.disabled : !e.classList.contains('rz-aus'); }

  // The windows open now, in the order they were opened. Several that
  // opened at once (as the page loaded anew) in the order they are drawn.
  function folge() {
    stapel = stapel.filter(offen);
    Object.keys(controls).sort().filter(function (n) { return offen(n) && stapel.indexOf(n) < 0; })
      .sort(function (a, b) { var o = ueber(a, b); return o === null ? 0 : (o ? 1 : -1); })
      .forEach(function (n) { stapel.push(n); });
  }
  // Whether window a is drawn over window b: what shows at the middle of
  // where they overlap. Null where they do not.
  function ueber(a, b) {
    var r = id(a).getBoundingClientRect(), s = id(b).getBoundingClientRect();
    var links = Math.max(r.left, s.left), rechts = Math.min(r.right, s.right);
    var oben = Math.max(r.top, s.top), unten = Math.min(r.bottom, s.bottom);
    if (links >= rechts || oben >= unten) return null;
    var e = document.elementFromPoint((links + rechts) / 2, (oben + unten) / 2), d = e && e.closest('dialog');
    return d && (d.id === a || d.id === b) ? d.id === a : null;
  }
  // The window a user can work in: the top one, if no box is open.
  function oben() {
    folge();
    return box() ? null : stapel[stapel.length - 1];
  }
  // "W/C" or "W/Group/item": the control, if a user can reach it now.
  function ziel(pfad) {
    var teile = pfad.split('/');
    if (oben() !== teile[0]) return null;
    var e = id(teile.slice(0, 2).join('-') + (teile.length === 3 ? '-' + teile[2] : ''));
    return e && sichtbar(e) && aktiv(e) ? e : null;
  }

  function fokus() {
    var e = document.activeElement;
    if (!e || e === document.body) return '';
    var b = e.closest('dialog.rz-box');
    if (b) return 'Box/' + (e.tagName === 'BUTTON' ? e.textContent : '');
    var d = e.closest('dialog');
    if (!d) return '';
    if (e.classList.contains('rz-zu')) return d.id + '/\u00d7';
    var name = e.id.slice(d.id.length + 1), eigene = controls[d.id] || {};
    if (e !== d && eigene[name]) return d.id + '/' + name;
    var item = /^(.*)-(\d+)$/.exec(name);
    if (e !== d && item && eigene[item[1]] === 'TRadioGroup') return d.id + '/' + item[1] + '/' + item[2];
    return d.id + '/';
  }

  function zeile(fenster, name, art) {
    var e = id(fenster + '-' + name);
    if (!e) return name + ' fehlt';
    if (!sichtbar(e)) return name + ' verborgen';
    var z = name + (aktiv(e) ? ' aktiv' : ' inaktiv');
    switch (art) {
      case 'TRadioGroup':
        z += zitat(e.querySelector('legend').textContent);
        for (var i = 0, k; (k = id(e.id + '-' + i)); i++) {
          if (!sichtbar(k)) { z += ' verborgen'; continue; }
          z += (k.checked ? ' (x)' : ' ( )') + (k.disabled ? '~' : '') + zitat(k.parentElement.textContent);
        }
        return z;
      case 'TComboBox':
        var liste = id(e.getAttribute('list')), eintraege = Array.from(liste.options, function (o) { return o.value; });
        return z + zitat(e.value) + ' #' + eintraege.indexOf(e.value) +
          (e.classList.contains('rz-ungueltig') ? ' ungueltig' : '') + ' {' + eintraege.map(esc).join('|') + '}';
      case 'TTabelle':
        Array.from(e.querySelectorAll('tbody tr')).forEach(function (tr) {
          z += ' [' + Array.from(tr.querySelectorAll('td'), function (td) {
            return (td.classList.contains('rz-hervor') ? '*' : '') + esc(td.textContent);
          }).join('|') + ']';
        });
        return z;
      case 'TCheckBox':
      case 'TRadioButton':
        return z + zitat(e.parentElement.textContent) + (e.checked ? ' [x]' : ' [ ]');
      case 'TGroupBox':
        return z + zitat(e.querySelector('legend').textContent);
      case 'TEdit':
        return z + zitat(e.value);
      default:
        return z + zitat(e.textContent);
    }
  }

  // Everything a user sees, as spieler.cpp writes it.
  function zustand() {
    folge();
    // A link the page refused: the line above everything that says why.
    var hinweis = document.querySelector('.rz-hinweis');
    var zeilen = ['oben ' + stapel[stapel.length - 1], 'fokus ' + fokus()], b = box();
    if (b) {
      zeilen.push('box ' + esc(b.querySelector('h2').textContent) + ' | ' + esc(b.querySelector('p').textContent) +
                  ' | ' + (b.querySelector('.rz-fehler') ? 'fehler' : '') + ' | ' +
                  Array.from(b.querySelectorAll('button'), function (k) { return esc(k.textContent); }).join(','));
    } else {
      zeilen.push('box -');
    }
    if (hinweis) zeilen.push('hinweis ' + esc(hinweis.firstChild.textContent));
    stapel.forEach(function (fenster) {
      zeilen.push('= ' + fenster + zitat(id(fenster + '-titel').textContent));
      Object.keys(controls[fenster]).sort().forEach(function (name) {
        zeilen.push(zeile(fenster, name, controls[fenster][name]));
      });
    });
    return zeilen.join('\n');
  }

  var TASTE = { Enter: 'Enter', Space: ' ', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
                Tab: 'Tab' };
  var CODE = { Enter: 'Enter', Space: 'Space', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
               Tab: 'Tab' };

  // A mouse click: the press gives the focus to what is pressed or holds it
  // (on a text, the browser gives it to the window), the release clicks.
  function klicke(e) {
    var maus = { bubbles: true, cancelable: true, composed: true, view: window, button: 0 };
    if (e.dispatchEvent(new MouseEvent('mousedown', maus))) {
      var halter = e.closest('input,button,[tabindex],dialog');
      if (halter && !halter.disabled) halter.focus();
    }
    e.dispatchEvent(new MouseEvent('mouseup', maus));
    e.click();
  }

  // The next radio button of e's group in the browser's order that can take
  // the focus; past the end, the farthest one the other way.
  function nachbar(e, vor) {
    var gruppe = Array.from(document.querySelectorAll('input[type=radio]')).filter(function (r) {
      return r.name === e.name && r.form === e.form;
    });
    var kann = function (r) { return !r.disabled && r.getClientRects().length > 0; };
    var schritt = vor ? 1 : -1, i = gruppe.indexOf(e), j, weit = null;
    for (j = i + schritt; j >= 0 && j < gruppe.length; j += schritt) if (kann(gruppe[j])) return gruppe[j];
    for (j = i - schritt; j >= 0 && j < gruppe.length; j -= schritt) if (kann(gruppe[j])) weit = gruppe[j];
    return weit;
  }

  // The browser's tab stops of a window in order: fields, buttons and what
  // has a tab index; of a group of radio buttons only the checked one, or
  // the first when none is checked. The close button is left out.
  function tabstopps(d) {
    var kann = function (e) { return !e.disabled && e.tabIndex >= 0 && e.checkVisibility(); };
    return Array.from(d.querySelectorAll('.rz-klient input, .rz-klient button, .rz-klient [tabindex]')).filter(function (e) {
      if (!kann(e)) return false;
      if (e.type !== 'radio') return true;
      var gruppe = Array.from(d.querySelectorAll('input[type=radio]')).filter(function (r) {
        return r.name === e.name && kann(r);
      });
      return e === (gruppe.filter(function (r) { return r.checked; })[0] || gruppe[0]);
    });
  }
  // Tab: the next tab stop of the window, round its end. A user of the page
  // passes the close button and the browser's own bar between the end and
  // the start, which the desktop has not.
  function weiter(e) {
    var d = id(oben()), stopps = d ? tabstopps(d) : [];
    var danach = stopps.filter(function (s) {
      return d.contains(e) && (e.compareDocumentPosition(s) & Node.DOCUMENT_POSITION_FOLLOWING);
    });
    var ziel = danach[0] || stopps[0];
    if (ziel) ziel.focus();
  }

  function druecke(e, name) {
    var art = { key: TASTE[name], code: CODE[name], bubbles: true, cancelable: true, composed: true, view: window };
    var frei = e.dispatchEvent(new KeyboardEvent('keydown', art));
    if (frei && !e.disabled) {
      if (name === 'Enter' && e.tagName === 'BUTTON') e.click();
      if (name === 'Tab') weiter(e);
      if (TASTE[name].indexOf('Arrow') === 0 && e.type === 'radio') {
        var n = nachbar(e, name === 'Down' || name === 'Right');
        if (n) { n.focus(); n.click(); }
      }
    }
    var losgelassen = e.dispatchEvent(new KeyboardEvent('keyup', art));
    if (frei && losgelassen && name === 'Space' && !e.disabled &&
        (e.tagName === 'BUTTON' || e.type === 'checkbox' || e.type === 'radio')) e.click();
  }

  function eingabe(e, art, daten) {
    e.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: art, data: daten }));
  }
  // Replaces the selection with `text`, as a key or a paste does: no more
  // of it than the field's length allows, nothing in a field that takes none.
  function setze(e, text) {
    if (e.readOnly || e.disabled) return false;
    var von = e.selectionStart, bis = e.selectionEnd;
    if (e.maxLength >= 0) text = text.slice(0, Math.max(e.maxLength - (e.value.length - (bis - von)), 0));
    if (!text && von === bis) return false;
    e.setRangeText(text, von, bis, 'end');
    return true;
  }
  function tippe(e, text, anhaengen, einfuegen) {
    e.focus();
    if (anhaengen) {
      e.setSelectionRange(e.value.length, e.value.length);
    } else {
      e.select();
      if (!einfuegen && e.value !== '' && setze(e, '')) eingabe(e, 'deleteContentForward', null);
    }
    if (einfuegen) {
      if (setze(e, text)) eingabe(e, 'insertFromPaste', text);
      return;
    }
    Array.from(text).forEach(function (zeichen) {
      if (setze(e, zeichen)) eingabe(e, 'insertText', zeichen);
    });
  }

  function tue(a) {
    if ('schliesse' in a) {
      if (oben() !== a.schliesse || a.schliesse === 'Hauptprogramm') return false;
      klicke(document.querySelector('#' + a.schliesse + ' > .rz-zu'));
      return true;
    }
    if ('taste' in a && !('in' in a)) {
      if (!oben()) return false;
      druecke(document.activeElement || document.body, a.taste);
      return true;
    }
    var pfad = a.klicke || a.tippe || a.fuege || a.waehle || a['in'], e = ziel(pfad);
    if (!e) return false;
    if ('klicke' in a) {
      klicke(e);
    } else if ('taste' in a) {
      // The focus as Tab gives it, then the key.
      e.focus();
      druecke(e, a.taste);
    } else if ('waehle' in a) {
      var liste = id(e.getAttribute('list'));
      if (!liste || a.eintrag >= liste.options.length) return false;
      // The click that opens the list gives the box the focus; the pick
      // replaces its text.
      e.focus();
      e.value = liste.options[a.eintrag].value;
      eingabe(e, 'insertReplacementText', e.value);
    } else {
      if (e.tagName !== 'INPUT') return false;
      tippe(e, a.text, !!a.anhaengen, 'fuege' in a);
    }
    return true;
  }

  // The boxes an action shows, each recorded while it is open and answered
  // as the action says. The page's own close handler lets the program go on
  // before this one runs, so the next box, if any, is then open.
  async function beantworte(a, zustaende) {
    for (var b; (b = box());) {
      zustaende.push(zustand());
      var text = b.textContent, uhr;
      var zu = new Promise(function (fertig, fehler) {
        b.addEventListener('close', function () { clearTimeout(uhr); fertig(); }, { once: true });
        uhr = setTimeout(function () { fehler(new Error('the box "' + text + '" did not close')); }, 10000);
      });
      var ok = b.querySelector('button');
      if (a.antwort === 'enter') druecke(document.activeElement || ok, 'Enter'); else klicke(ok);
      await zu;
    }
  }

  function lerne(katalog) {
    katalog.fenster.forEach(function (f) {
      controls[f.name] = {};
      f.controls.forEach(function (c) { controls[f.name][c.name] = c.art; });
    });
  }

  // The link button of window `name`, if a user can reach it now.
  function linkKnopf(name) {
    var k = document.querySelector('#' + name + ' > .rz-link');
    return oben() === name && k && sichtbar(k) && !k.disabled ? k : null;
  }

  // What the page keeps in the browser's storage, as one text.
  function gespeichert() {
    return JSON.stringify(Object.keys(localStorage).filter(function (k) {
      return k.indexOf('ri-razave.') === 0;
    }).sort().map(function (k) { return [k, localStorage.getItem(k)]; }));
  }

  return {
    spiele: async function (katalog, aktionen, voll, erste) {
      lerne(katalog);
      var ergebnis = [];
      for (var i = 0; i < aktionen.length; i++) {
        var zustaende = [], getan = tue(aktionen[i]);
        await beantworte(aktionen[i], zustaende);
        zustaende.push(zustand());
        ergebnis.push({ n: erste + i, getan: getan, z: voll ? zustaende : zustaende.map(hash) });
      }
      return ergebnis;
    },

    // Whether a user could now reload the page (no box open), or make the
    // link of window a.link: it is on top, no box open, and it has a link
    // (only a calculator has; on the page, its link button).
    kann: function (a) {
      if (!('link' in a)) return !!oben();
      return a.link !== 'Hauptprogramm' && !!linkKnopf(a.link);
    },

    // The state after the page loaded anew, as spiele records it.
    zustand: function (katalog, voll) {
      lerne(katalog);
      var z = zustand();
      return voll ? z : hash(z);
    },

    // A click on window `name`'s link button; resolves to the link the
    // page made, or null when it made none, saying why in the window. The
    // clipboard and the system's share sheet (on a touch screen) take it
    // here in place of the browser's. The focus stays where it was, as with
    // the desktop's shortcut.
    link: function (name) {
      return new Promise(function (fertig, fehler) {
        var nimm = function (link) { fertig(link); return Promise.resolve(); };
        var ersetze = function (objekt, name, wert) {
          Object.defineProperty(objekt, name, { value: wert, configurable: true, writable: true });
        };
        if (!navigator.clipboard) ersetze(navigator, 'clipboard', {});
        ersetze(navigator.clipboard, 'writeText', nimm);
        if (navigator.share) ersetze(navigator, 'share', function (daten) { return nimm(daten.url); });
        var fokus = document.activeElement, gemeldet = id(name).querySelector('.rz-gemeldet');
        gemeldet.textContent = '';
        klicke(linkKnopf(name));
        if (gemeldet.textContent) {
          gemeldet.textContent = '';
          if (fokus) fokus.focus();
          fertig(null);
        }
        setTimeout(function () { fehler(new Error('the link button of ' + name + ' gave no link')); }, 5000);
      });
    },

    // Notes in the tab's session storage, which outlives a reload, whether
    // the page wrote to its storage as it was left: a save that was still
    // waiting for its moment.
    merkeVerlassen: function () {
      var vorher = null;
      var zuerst = function () { if (vorher === null) vorher = gespeichert(); };
      addEventListener('visibilitychange', zuerst, true);
      addEventListener('pagehide', zuerst, true);
      // Added after the page's own, so run after it.
      addEventListener('pagehide', function () {
        sessionStorage.setItem('rz-differential.gesichert', vorher !== gespeichert() ? '1' : '0');
      });
      sessionStorage.removeItem('rz-differential.gesichert');
    },
    verlassen: function () { return sessionStorage.getItem('rz-differential.gesichert'); }
  };
})();
