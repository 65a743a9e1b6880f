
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
    var f = errichte(fenster[neuesFenster(d)]);
    zeigeHaupt(f);
    passe(f);
    f.dialog.addEventListener('click', frueh, true);
    // The program loads once the menu is drawn and the layouts are
    // unpacked, so that a tap meanwhile opens its window at once.
    api.vorlagenDa.then(function () { requestAnimationFrame(function () { setTimeout(ladeProgramm, 0); }); },
                        nichtGestartet);
  };
  function nichtGestartet(fehler) {
    sageNein('RI-Razave konnte in diesem Browser nicht starten (' + fehler + '). Bitte die Seite neu laden.', '');
  }

  // The layouts of the windows the menu opens come packed with this script
  // (vorlagen.py): {fenster: {name: layout}, knoepfe: {menu button: name},
  // merkt: [the names of the windows that keep their input]}. The program
  // builds its windows from them (baue).
  var vorlagen = null;
  // The window opened before the program ran is drawn before it starts.
  api.gemalt = Promise.resolve();
  api.vorlagen = function (daten) {
    api.vorlagenDa = entpacke(daten).then(function (text) { vorlagen = JSON.parse(text); });
  };
  api.vorlage = function (name) { return vorlagen.fenster[name]; };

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
    api.vorlagenDa.then(function () {
      var name = vorlagen.knoepfe[knopf.id.slice(knopf.id.indexOf('-') + 1)];
      if (!geladen && wartend === knopf && name && nichtsFuer(name)) oeffneFrueh(name);
    });
  }
  function oeffneFrueh(name) {
    var f = fenster[neuesFenster(vorlagen.fenster[name])];
    f.merkt = vorlagen.merkt.indexOf(name) >= 0;
    errichte(f);
    f.frueh = true;
    api.gemalt = new Promise(function (fertig) { requestAnimationFrame(function () { setTimeout(fertig, 0); }); });
    f.dialog.showModal();
    f.dialog.inert = true;
    f.dialog.setAttribute('aria-busy', 'true');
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
  function ladeProgramm() {
    // The program's script element is there as soon as its start tag is;
    // its text, only once the page has arrived.
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', ladeProgramm, { once: true });
      return;
    }
    var programm = document.getElementById('rz-programm'), s = document.createElement('script');
    var text = programm.textContent, modul = text.indexOf('data:application/gzip;base64,');
    modul = text.slice(modul, text.indexOf('"', modul));
    // The module compiles while the program's script is read and run.
    api.modul = kompiliere(modul.slice(modul.indexOf(',') + 1));
    s.textContent = text;
    programm.remove();
    document.body.appendChild(s);
  }
  // The module and the layouts are embedded gzipped, as base64 (packe.py,
  // vorlagen.py): the browser unpacks them natively, as a stream; where it
  // cannot, entpacke.js does.
  function gepackt(base64) {
    var text = atob(base64), bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return {
      bytes: bytes,
      strom: typeof DecompressionStream === 'function' &&
        new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))
    };
  }
  function entpacke(base64) {
    var g = gepackt(base64);
    if (g.strom) return new Response(g.strom).text();
    return Promise.resolve(g.bytes).then(function (b) { return new TextDecoder().decode(rzEntpacke(b)); });
  }
  // Where it can, the browser compiles the module as it is unpacked, off the
  // page's thread.
  function kompiliere(base64) {
    var g = gepackt(base64);
    if (g.strom && typeof WebAssembly.compileStreaming === 'function')
      return WebAssembly.compileStreaming(new Response(g.strom, { headers: { 'Content-Type': 'application/wasm' } }));
    return (g.strom ? new Response(g.strom).arrayBuffer() : Promise.resolve(g.bytes).then(rzEntpacke))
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

  api.dezimaltrenner = function () {
    try {
      var teil = new Intl.NumberFormat(navigator.language).formatToParts(1.5).filter(function (p) {
        return p.type === 'decimal';
      })[0];
      return teil ? teil.value : '.';
    } catch (e) {
      return '.';
    }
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
// opened meanwhile is drawn. A module that does not start leaves word of it
// in place of the menu, not a menu that does nothing.
var Module = {
  instantiateWasm: function (imports, fertig) {
    var modul;
    RZ.modul.then(function (m) { modul = m; return WebAssembly.instantiate(m, imports); })
      .then(function (instanz) { return RZ.gemalt.then(function () { fertig(instanz, modul); }); })
      .catch(RZ.gescheitert);
    return {};
  }
};
