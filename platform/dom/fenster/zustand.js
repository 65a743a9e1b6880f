
  // The controls' state as C++ reads and sets it. A read builds the
  // control's window first, a write waits until it is built (liest, setzt).

  function istFeld(x) {
    return x.k === 'TEdit' || x.k === 'TComboBox';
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
  function unbekannt(was) {
    return new Error('RZ: no value "' + was + '"');
  }

  // The question a field's label asks.
  api.frage = liest(function (n) {
    var x = el[n], l = x.feld && x.feld.id ? document.querySelector('label[for="' + x.feld.id + '"]') : null;
    return l ? l.textContent : '';
  });
  api.text = liest(function (n) {
    var x = el[n];
    return istFeld(x) ? x.feld.value : x.dom.textContent;
  });
  // Whether the text shown changed.
  api.setzeText = setzt(function (n, t) {
    var x = el[n], feld = istFeld(x), alt = feld ? x.feld.value : x.dom.textContent;
    if (feld) x.feld.value = t; else x.dom.textContent = t;
    planePassen(x.f);
    return alt !== t;
  });
  // A control's state by name (WERT: naht.js).
  api.wert = liest(function (n, was) {
    var x = el[n];
    switch (was) {
      case WERT.sichtbar: return x.dom.hidden ? 0 : 1;
      case WERT.aktiv: return x.dom.classList.contains('rz-aus') ? 0 : 1;
      case WERT.markiert: return x.feld && x.feld.checked ? 1 : 0;
      case WERT.eintrag: return x.k === 'TComboBox' ? x.items.indexOf(x.feld.value) : x.index;
      case WERT.anzahl: return x.k === 'TComboBox' ? x.items.length : x.knoepfe.length;
      case WERT.bedienbar:
        // Shown and enabled within its window, open or not.
        var weg = x.dom.closest('[hidden],.rz-aus');
        return weg && fenster[x.f].klient.contains(weg) ? 0 : 1;
    }
    throw unbekannt(was);
  });
  // As wert, and the focus, the focus with the field's text selected, and
  // a drop-down box's mark for a text that is no entry.
  api.setzeWert = setzt(function (n, was, w) {
    var x = el[n];
    switch (was) {
      case WERT.sichtbar: nimmWeg(x, function () { x.dom.hidden = !w; }); planePassen(x.f); break;
      case WERT.aktiv: nimmWeg(x, function () { setzeAktiv(x, !!w); }); break;
      case WERT.markiert: x.feld.checked = !!w; break;
      case WERT.eintrag:
        if (x.k === 'TComboBox') x.feld.value = w >= 0 && w < x.items.length ? x.items[w] : '';
        else { x.index = w; x.knoepfe.forEach(function (k, i) { k.checked = i === w; }); }
        break;
      case WERT.fokus: if (x.feld) fokussiere(x.feld); break;
      case WERT.fokusMitAuswahl: if (x.feld) { x.feld.focus(); x.feld.select(); } break;
      case WERT.ungueltig:
        x.feld.classList.toggle('rz-ungueltig', !!w);
        if (w) x.feld.setAttribute('aria-invalid', 'true'); else x.feld.removeAttribute('aria-invalid');
        x.feld.title = w ? UNGUELTIG_TEXT : '';
        break;
      default: throw unbekannt(was);
    }
  });
  api.setzeListe = setzt(function (n, liste) {
    var x = el[n];
    setzeEintraege(x, liste ? liste.replace(/\n$/, '').split('\n') : []);
    x.feld.value = '';
  });
  api.ereignis = setzt(function (n, h) {
    var x = el[n];
    if (x.k === 'TComboBox') x.feld.addEventListener('input', function () { rufe(Module._rz_ereignis, h); });
    else if (x.k === 'TRadioGroup') x.behandler = h;
    else x.feld.addEventListener('click', function () { rufe(Module._rz_ereignis, h); });
  });

  // A table's cells: their texts and their marks.
  function zelle(n, zeile, spalte) {
    var z = el[n].zellen[zeile];
    return z && z[spalte];
  }
  api.zelle = liest(function (n, zeile, spalte) {
    var z = zelle(n, zeile, spalte);
    return z ? z.textContent : '';
  });
  api.setzeZelle = setzt(function (n, zeile, spalte, t) {
    var z = zelle(n, zeile, spalte);
    if (!z || z.textContent === t) return false;
    z.textContent = t;
    return true;
  });
  api.hervorgehoben = liest(function (n, zeile, spalte) {
    var z = zelle(n, zeile, spalte);
    return z && z.classList.contains('rz-hervor') ? 1 : 0;
  });
  api.hebeHervor = setzt(function (n, zeile, spalte, an) {
    var z = zelle(n, zeile, spalte);
    if (z) z.classList.toggle('rz-hervor', !!an);
  });

  // A text for C++, which frees it.
  api.alsC = function (s) {
    var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
