// A seeded soak inside the page: random typing, clicks and picks in random
// windows, every box answered with OK, each window closed again. Run through
// WebDriver's execute_async_script(seed, actions, buttons, done), `buttons`
// the main menu's button of each window in the order of the table of the
// windows; reports the count of actions done and the boxes answered.
(function (seed, aktionen, knoepfe, fertig) {
  var zustand = seed >>> 0 || 1;
  function zufall(n) {  // xorshift32
    zustand ^= zustand << 13; zustand >>>= 0;
    zustand ^= zustand >>> 17;
    zustand ^= zustand << 5; zustand >>>= 0;
    return zustand % n;
  }
  var zeichen = '0123456789-+$xX ,.a\u00e9';
  var getan = 0, boxen = 0;
  function pause() { return new Promise(function (r) { setTimeout(r, 0); }); }
  async function beantworte() {
    for (var runde = 0; runde < 50; runde++) {
      // A box stays in the page until its close event has run.
      var box = document.querySelector('dialog.rz-box');
      if (!box) return;
      if (box.open) {
        box.querySelector('button').click();
        boxen++;
      }
      await pause();
    }
    throw new Error('a box does not close');
  }
  function tippe(e) {
    if (zufall(2)) e.value = '';
    var n = 1 + zufall(6);
    for (var i = 0; i < n; i++) {
      e.value += zeichen[zufall(zeichen.length)];
      e.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText' }));
      if (document.querySelector('dialog.rz-box[open]')) return;  // a user stops typing at a box
    }
    if (zufall(10) < 3) e.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
  }
  async function lauf() {
    while (getan < aktionen) {
      document.getElementById('Hauptprogramm-' + knoepfe[zufall(knoepfe.length)]).click();
      var fenster = document.querySelector('dialog.rz-fenster[open]:not(.rz-haupt)');
      if (!fenster) throw new Error('no window opened');
      var schritte = 5 + zufall(36);
      for (var s = 0; s < schritte && getan < aktionen; s++) {
        var alle = Array.from(fenster.querySelectorAll('.rz-klient input, .rz-klient button')).filter(function (e) {
          return !e.disabled && !e.readOnly && e.offsetParent !== null;
        });
        if (!alle.length) break;
        var e = alle[zufall(alle.length)];
        if (e.type === 'text') {
          var liste = e.getAttribute('list');
          var optionen = liste ? document.getElementById(liste).options : [];
          if (optionen.length && zufall(2)) {
            e.value = optionen[zufall(optionen.length)].value;
            e.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertReplacementText' }));
          } else tippe(e);
        } else e.click();
        getan++;
        await beantworte();
      }
      fenster.querySelector('.rz-zu').click();
      await beantworte();
      if (fenster.open) throw new Error('window ' + fenster.id + ' did not close');
    }
  }
  lauf().then(function () { fertig({ getan: getan, boxen: boxen }); },
              function (f) { fertig({ fehler: String(f), getan: getan }); });
})(arguments[0], arguments[1], arguments[2], arguments[arguments.length - 1]);
