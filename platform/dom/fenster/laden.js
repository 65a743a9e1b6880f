
  // The start: the main menu is drawn from its layout (vorab.js) before
  // the program is loaded; a browser that lacks what the page needs is told
  // so instead.

  // What the page cannot do without: a browser that lacks it is told so in
  // place of the menu, before a tap on the menu could come to nothing, and
  // which browsers run the page (tests/web/aelteste.js finds the oldest).
  var ALT = 'RI-Razave läuft in Safari ab 16 (auf iPhone und iPad ab iOS 16), in Firefox ab 102 und in Chrome ' +
    'ab 97. Bitte den Browser aktualisieren oder einen anderen verwenden.';
  function fehlt() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return 'Diesem Browser fehlt WebAssembly, mit dem RI-Razave rechnet. Es fehlt in alten Browsern und ist ' +
        'abgeschaltet, wo der Browser besonders streng gesichert ist (etwa im Blockierungsmodus von iPhone und iPad).';
    // The page's policy lets WebAssembly run by 'wasm-unsafe-eval'
    // (schuetze.py); a browser that does not know it refuses a module as an
    // eval, some as it compiles, some as it starts. The smallest module tells.
    try {
      new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])));
    } catch (e) {
      return 'Dieser Browser ist zu alt für RI-Razave: Er führt kein WebAssembly auf einer Seite aus, die sich ' +
        'gegen fremde Skripte schützt.';
    }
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

  // The main menu, drawn before the program is loaded.
  api.vorab = function (d) {
    var grund = fehlt();
    if (grund) {
      sageNein(grund, ALT);
      return;
    }
    // The page is empty yet: its width is the window's, read without laying
    // the page out before the menu is drawn.
    var f = errichte(fenster[neuesFenster(d)]);
    zeigeHaupt(f, window.innerWidth);
    f.dialog.addEventListener('click', frueh, true);
    // Once the menu is drawn: the storage is opened and the layouts are
    // unpacked (if the browser has not done so meanwhile); then the program
    // loads, so that a tap meanwhile opens its window at once. Each in a
    // task of its own, so that the page answers a tap between them.
    nachBild(function () {
      lager();
      setTimeout(function () {
        try {
          vorlagenJetzt();
        } catch (fehler) {
          nichtGestartet(fehler);
          return;
        }
        // A window a tap opened meanwhile is drawn before the program loads.
        nachBild(function () { api.gemalt.then(ladeProgramm); });
      }, 0);
    });
  };
  function nichtGestartet(fehler) {
    sageNein('RI-Razave konnte in diesem Browser nicht starten (' + fehler + '). Bitte die Seite neu laden.', '');
  }

  // The layouts of the windows the menu opens come packed with this script
  // (vorlagen.py): a line {namen, knoepfe: {menu button: name}, merkt: [the
  // names of the windows that keep their input]}, then each window's layout
  // on a line of its own, read when that window is first needed. The
  // program builds its windows from them (baue). The browser unpacks them
  // as soon as they are here, while the menu is drawn (a stream read and
  // written directly is done within the script's own turn of the event
  // loop); where it cannot, or a tap comes first, the page's own inflater
  // does, at once.
  var vorlagen = null, gepackteVorlagen = '';
  function leseVorlagen(text) {
    var zeilen = text.split('\n'), kopf = JSON.parse(zeilen[0]), gelesen = {};
    kopf.fenster = function (name) {
      var i = kopf.namen.indexOf(name);
      if (i >= 0 && !gelesen[name]) gelesen[name] = JSON.parse(zeilen[i + 1]);
      return gelesen[name];
    };
    return kopf;
  }
  api.vorlagen = function (daten) {
    gepackteVorlagen = daten;
    if (typeof DecompressionStream !== 'function') return;
    try {
      var strom = new DecompressionStream('gzip'), schreiber = strom.writable.getWriter();
      var leser = strom.readable.getReader(), teile = [], laenge = 0;
      schreiber.write(bytes(daten)).catch(function () {});
      schreiber.close().catch(function () {});
      var weiter = function (stueck) {
        if (!stueck.done) {
          teile.push(stueck.value);
          laenge += stueck.value.length;
          return leser.read().then(weiter);
        }
        var alles = new Uint8Array(laenge);
        teile.reduce(function (stelle, teil) { alles.set(teil, stelle); return stelle + teil.length; }, 0);
        if (!vorlagen) vorlagen = leseVorlagen(new TextDecoder().decode(alles));
      };
      leser.read().then(weiter).catch(function () {});  // the page's inflater says what is wrong
    } catch (e) {}
  };
  function vorlagenJetzt() {
    if (!vorlagen) vorlagen = leseVorlagen(new TextDecoder().decode(rzEntpacke(bytes(gepackteVorlagen))));
    return vorlagen;
  }
  api.vorlage = function (name) { return vorlagenJetzt().fenster(name); };
  // The window opened before the program ran is drawn before it starts.
  api.gemalt = Promise.resolve();

  // Until the program runs, the menu keeps the first button clicked; the
  // program clicks it once it has started. The window it opens is shown at
  // once, from its layout, where that is what the program would show: when
  // the page keeps nothing for it, no window is to be opened again and no
  // link is to be opened. It takes no input until the program shows it.
  var geladen = false, wartend = null;
  function frueh(ev) {
    if (geladen) return;
    ev.stopImmediatePropagation();
    var knopf = ev.target.closest('button');
    if (!knopf || wartend) return;
    wartend = knopf;
    var name;
    try {
      name = vorlagenJetzt().knoepfe[knopf.id.slice(knopf.id.indexOf('-') + 1)];
    } catch (fehler) {
      return;  // said when the page unpacks them after the menu is drawn
    }
    if (name && nichtsFuer(name)) oeffneFrueh(name);
  }
  function oeffneFrueh(name) {
    var f = fenster[neuesFenster(vorlagen.fenster(name))];
    f.merkt = vorlagen.merkt.indexOf(name) >= 0;
    var breite = sichtbreite();
    errichte(f);
    f.frueh = true;
    api.gemalt = new Promise(nachBild);
    bemesse(f, breite);
    // Inert before it is shown, so that showing it lays it out once and
    // gives no control the focus.
    f.dialog.inert = true;
    f.dialog.setAttribute('aria-busy', 'true');
    f.dialog.showModal();
    // A browser without inert: no click, key or input reaches it either.
    ['click', 'keydown', 'beforeinput'].forEach(function (art) {
      f.dialog.addEventListener(art, function (ev) {
        if (f.frueh) { ev.preventDefault(); ev.stopImmediatePropagation(); }
      }, true);
    });
    passe(f);
    passeTexte(f);
  }
  // The program shows the early window: from now on it is the program's.
  function uebernimm(f) {
    f.frueh = false;
    f.dialog.inert = false;
    f.dialog.removeAttribute('aria-busy');
  }
  // The program's script is the text of the comment "rz-programm" (packe.py),
  // which is there once the page has arrived.
  var PROGRAMM = 'rz-programm\n';
  function ladeProgramm() {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', ladeProgramm, { once: true });
      return;
    }
    var programm = [].filter.call(document.body.childNodes, function (k) {
      return k.nodeType === Node.COMMENT_NODE && k.data.lastIndexOf(PROGRAMM, 0) === 0;
    })[0];
    var s = document.createElement('script');
    var text = programm.data.slice(PROGRAMM.length), modul = text.indexOf('data:application/gzip;base64,');
    programm.remove();
    modul = text.slice(modul, text.indexOf('"', modul));
    // The module compiles while the decimal separator is asked and the
    // program's script is read and run, each in a task of its own.
    api.modul = kompiliere(modul.slice(modul.indexOf(',') + 1));
    api.trenner = new Promise(function (fertig) { setTimeout(function () { frageTrenner(); fertig(); }, 0); });
    setTimeout(function () {
      s.textContent = text;
      document.body.appendChild(s);
    }, 0);
  }
  function bytes(base64) {
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
    var text = atob(base64), b = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) b[i] = text.charCodeAt(i);
    return b;
  }
  // The module is embedded gzipped, as base64 (packe.py): the browser
  // unpacks it natively and, where it can, compiles it as it is unpacked,
  // off the page's thread; where it cannot unpack, entpacke.js does.
  function kompiliere(base64) {
    var b = bytes(base64), strom = typeof DecompressionStream === 'function' &&
      new Blob([b]).stream().pipeThrough(new DecompressionStream('gzip'));
    if (strom && typeof WebAssembly.compileStreaming === 'function')
      return WebAssembly.compileStreaming(new Response(strom, { headers: { 'Content-Type': 'application/wasm' } }));
    return (strom ? new Response(strom).arrayBuffer() : Promise.resolve(b).then(rzEntpacke))
      .then(function (m) { return WebAssembly.compile(m); });
  }

  // The program has shown the main menu: it runs.
  function bereit() {
    if (geladen) return;
    geladen = true;
    performance.mark('rz-bereit');
    stelleHer();
    var knopf = wartend;
    wartend = null;
    if (knopf) setTimeout(function () {
      knopf.click();
      // Should the program not have shown the early window, it goes.
      fenster.forEach(function (f) { if (f.frueh) { uebernimm(f); f.dialog.close(); } });
    }, 0);
  }

  // The decimal separator of the browser's language. The browser's number
  // formats load slowly the first time (on a slow phone as long as the
  // program's start), so they are asked in a task of their own (ladeProgramm).
  var trenner = null;
  function frageTrenner() {
    try {
      var teil = new Intl.NumberFormat(navigator.language).formatToParts(1.5).filter(function (p) {
        return p.type === 'decimal';
      })[0];
      trenner = teil ? teil.value : '.';
    } catch (e) {
      trenner = '.';
    }
  }
  api.trenner = Promise.resolve();
  api.dezimaltrenner = function () {
    if (trenner === null) frageTrenner();
    return trenner;
  };
  api.gescheitert = nichtGestartet;
  api.beende = function () {
    document.body.textContent = '';
    neu('p', 'rz-ende', document.body).textContent = 'RI-Razave ist beendet. Neu laden startet es wieder.';
  };

  return api;
})();

// The runtime instantiates the module that the page began to compile before
// the runtime's script ran (RZ.modul), and starts the program once a window
// opened meanwhile is drawn and the decimal separator is known. A module
// that does not start leaves word of it in place of the menu, not a menu
// that does nothing.
var Module = {
  instantiateWasm: function (imports, fertig) {
    var modul;
    RZ.modul.then(function (m) { modul = m; return WebAssembly.instantiate(m, imports); })
      .then(function (instanz) {
        return Promise.all([RZ.gemalt, RZ.trenner]).then(function () { fertig(instanz, modul); });
      })
      .catch(RZ.gescheitert);
    return {};
  }
};
