
  // The flowing layout, and texts and sizes fitted to the screen.

  // Where the control goes when its window flows: its row, first column and
  // columns on the grid (c[FLUSS], from formular.py), as its style's
  // properties (lage).
  function platz(dom, c) {
    var fl = c[FLUSS], hoehe = c[SCHRIFTHOEHE];
    if (hoehe !== undefined && Math.abs(hoehe) >= GROSSE_SCHRIFT_AB) dom.classList.add('rz-gross');
    if (!fl) return '';
    if (fl[1] > 1) dom.classList.add('rz-rechts');
    return '--zeile:' + fl[0] + ';--spalte:' + fl[1] + ' / span ' + fl[2] + ';';
  }

  // A window whose designed layout does not fit the screen's width, or any
  // window on a touch screen, flows: a sheet over the whole screen with its
  // rows in a grid at sizes a finger and an eye can use.
  var beruehrung = window.matchMedia('(pointer: coarse)');
  function passe(f) {
    var fliesst = bemesse(f);
    // A scroll bar that takes room of its own widens the content's box by
    // it. An overlay scroll bar takes none, yet with a mouse it takes the
    // clicks near the content's right edge, so the controls keep clear of
    // it (ROLLRAND). A finger's tap passes through one.
    f.dialog.classList.remove('rz-rollrand');
    var balken = f.huelle.offsetWidth - f.huelle.clientWidth;
    var rand = balken === 0 && !beruehrung.matches && f.huelle.scrollHeight > f.huelle.clientHeight + 1;
    f.dialog.classList.toggle('rz-rollrand', rand);
    if (!fliesst && (balken || rand)) f.huelle.style.width = f.breite + (rand ? ROLLRAND : balken) + 'px';
  }
  // A window's size, before it is shown too, so that showing it lays the
  // page out once; the screen's width read before its window was built
  // (sichtbreite), as reading it after would lay the page out before that.
  function sichtbreite() {
    return document.documentElement.clientWidth || window.innerWidth;
  }
  function bemesse(f, breite) {
    if (breite === undefined) breite = sichtbreite();
    var fliesst = beruehrung.matches || breite < f.breite + 20;
    f.dialog.classList.toggle('rz-fluss', fliesst);
    f.huelle.style.width = fliesst ? '' : f.breite + 'px';
    f.huelle.style.height = fliesst ? '' : f.hoehe + 'px';
    return fliesst;
  }
  function passeAlle() {
    fenster.forEach(function (f) { if (f.dialog) { passe(f); passeTexte(f); } });
  }
  window.addEventListener('resize', passeAlle);
  beruehrung.addEventListener('change', passeAlle);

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
