
  // A manager's input kept, and shared as a link. Each calculator window
  // notes the steps of its user's input (platform/Verlauf.h, in C++); the
  // page keeps them in the browser's local storage, "ri-razave.<window>",
  // and which windows were open, "ri-razave.offen", and brings all back at
  // start by playing the steps again, with no box shown. Nothing leaves the
  // device. A window's steps as a link's fragment open it elsewhere.

  var SCHLUESSEL = 'ri-razave.';
  // The browser's storage; none in a window that forbids it (then the page
  // runs without keeping). Opened when first needed, once the menu is
  // drawn: the first access waits for the browser to load it, tens of ms.
  var speicher;
  function lager() {
    if (speicher === undefined) {
      try {
        speicher = window.localStorage;
        speicher.getItem(SCHLUESSEL + 'offen');
      } catch (e) {
        speicher = null;
      }
    }
    return speicher;
  }
  var vergisst = false;   // everything is being forgotten: nothing more is written
  var ausLink = null;     // {nr, text}: the window a link opened, while it is as the link left it
  var offen = [];         // the open windows' numbers, the first opened first
  var zuSichern = {};     // windows whose steps may have changed since they were kept
  var sicherung = 0;
  var gestartet = false;  // the windows are brought back

  function lies(name) {
    try {
      return lager() && speicher.getItem(SCHLUESSEL + name);
    } catch (e) {
      return null;
    }
  }
  function schreibe(name, text) {
    if (!lager() || vergisst) return;
    try {
      speicher.setItem(SCHLUESSEL + name, text);
    } catch (e) {
      // Full: the page goes on without keeping this.
    }
  }

  // A text C++ hands over (rz_verlauf, rz_spiele).
  var genommen = '';
  api.nimm = function (t) { genommen = t; };
  api.name = function (nr) { return fenster[nr].name; };
  api.merkt = function (nr) {
    var f = fenster[nr];
    // A window opened before the program ran has its link button already.
    if (f.dialog && !f.merkt) linkKnopf(f, nr);
    f.merkt = true;
  };
  // The window's steps as text, or its link to `adresse` ('' for the build's);
  // for a link that would not open, "!" and the line that says why.
  function verlauf(nr, adresse) {
    Module._rz_verlauf(nr, adresse === undefined ? 0 : api.alsC(adresse));
    return genommen;
  }
  // Plays a text of steps on its window; the line that refuses it, or ''.
  function spiele(text, alsLink) {
    Module._rz_spiele(api.alsC(text), alsLink ? 1 : 0);
    return genommen;
  }

  function sichere() {
    clearTimeout(sicherung);
    sicherung = 0;
    if (!gestartet) return;
    Object.keys(zuSichern).forEach(function (nr) {
      var f = fenster[nr], text = verlauf(+nr);
      if (ausLink && ausLink.nr === +nr) {
        if (text === ausLink.text) return;
        // Changed: from now on it is the manager's own, kept and shown again
        // on a reload in place of the link's.
        ausLink = null;
        history.replaceState(history.state, '', ohneFragment());
      }
      schreibe(f.name, text);
    });
    zuSichern = {};
  }
  // After an input or an event in window `nr`, its steps are kept a moment
  // later, out of the way of the typing and the handlers. The window a link
  // opened is looked at at once, so that its first change takes the link
  // off the address before a reload could load the link again: a reload
  // keeps the address it began with, whatever the page's leaving changes.
  function planeSichern(nr) {
    if (!fenster[nr].merkt) return;
    zuSichern[nr] = true;
    if (ausLink && ausLink.nr === nr) sichere();
    else if (!sicherung) sicherung = setTimeout(sichere, 250);
  }
  // The browser may drop a page in the background without another word.
  addEventListener('pagehide', sichere);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') sichere();
  });
  // A link to this page opened in its own tab changes only the fragment:
  // the page starts again to open it.
  addEventListener('hashchange', function () {
    sichere();
    location.reload();
  });

  function ohneFragment() {
    return location.href.split('#')[0];
  }

  // Which windows are open, kept as they open and close.
  function vermerkeOffen(nr, auf) {
    var i = offen.indexOf(nr);
    if (i >= 0) offen.splice(i, 1);
    if (auf) offen.push(nr);
    if (gestartet) schreibe('offen', JSON.stringify(offen.map(function (n) { return fenster[n].name; })));
  }

  // In a window's DOM as it is built: what the manager does there is kept,
  // and a calculator gets its link button beside the close button.
  function merkeFenster(f, nr) {
    ['input', 'change', 'click'].forEach(function (art) {
      f.dialog.addEventListener(art, function () { planeSichern(nr); });
    });
    // The close event comes a moment after the window closed: by then it
    // may be open again. A window a link opened is the manager's own once
    // closed: kept, and the link taken off the address, so that a reload
    // opens the windows that are open and not the link's.
    f.dialog.addEventListener('close', function () {
      vermerkeOffen(nr, f.dialog.open);
      if (ausLink && ausLink.nr === nr && !f.dialog.open) ausLink.text = null;
      planeSichern(nr);
      var h = f.dialog.querySelector('.rz-hinweis');
      if (h && !f.dialog.open) oben().appendChild(h);
    });
    if (f.merkt) linkKnopf(f, nr);
    if (f.name === 'info') vergessenKnopf(f);
  }
  function linkKnopf(f, nr) {
    var knopf = neu('button', 'rz-link', f.dialog);
    knopf.type = 'button';
    knopf.textContent = 'Link';
    knopf.title = 'Link kopieren';
    knopf.setAttribute('aria-label', 'Link kopieren');
    knopf.addEventListener('click', function () { teile(f, nr); });
    f.meldung = neu('span', 'rz-gemeldet', f.dialog);
    f.meldung.setAttribute('role', 'status');
    f.dialog.classList.add('rz-mit-link');
  }

  // The link: to this very file for a page opened from one, else to the
  // page's address the build set. On a phone the system's share sheet
  // offers it, elsewhere it is copied.
  function teile(f, nr) {
    if (boxen) return;
    var link = verlauf(nr, location.protocol === 'file:' ? ohneFragment() : '');
    if (link.charAt(0) === '!') {
      melde(f, link.slice(1), 8000);
      return;
    }
    if (navigator.share && matchMedia('(pointer: coarse)').matches) {
      navigator.share({ title: f.titel, url: link }).catch(function () {});
      return;
    }
    kopiere(link).then(function () { melde(f, 'Link kopiert'); },
                       function () { melde(f, 'Link konnte nicht kopiert werden'); });
  }
  function kopiere(text) {
    if (navigator.clipboard && navigator.clipboard.writeText)
      return navigator.clipboard.writeText(text).catch(function () { return kopiereAlt(text); });
    return kopiereAlt(text);
  }
  // Without the clipboard's API (or its permission): the old way, a
  // selected text copied.
  function kopiereAlt(text) {
    var fokus = document.activeElement, feld = neu('textarea', 'rz-kopie', document.activeElement.closest('dialog') ||
                                                    document.body);
    feld.value = text;
    feld.select();
    var ok = false;
    try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
    feld.remove();
    if (fokus) fokus.focus();
    return ok ? Promise.resolve() : Promise.reject(new Error('copy'));
  }
  function melde(f, text, dauer) {
    f.meldung.textContent = text;
    clearTimeout(f.meldeZeit);
    f.meldeZeit = setTimeout(function () { f.meldung.textContent = ''; }, dauer || 3000);
  }

  // "Alle Eingaben vergessen": every window empty and nothing kept. The
  // first tap asks, the second within a few seconds does it.
  function vergessenKnopf(f) {
    var knopf = neu('button', 'rz-vergessen', f.dialog), scharf = 0;
    knopf.type = 'button';
    knopf.textContent = 'Alle Eingaben vergessen';
    knopf.addEventListener('click', function () {
      if (!scharf) {
        knopf.textContent = 'Wirklich alle Eingaben vergessen? Nochmals tippen';
        scharf = setTimeout(function () { scharf = 0; knopf.textContent = 'Alle Eingaben vergessen'; }, 5000);
        return;
      }
      vergisst = true;
      try {
        for (var i = lager() ? speicher.length - 1 : -1; i >= 0; i--) {
          var k = speicher.key(i);
          if (k && k.indexOf(SCHLUESSEL) === 0) speicher.removeItem(k);
        }
      } catch (e) { /* nothing kept that could be removed */ }
      location.replace(ohneFragment());
    });
  }

  // A line of the page's own above everything, for a link it refuses: in
  // the window on top, above its backdrop, where its OK can be tapped.
  function oben() {
    return offen.length ? fenster[offen[offen.length - 1]].dialog : document.body;
  }
  function hinweis(text) {
    var p = neu('p', 'rz-hinweis', oben());
    p.setAttribute('role', 'alert');
    neu('span', null, p).textContent = text;
    var zu = neu('button', 'rz-hinweis-zu', p);
    zu.type = 'button'; zu.textContent = 'OK';
    zu.addEventListener('click', function () { p.remove(); });
  }

  // At start, once the program runs: each calculator as the manager left it,
  // or as the link shows it, then the windows that were open.
  // The window a text of steps names.
  function fuer(text) {
    var name = /^[0-9]+\.([A-Za-z0-9_]+)~/.exec(text || '');
    return name && name[1];
  }
  // Whether the start will leave window `name` as its layout shows it: no
  // link to open, no window to open again, nothing kept for it.
  function nichtsFuer(name) {
    var namen = lies('offen');
    return !location.hash.slice(1) && (!namen || namen === '[]') && fuer(lies(name)) !== name;
  }
  function stelleHer() {
    var link = location.hash.slice(1), vomLink = -1, zeile = '', name = fuer(link);
    fenster.forEach(function (f, nr) {
      if (!f.merkt) return;
      if (link && name === f.name) {
        zeile = spiele(link, true);
        if (!zeile) {
          vomLink = nr;
          ausLink = { nr: nr, text: verlauf(nr) };
          return;
        }
      }
      var text = lies(f.name);
      // A store that is damaged, foreign, another window's or from a later
      // version is left as it is for this window; the others are kept.
      if (fuer(text) === f.name) spiele(text, false);
    });
    if (link && vomLink < 0 && !zeile) zeile = spiele(link, true);
    gestartet = true;
    if (zeile) history.replaceState(history.state, '', ohneFragment());
    var namen = [];
    if (vomLink >= 0) namen = [fenster[vomLink].name];
    else {
      try { namen = JSON.parse(lies('offen') || '[]'); } catch (e) { namen = []; }
      if (!Array.isArray(namen)) namen = [];
    }
    namen.forEach(function (n) {
      var nr = fenster.findIndex(function (f) { return f.name === n; });
      if (nr > 0 && offen.indexOf(nr) < 0) api.zeige(nr, 0);
    });
    if (zeile) hinweis(zeile);
  }
