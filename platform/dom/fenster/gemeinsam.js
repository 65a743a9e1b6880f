// The DOM side of the browser back end: builds each window from the layout
// data generated from its .ui file and binds native controls to the C++
// handlers. It holds no rule of the program: every event goes to C++.
//
// It runs before the program: it draws the main menu from its layout
// (vorab.js), then loads the program (the comment "rz-programm"), whose
// start-up gives the menu its handlers. A click meanwhile waits for them.
//
// The build puts its parts one after the other into one script, in the
// order app/CMakeLists.txt gives, all inside the closure this part opens
// and laden.js closes. Each part begins with what it does; naht.js, made
// from naht.py, holds the layout data's keys (c[LAGE] ...) and the look.

var RZ = (function () {
  'use strict';
  var fenster = [];   // the windows by number, each as neuesFenster makes it
  var el = [];        // the controls by number, likewise
  var boxen = 0;      // message boxes open; while one is, C++ waits inside a handler
  // What C++ calls, window.RZ; each part adds its methods.
  var api = {};

  // Calls f in the first task after the next frame: once what the page
  // shows now is drawn.
  function nachBild(f) {
    requestAnimationFrame(function () { setTimeout(f, 0); });
  }

  // A method of the API that C++ calls with a control's number n first.
  // One that reads builds the control's window first; one that sets waits
  // until the window is built, and is then done in order.
  function liest(methode) {
    return function (n) {
      errichte(fenster[el[n].f]);
      return methode.apply(null, arguments);
    };
  }
  function setzt(methode) {
    return function (n) {
      var f = fenster[el[n].f];
      if (f.dialog) return methode.apply(null, arguments);
      f.warte.push([methode, arguments]);
    };
  }

  // Runs C++ for an event, unless a box is open: a handler waits for its box,
  // and no other event may run meanwhile (a box is modal even to events sent
  // by script).
  function rufe(funktion, wert) {
    if (boxen === 0) funktion(wert);
  }

  function neu(tag, klasse, eltern) {
    var e = document.createElement(tag);
    if (klasse) e.className = klasse;
    if (eltern) eltern.appendChild(e);
    return e;
  }
