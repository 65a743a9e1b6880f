
  // A message box: modal, and the handler that shows it waits for its OK,
  // as on the desktop; meanwhile no other event reaches C++ (rufe).
  api.box = function (text, titel, fehler) {
    return new Promise(function (fertig) {
      var box = neu('dialog', 'rz-box', document.body);
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      var id = 'rz-box-' + Date.now();
      box.setAttribute('aria-labelledby', id + '-titel');
      box.setAttribute('aria-describedby', id + '-text');
      var kopf = neu('h2', 'rz-titel', box);
      kopf.id = id + '-titel'; kopf.textContent = titel;
      var inhalt = neu('div', 'rz-inhalt', box);
      if (fehler) { var icon = neu('span', 'rz-fehler', inhalt); icon.textContent = '\u00d7'; icon.setAttribute('aria-hidden', 'true'); }
      var p = neu('p', null, inhalt);
      p.id = id + '-text'; p.textContent = text;
      var ok = neu('button', 'rz-ok', box);
      ok.type = 'button'; ok.textContent = 'OK';
      boxen++;
      box.addEventListener('close', function () { boxen--; box.remove(); fertig(); });
      ok.addEventListener('click', function () { box.close(); });
      box.showModal();
      ok.focus();
    });
  };
