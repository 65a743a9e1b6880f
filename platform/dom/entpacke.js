// Unpacks gzip in the page: the windows' layouts, in every browser, at once
// (a few ms); and the program's module for a browser that cannot unpack it
// itself (no DecompressionStream: Safari before 16.4, Firefox before 113). A
// plain inflater after the format's own description: stored, fixed and
// dynamic Huffman blocks; each code decoded by a table of its symbols.
//   rzEntpacke(Uint8Array gzip) -> Uint8Array
function rzEntpacke(d) {
  'use strict';
  var LAENGE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163,
    195, 227, 258];
  var LAENGE_BITS = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  var ABSTAND = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
    3073, 4097, 6145, 8193, 12289, 16385, 24577];
  var ABSTAND_BITS = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
  // The order in which a dynamic block gives the lengths of its code-length code.
  var FOLGE = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  if (d[0] !== 0x1f || d[1] !== 0x8b || d[2] !== 8) throw new Error('not gzip');
  // The header: ten bytes, then what its flags announce (extra field, name,
  // comment, header check).
  var p = 10, flaggen = d[3];
  if (flaggen & 4) p += 2 + (d[p] | d[p + 1] << 8);
  if (flaggen & 8) while (d[p++]);
  if (flaggen & 16) while (d[p++]);
  if (flaggen & 2) p += 2;
  // The trailer's last four bytes: the unpacked size.
  var n = d.length, aus = new Uint8Array((d[n - 4] | d[n - 3] << 8 | d[n - 2] << 16 | d[n - 1] << 24) >>> 0), o = 0;

  // The input's bits, the first lowest. Past the input's end zeros are read
  // ahead (ueber counts them); taking one of them means it was cut short.
  var puffer = 0, zahl = 0, ueber = 0;
  function fuelle(k) {
    while (zahl < k) {
      if (p < n) puffer |= d[p++] << zahl;
      else ueber += 8;
      zahl += 8;
    }
  }
  function nimm(k) {
    puffer >>>= k;
    zahl -= k;
    if (zahl < ueber) throw new Error('gzip cut short');
  }
  function bits(k) {
    fuelle(k);
    var w = puffer & ((1 << k) - 1);
    nimm(k);
    return w;
  }
  // A canonical code from the code length of each symbol, as a table: for
  // the next bits of the input (as many as the longest code has), the
  // symbol they begin with and its code's length (symbol << 4 | length; 0
  // where no code begins so).
  function code(laengen) {
    var anzahl = new Uint16Array(16), naechster = new Uint16Array(16), max = 0, i, l;
    for (i = 0; i < laengen.length; i++) {
      anzahl[laengen[i]]++;
      if (laengen[i] > max) max = laengen[i];
    }
    anzahl[0] = 0;
    for (l = 1, i = 0; l < 16; l++) naechster[l] = i = (i + anzahl[l - 1]) << 1;
    var tafel = new Uint16Array(1 << max);
    for (i = 0; i < laengen.length; i++) {
      l = laengen[i];
      if (!l) continue;
      var c = naechster[l]++, r = 0;
      if (c >= 1 << l) throw new Error('gzip: damaged');
      for (var j = 0; j < l; j++, c >>= 1) r = r << 1 | c & 1;
      for (; r < tafel.length; r += 1 << l) tafel[r] = i << 4 | l;
    }
    return { tafel: tafel, max: max };
  }
  function symbol(c) {
    fuelle(c.max);
    var e = c.tafel[puffer & ((1 << c.max) - 1)];
    if (!e) throw new Error('gzip: no such code');
    nimm(e & 15);
    return e >> 4;
  }

  var fest = null;
  function festeCodes() {
    if (fest) return fest;
    var l = [], i;
    for (i = 0; i < 288; i++) l.push(i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
    var a = [];
    for (i = 0; i < 30; i++) a.push(5);
    return (fest = [code(l), code(a)]);
  }
  function dynamischeCodes() {
    var zeichen = bits(5) + 257, abstaende = bits(5) + 1, kurz = bits(4) + 4, l = [], i;
    for (i = 0; i < 19; i++) l[i] = 0;
    for (i = 0; i < kurz; i++) l[FOLGE[i]] = bits(3);
    var laengen = code(l), alle = [];
    while (alle.length < zeichen + abstaende) {
      var s = symbol(laengen), mal = 0, wert = 0;
      if (s < 16) { alle.push(s); continue; }
      if (s === 16) {
        if (!alle.length) throw new Error('gzip: nothing to repeat');
        wert = alle[alle.length - 1];
        mal = 3 + bits(2);
      } else {
        mal = s === 17 ? 3 + bits(3) : 11 + bits(7);
      }
      while (mal--) alle.push(wert);
    }
    return [code(alle.slice(0, zeichen)), code(alle.slice(zeichen, zeichen + abstaende))];
  }

  for (var letzter = 0; !letzter;) {
    letzter = bits(1);
    var art = bits(2);
    if (art === 0) {
      // Stored: from the next whole byte, its length and the length's
      // complement; whole bytes read ahead are given back.
      if (ueber) throw new Error('gzip cut short');
      p -= zahl >> 3;
      puffer = zahl = 0;
      var laenge = d[p] | d[p + 1] << 8;
      p += 4;
      if (p + laenge > n) throw new Error('gzip cut short');
      aus.set(d.subarray(p, p + laenge), o);
      o += laenge;
      p += laenge;
      continue;
    }
    if (art === 3) throw new Error('gzip: no such block');
    var codes = art === 1 ? festeCodes() : dynamischeCodes();
    for (;;) {
      var s = symbol(codes[0]);
      if (s < 256) {
        aus[o++] = s;
      } else if (s === 256) {
        break;
      } else {
        s -= 257;
        var wie = LAENGE[s] + bits(LAENGE_BITS[s]), a = symbol(codes[1]), von = o - ABSTAND[a] - bits(ABSTAND_BITS[a]);
        if (von < 0 || o + wie > aus.length) throw new Error('gzip: damaged');
        while (wie--) aus[o++] = aus[von++];
      }
    }
  }
  if (o !== aus.length) throw new Error('gzip: damaged');
  return aus;
}
