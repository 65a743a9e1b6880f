// Measures a window as drawn (transforms included), for the page's tests:
//   masse.js(window id, 'groessen') -> the smallest text, field text and tap
//     target in px, the controls past the screen's edge, sideways scrolling;
//   masse.js(window id, 'schnitte') -> every text that does not show whole.
(function (id, was) {
  var fenster = document.getElementById(id);
  var client = fenster.querySelector('.rz-klient');
  // Drawn at all (even when squeezed to nothing: that is what to find).
  function sichtbar(e) {
    return e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  }
  // The scale an element is drawn at: the transforms of it and its ancestors.
  function massstab(e) {
    var k = 1;
    for (var a = e; a && a.nodeType === 1; a = a.parentElement) {
      var t = getComputedStyle(a).transform;
      if (t && t !== 'none') k *= Math.hypot(new DOMMatrix(t).a, new DOMMatrix(t).b);
    }
    return k;
  }
  function schrift(e) {
    return parseFloat(getComputedStyle(e).fontSize) * massstab(e);
  }
  // Inside a box of the window that scrolls sideways by itself (a wide
  // table on a phone): what lies beyond its edge is reached by scrolling it.
  function imRollbereich(e) {
    for (var a = e.parentElement; a && a !== client; a = a.parentElement) {
      var x = getComputedStyle(a).overflowX;
      if ((x === 'auto' || x === 'scroll') && a.scrollWidth > a.clientWidth + 1) return true;
    }
    return false;
  }
  function name(e) {
    return e.id || (e.closest('[id]') || {}).id + ' ' + e.tagName.toLowerCase();
  }
  // Elements holding text of their own.
  var texte = Array.from(fenster.querySelectorAll('*')).filter(function (e) {
    return sichtbar(e) && Array.from(e.childNodes).some(function (k) {
      return k.nodeType === 3 && k.textContent.trim();
    });
  });
  var felder = Array.from(fenster.querySelectorAll('input[type=text]')).filter(sichtbar);
  // What a finger taps: buttons, fields, and a radio button or check box with its label.
  var ziele = Array.from(fenster.querySelectorAll('button, input[type=text], label.rz-wahl')).filter(sichtbar);

  // Where an element's own text is drawn, blanks at either end left out.
  function textbox(e) {
    var knoten = Array.from(e.childNodes).filter(function (k) { return k.nodeType === 3 && k.textContent.trim(); });
    var erster = knoten[0], letzter = knoten[knoten.length - 1], r = document.createRange();
    r.setStart(erster, erster.textContent.search(/\S/));
    r.setEnd(letzter, letzter.textContent.replace(/\s+$/, '').length);
    return r.getBoundingClientRect();
  }

  if (was === 'groessen') {
    var breite = document.documentElement.clientWidth;
    var klein = function (liste, mass) {
      var m = null;
      liste.forEach(function (e) { var w = mass(e); if (m === null || w < m.wert) m = { wert: w, wo: name(e) }; });
      return m;
    };
    return {
      text: klein(texte, schrift),
      feld: klein(felder, schrift),
      ziel: klein(ziele, function (e) { var r = e.getBoundingClientRect(); return Math.min(r.width, r.height); }),
      draussen: ziele.concat(texte).filter(function (e) {
        if (imRollbereich(e)) return false;
        var r = e.getBoundingClientRect();
        return r.left < -0.5 || r.right > breite + 0.5;
      }).map(name),
      seitwaerts: document.documentElement.scrollWidth > breite ||
        Array.from(fenster.querySelectorAll('.rz-huelle, .rz-klient')).some(function (e) {
          return getComputedStyle(e).overflowX !== 'hidden' && e.scrollWidth > e.clientWidth + 1;
        })
    };
  }

  // A text is cut when it runs past its own box or field, past the window's
  // client area, or into the text beside it.
  var schnitte = [];
  var rahmen = client.getBoundingClientRect();
  felder.forEach(function (e) {
    if (e.scrollWidth > e.clientWidth + 1) schnitte.push(name(e) + ' "' + e.value + '" is wider than its field');
  });
  var boxen = texte.map(function (e) { return { e: e, r: textbox(e) }; });
  var bildschirm = { left: 0, top: 0, right: document.documentElement.clientWidth, bottom: innerHeight };
  boxen.forEach(function (b) {
    var r = b.r, e = b.e;
    // A control pinned to the screen is clipped by the screen, not the window.
    var rand = getComputedStyle(e).position === 'fixed' ? bildschirm : rahmen;
    if (client.contains(e) && !imRollbereich(e) && (r.left < rand.left - 0.5 || r.right > rand.right + 0.5 ||
                               r.top < rand.top - 0.5 || r.bottom > rand.bottom + 0.5))
      schnitte.push(name(e) + ' "' + e.textContent + '" runs past the window');
    if (e.tagName === 'BUTTON' && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1))
      schnitte.push(name(e) + ' "' + e.textContent + '" is larger than its button');
    var eigen = e.getBoundingClientRect();
    if (getComputedStyle(e).overflow === 'hidden' && (r.right > eigen.right + 0.5 || r.bottom > eigen.bottom + 0.5))
      schnitte.push(name(e) + ' "' + e.textContent + '" is larger than its box');
  });
  // A word, or a number, broken over two lines does not show whole either.
  texte.forEach(function (e) {
    Array.from(e.childNodes).forEach(function (k) {
      if (k.nodeType !== 3) return;
      var wort, muster = /[^\s-]+/g;
      while ((wort = muster.exec(k.textContent))) {
        var r = document.createRange();
        r.setStart(k, wort.index);
        r.setEnd(k, wort.index + wort[0].length);
        var zeilen = Array.from(r.getClientRects()).filter(function (z) { return z.width > 0; });
        if (zeilen.length > 1) schnitte.push(name(e) + ' breaks "' + wort[0] + '" over ' + zeilen.length + ' lines');
      }
    });
  });
  // Texts on one line must not touch: "mit" and "99" would read "mit99".
  boxen.forEach(function (a, i) {
    boxen.slice(i + 1).forEach(function (b) {
      // Content scrolls beneath the title bar and a control pinned to the screen.
      if (a.e.contains(b.e) || b.e.contains(a.e) || client.contains(a.e) !== client.contains(b.e) || [a.e, b.e].some(function (e) {
        return getComputedStyle(e).position === 'fixed';
      })) return;
      var hoch = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
      if (hoch < Math.min(a.r.height, b.r.height) / 2) return;
      var luecke = Math.max(a.r.left, b.r.left) - Math.min(a.r.right, b.r.right);
      if (luecke < 2) schnitte.push(name(a.e) + ' "' + a.e.textContent + '" touches ' + name(b.e) + ' "' + b.e.textContent + '"');
    });
  });
  return schnitte;
})
