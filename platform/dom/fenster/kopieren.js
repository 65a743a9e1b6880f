
  // Copying a table's results, as the desktop copies them: the selected
  // cells with their headings, as rows of text a spreadsheet takes. The
  // column headings come first, then each row led by its own heading; cells
  // are separated by a tab, rows by a newline. The selection's rectangle is
  // copied, from the cell where it begins to the cell where it ends; a
  // selection of headings alone takes their whole rows or columns. With the
  // table focused and nothing selected, Ctrl+C copies all of it, and Ctrl+A
  // selects just the table. A selection that reaches beyond one table is
  // copied as the browser copies it.

  // The table box (class rz-tabelle, bau.js) that holds `knoten`, or null.
  function tabelleUm(knoten) {
    var e = knoten && (knoten.nodeType === Node.ELEMENT_NODE ? knoten : knoten.parentElement);
    return e ? e.closest('.rz-tabelle') : null;
  }

  // Whether the range `r` takes in some of the cell `zelle`: it begins
  // before the cell's end and ends after its start. An empty cell counts
  // when the range runs across it, not when it only touches it.
  function nimmtEin(r, zelle) {
    var z = document.createRange();
    z.selectNodeContents(zelle);
    return r.compareBoundaryPoints(Range.END_TO_START, z) < 0 && r.compareBoundaryPoints(Range.START_TO_END, z) > 0;
  }

  // The table in box `huelle` as text: the rectangle that the ranges
  // `bereiche` span, all of it without them. A range spans from the first
  // cell it takes in to the last, as a drag from one cell to another does,
  // though the text between runs through every cell of the rows between.
  function alsText(huelle, bereiche) {
    var t = huelle.querySelector('table');
    var koepfe = Array.from(t.tHead.rows[0].cells), zeilen = Array.from(t.tBodies[0].rows);
    // Every cell in the document's order, with its row and column; the
    // headings' are -1.
    var alle = koepfe.map(function (zelle, i) { return { zelle: zelle, zeile: -1, spalte: i - 1 }; });
    zeilen.forEach(function (zeile, j) {
      Array.from(zeile.cells).forEach(function (zelle, i) { alle.push({ zelle: zelle, zeile: j, spalte: i - 1 }); });
    });
    var ecken = [];
    (bereiche || []).forEach(function (r) {
      var drin = alle.filter(function (z) { return nimmtEin(r, z.zelle); });
      if (drin.length) ecken.push(drin[0], drin[drin.length - 1]);
    });
    // Headings alone take their whole rows or columns.
    function spanne(nach, anzahl) {
      var werte = ecken.map(function (z) { return z[nach]; });
      var bis = Math.max.apply(null, werte);
      return werte.length && bis >= 0 ? [Math.max(0, Math.min.apply(null, werte)), bis] : [0, anzahl - 1];
    }
    var s = spanne('spalte', koepfe.length - 1), z = spanne('zeile', zeilen.length);
    function text(zelle) { return zelle ? zelle.textContent : ''; }
    var oben = [''];
    for (var i = s[0]; i <= s[1]; i++) oben.push(text(koepfe[i + 1]));
    var ergebnis = [oben.join('\t')];
    for (var j = z[0]; j <= z[1]; j++) {
      var zellen = zeilen[j].cells, zeile = [text(zellen[0])];
      for (var k = s[0]; k <= s[1]; k++) zeile.push(text(zellen[k + 1]));
      ergebnis.push(zeile.join('\t'));
    }
    return ergebnis.join('\n');
  }

  // The table box a copy now takes, with the selection's ranges in it (null
  // for all of the table), or null when the browser copies as it would.
  function zuKopieren() {
    var auswahl = getSelection();
    if (auswahl.rangeCount && !auswahl.isCollapsed) {
      var bereiche = [];
      for (var i = 0; i < auswahl.rangeCount; i++) bereiche.push(auswahl.getRangeAt(i));
      var huelle = tabelleUm(bereiche[0].commonAncestorContainer);
      var eine = huelle && bereiche.every(function (r) { return tabelleUm(r.commonAncestorContainer) === huelle; });
      return eine ? { huelle: huelle, bereiche: bereiche } : null;
    }
    var fokus = tabelleUm(document.activeElement);
    return fokus ? { huelle: fokus, bereiche: null } : null;
  }

  document.addEventListener('copy', function (ev) {
    var was = zuKopieren();
    if (!was || !ev.clipboardData) return;
    ev.clipboardData.setData('text/plain', alsText(was.huelle, was.bereiche));
    ev.preventDefault();
  });
  // An engine that offers no copy where nothing is selected offers it once
  // the page says it will copy something itself.
  document.addEventListener('beforecopy', function (ev) {
    if (zuKopieren()) ev.preventDefault();
  });
  document.addEventListener('keydown', function (ev) {
    var huelle = tabelleUm(ev.target);
    if (!huelle || ev.target !== huelle || !(ev.ctrlKey || ev.metaKey) || ev.altKey || ev.shiftKey ||
        ev.key.toLowerCase() !== 'a') return;
    ev.preventDefault();
    getSelection().selectAllChildren(huelle.querySelector('table'));
  });
