// The oldest Safari, Firefox and Chrome that run the page: for each feature
// the page cannot do without, the first version of each browser that has it
// (MDN's browser compatibility data, pinned in package-lock.json), and the
// latest of those per browser. Features the page uses only where present
// (with a fallback, or for looks) are listed apart.
//   node tests/web/aelteste.js          (after npm ci in tests/web)
'use strict';
const bcd = require('@mdn/browser-compat-data');

const BROWSER = { safari: 'Safari', safari_ios: 'Safari on iOS', firefox: 'Firefox', chrome: 'Chrome',
                  chrome_android: 'Chrome for Android' };

// What the page needs, and where it needs it.
const NOETIG = [
  ['webassembly.api.instantiate_static', 'the program (a WebAssembly 1.0 module, no later feature)'],
  ['http.headers.Content-Security-Policy.script-src.wasm-unsafe-eval',
   'the program compiled under the page\'s policy, which allows no eval'],
  ['javascript.operators.async_function', 'the program waits for a message box (Asyncify)'],
  ['javascript.builtins.Promise', 'the program\'s start'],
  ['javascript.builtins.Intl.NumberFormat.formatToParts', 'the decimal separator of the browser\'s language'],
  ['api.queueMicrotask', 'texts set closer after a handler has run'],
  ['api.HTMLDialogElement.showModal', 'every window and message box'],
  ['api.Element.closest', 'the page\'s controls'],
  ['api.HTMLInputElement.select', 'a field\'s text selected when it gets the focus'],
  ['html.elements.datalist', 'the drop-down boxes\' lists'],
  ['api.MediaQueryList.change_event', 'a window that flows when the screen changes'],
  ['css.properties.grid-template-columns', 'a flowing window\'s rows'],
  ['css.properties.gap.grid_context', 'a flowing window\'s rows'],
  ['css.properties.position.sticky', 'the comparison\'s row headings on a phone'],
  ['css.properties.position.position_sticky_table_elements', 'the comparison\'s row headings on a phone'],
];
// Used where the browser has it: the page works without.
const WO_DA = [
  ['api.DecompressionStream', 'unpacks the program; without it the page\'s own inflater does'],
  ['api.VisualViewport', 'keeps the field in view above a phone\'s keyboard'],
  ['css.selectors.focus-visible', 'the yellow focus mark; without it the browser\'s own'],
  ['css.selectors.has', 'no empty foot on a window whose button is hidden'],
  ['css.properties.overflow-wrap.anywhere', 'long words broken on a phone'],
];
// The program's runtime (emscripten 3.1.6) declares its own floor
// (MIN_*_VERSION in its settings): what it was made to run on.
const LAUFZEIT = { safari: '12', safari_ios: '12', firefox: '65', chrome: '75', chrome_android: '75' };

function version(pfad, browser) {
  let knoten = bcd;
  for (const teil of pfad.split('.')) knoten = knoten && knoten[teil];
  if (!knoten || !knoten.__compat) throw new Error('no such feature in the data: ' + pfad);
  // Of the browser's entries (newest first), the earliest whole one: not
  // behind a prefix, another name or a flag, not partly done.
  const angaben = [].concat(knoten.__compat.support[browser] || []).filter((a) =>
    !a.prefix && !a.alternative_name && !a.flags && !a.partial_implementation &&
    typeof a.version_added === 'string' && a.version_added !== 'preview');
  const versionen = angaben.map((a) => a.version_added.replace(/^≤/, '')).sort(vergleiche);
  return versionen.length ? versionen[0] : null;
}
function vergleiche(a, b) {
  const x = a.split('.').map(Number), y = b.split('.').map(Number);
  for (let i = 0; i < Math.max(x.length, y.length); i++) if ((x[i] || 0) !== (y[i] || 0)) return (x[i] || 0) - (y[i] || 0);
  return 0;
}

console.log('MDN browser compatibility data ' + bcd.__meta.version + '\n');
console.log('Needed:');
for (const [pfad, wozu] of NOETIG) {
  console.log('  ' + pfad + ' (' + wozu + '): ' +
              Object.keys(BROWSER).map((b) => BROWSER[b] + ' ' + (version(pfad, b) || 'never')).join(', '));
}
console.log('  the runtime\'s own floor: ' + Object.keys(BROWSER).map((b) => BROWSER[b] + ' ' + LAUFZEIT[b]).join(', '));
console.log('\nUsed where present:');
for (const [pfad, wozu] of WO_DA) {
  console.log('  ' + pfad + ' (' + wozu + '): ' +
              Object.keys(BROWSER).map((b) => BROWSER[b] + ' ' + (version(pfad, b) || 'never')).join(', '));
}
console.log('\nThe oldest that run the page:');
for (const b of Object.keys(BROWSER)) {
  let aeltester = { v: LAUFZEIT[b], wegen: 'the runtime' };
  for (const [pfad] of NOETIG) {
    const v = version(pfad, b);
    if (v === null) throw new Error(BROWSER[b] + ' never had ' + pfad);
    const k = vergleiche(v, aeltester.v);
    if (k > 0) aeltester = { v, wegen: pfad };
    else if (k === 0) aeltester.wegen += ', ' + pfad;
  }
  console.log('  ' + BROWSER[b] + ' ' + aeltester.v + ' (' + aeltester.wegen + ')');
}
