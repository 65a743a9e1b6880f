// The page's own gzip inflater (platform/dom/entpacke.js) against zlib:
// every kind of block, a header with a name, and damaged input refused.
//   node tests/web/test_entpacke.js
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const zlib = require('zlib');

const ort = {};
vm.runInNewContext(fs.readFileSync(path.join(__dirname, '../../platform/dom/entpacke.js'), 'utf8') +
                   '\nthis.rzEntpacke = rzEntpacke;', ort);
const entpacke = (b) => Buffer.from(ort.rzEntpacke(new Uint8Array(b)));

// Text with repeats near and far (lengths and distances of every size),
// and bytes of every value.
let x = 12345;
const zufall = () => (x = (x * 1103515245 + 12345) >>> 0) >>> 16;
const teile = [];
for (let i = 0; i < 3000; i++) teile.push(zufall() % 4 ? 'Spielpraxis ' + (zufall() % 97) : String.fromCharCode(zufall() % 256));
const daten = Buffer.concat([Buffer.from(teile.join('')), Buffer.alloc(70000, 7), Buffer.from(teile.join('|'))]);
const modul = path.join(__dirname, '../../build-web/ri-razave.html');

const faelle = [
  ['stored blocks', zlib.gzipSync(daten, { level: 0 })],
  ['fixed Huffman blocks', zlib.gzipSync(daten, { strategy: zlib.constants.Z_FIXED })],
  ['dynamic Huffman blocks', zlib.gzipSync(daten, { level: 9 })],
  ['nothing', zlib.gzipSync(Buffer.alloc(0))],
  ['one byte', zlib.gzipSync(Buffer.from('9'))],
];
let geprueft = 0;
for (const [name, gz] of faelle) {
  assert.deepStrictEqual(entpacke(gz), zlib.gunzipSync(gz), name);
  geprueft++;
}

// A header that names the file (as gzip on the command line writes it).
const roh = zlib.gzipSync(daten);
const mitName = Buffer.concat([roh.subarray(0, 3), Buffer.from([roh[3] | 8]), roh.subarray(4, 10),
                               Buffer.from('ri-razave.wasm\0'), roh.subarray(10)]);
assert.deepStrictEqual(entpacke(mitName), daten, 'a header with a name');
geprueft++;

// Damaged input is refused, never unpacked into something else.
assert.throws(() => entpacke(roh.subarray(0, roh.length >> 1)), /gzip/, 'cut short');
assert.throws(() => entpacke(Buffer.from('kein gzip, sondern Text')), /gzip/, 'not gzip');
const falscheGroesse = Buffer.from(roh);
falscheGroesse.writeUInt32LE(daten.length + 1, falscheGroesse.length - 4);
assert.throws(() => entpacke(falscheGroesse), /gzip/, 'a size that does not match');
geprueft += 3;

// The page's own module, as packe.py embeds it, where the page is built.
if (fs.existsSync(modul)) {
  const m = /wasmBinaryFile="data:application\/gzip;base64,([A-Za-z0-9+/=]*)"/.exec(fs.readFileSync(modul, 'utf8'));
  const gz = Buffer.from(m[1], 'base64');
  assert.deepStrictEqual(entpacke(gz), zlib.gunzipSync(gz), 'the page\'s module');
  geprueft++;
}
console.log('entpacke.js: ' + geprueft + ' cases unpacked as zlib does');
