'use strict';
// The page around the game: the terminal on screen, the keyboard queue the
// game reads, the files kept in the browser's storage, and the end of a run.
(function () {
  const SAVE_DIR = '/shardkeep';  // the game's current directory, kept in IndexedDB
  const WORLD_DIR = '/world';     // the world files shipped inside the game
  const KEPT_FILE = /^(savegam[1-9]\.dat|printer\.txt)$/i;

  const term = new Terminal({
    cols: 80,
    rows: 25,
    convertEol: true,  // a line end moves to the start of the next line, as on a Linux terminal
    scrollback: 2000,
    cursorBlink: true,
    fontFamily: 'DejaVu Sans Mono, Liberation Mono, monospace',
    fontSize: 16,
  });
  term.open(document.getElementById('screen'));

  let pendingWrites = 0;
  const screen = {
    write(bytes) {
      pendingWrites++;
      term.write(bytes, () => { pendingWrites--; });
      view.write(bytes);
    },
  };

  // The bytes typed keys send, in order, as a Linux terminal sends them:
  // Enter is CR, Backspace DEL, arrows and function keys escape sequences,
  // Alt+key Esc and the key.
  const keyboard = {
    bytes: [],
    waiter: null,
    idle: false,  // the game waits for a key and every typed byte has been read
    push(data) {
      for (const byte of new TextEncoder().encode(data)) this.bytes.push(byte);
      if (this.waiter && this.bytes.length) {
        const waiter = this.waiter;
        this.waiter = null;
        this.idle = false;
        clearTimeout(waiter.timer);
        waiter.resolve(this.bytes.shift());
      }
    },
    take() { return this.bytes.length ? this.bytes.shift() : -1; },
    // Resolves with the next byte; with -2 when a timeout of 0 or more passes first.
    wait(timeoutMs) {
      return new Promise((resolve) => {
        const waiter = { resolve, timer: null };
        if (timeoutMs >= 0) {
          waiter.timer = setTimeout(() => {
            if (this.waiter === waiter) this.waiter = null;
            resolve(-2);
          }, timeoutMs);
        } else {
          this.idle = true;
          view.gameWaits();
          files.storeChanges();
        }
        this.waiter = waiter;
      });
    },
    reset() {
      this.bytes = [];
      this.waiter = null;
      this.idle = false;
    },
  };
  let running = false;
  let playSinceSave = false;  // keys have reached the game since it last saved
  // Keys typed on the terminal, or in the text view's command box.
  function typed(data) {
    if (running) playSinceSave = true;
    keyboard.push(data);
  }
  term.onData(typed);
  const view = new ShardkeepGameView(term, typed);
  term.attachCustomKeyEventHandler((event) => view.terminalTakes(event));

  // Ctrl+V pastes and Ctrl+C copies a selection, as in other programs: the
  // key is kept from the terminal, the browser pastes or copies, and the
  // terminal sends pasted text as typed. Without a selection Ctrl+C reaches
  // the game as before.
  document.getElementById('screen').addEventListener('keydown', (event) => {
    if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === 'v' || (key === 'c' && term.hasSelection())) event.stopPropagation();
  }, true);

  // A click on the game's part of the page (not on a control, and not to
  // select the page's text) goes to the game, and so do characters typed
  // where no control takes them.
  const CONTROLS = 'a, button, input, select, textarea, label, summary, [tabindex]';
  document.querySelector('main').addEventListener('click', (event) => {
    if (!event.target.closest(CONTROLS) && !String(window.getSelection())) view.focus();
  });
  const TYPED = { Enter: '\r', Backspace: '\x7f' };
  document.addEventListener('keydown', (event) => {
    if (!running || event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.target !== document.body && event.target.closest(CONTROLS + ', #screen')) return;
    const data = event.key.length === 1 ? event.key : TYPED[event.key];
    if (!data) return;
    event.preventDefault();
    view.focus();
    term.input(data);
  });

  // Leaving the page with play since the last save asks first.
  window.addEventListener('beforeunload', (event) => {
    if (!running || !playSinceSave) return;
    event.preventDefault();
    event.returnValue = '';  // what older browsers look for
  });

  // The game's directory is a folder in memory, filled from the browser's
  // storage before the game starts; the saves and the transcript are stored
  // again whenever the game waits for a key (storage.js).
  const files = {
    game: null,
    store: null,
    maxFileBytes: 0,  // the largest data file the game reads, as the game says
    async prepare(game, maxFileBytes) {
      if (this.store) this.store.close();
      this.game = game;
      this.maxFileBytes = maxFileBytes;
      const FS = game.FS;
      FS.mkdir(SAVE_DIR);
      this.store = shardkeepStorage.createFileStore({
        FS,
        folder: SAVE_DIR,
        kept: KEPT_FILE,
        isTranscript: (name) => name.toLowerCase() === 'printer.txt',
        onListChanged: listFiles,
        onSaved: () => { playSinceSave = false; },
        onTrouble: showStorageTrouble,
      });
      await this.store.load();
      for (const name of FS.readdir(WORLD_DIR)) {
        if (name !== '.' && name !== '..') FS.writeFile(SAVE_DIR + '/' + name, FS.readFile(WORLD_DIR + '/' + name));
      }
      FS.chdir(SAVE_DIR);
    },
    storeChanges() { return this.store ? this.store.store() : Promise.resolve(); },
    // The entry for a slot's save: an existing one in any letter case, else a new one.
    slotFileName(slot) {
      const wanted = ('savegam' + slot + '.dat');
      return this.game.FS.readdir(SAVE_DIR).find((name) => name.toLowerCase() === wanted) || 'savegam' + slot + '.DAT';
    },
  };

  function download(name) {
    const bytes = files.game.FS.readFile(SAVE_DIR + '/' + name);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    view.focus();
  }

  async function remove(name) {
    if (!confirm('Delete ' + name + ' from this browser? It cannot be brought back.')) return;
    await files.store.remove(name);
    showUploadResult(name + ' is deleted.');
  }

  function fileButton(text, name, action) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = text + ' ' + name;
    button.dataset[text.toLowerCase()] = name;
    button.addEventListener('click', () => action(name));
    return button;
  }

  function listFiles() {
    const list = document.getElementById('file-list');
    const names = files.store ? files.store.names() : [];
    list.replaceChildren(...names.map((name) => {
      const item = document.createElement('li');
      item.append(fileButton('Download', name, download), ' ', fileButton('Delete', name, remove));
      return item;
    }));
    document.getElementById('no-files').hidden = names.length > 0;
  }

  function showUploadResult(text) {
    document.getElementById('upload-result').textContent = text;
  }

  // Beside the screen, where the player looks: the browser would not keep
  // the files (said again at each save that it refuses), or all is well again.
  function showStorageTrouble(text) {
    const note = document.getElementById('storage-note');
    note.textContent = text;
    note.hidden = !text;
  }

  // An uploaded save goes into the chosen slot as it is; the game's own
  // loader checks it when it is restored. A file larger than any the game
  // reads is refused before it is read at all.
  document.getElementById('upload-file').addEventListener('change', async (event) => {
    const input = event.target;
    const file = input.files[0];
    if (!file || !files.game) return;
    input.value = '';
    if (file.size > files.maxFileBytes) {
      showUploadResult('"' + file.name + '" is not kept: it is larger than ' + (files.maxFileBytes >> 20) +
        ' MB, and no file of the game is.');
      return;
    }
    const slot = document.getElementById('upload-slot').value;
    const bytes = new Uint8Array(await file.arrayBuffer());
    files.game.FS.writeFile(SAVE_DIR + '/' + files.slotFileName(slot), bytes);
    await files.storeChanges();
    showUploadResult('"' + file.name + '" is now the save in slot ' + slot + ': type RESTORE and ' + slot + ' to play it.');
    view.focus();
  });

  function showEnd(text, report) {
    document.getElementById('ended-text').textContent = text;
    const reportBox = document.getElementById('error-report');
    reportBox.textContent = report;
    reportBox.hidden = !report;
    document.getElementById('ended').hidden = false;
    document.getElementById('ended').scrollIntoView({ block: 'nearest' });
  }

  async function programEnded(status, report) {
    running = false;
    term.options.disableStdin = true;
    keyboard.reset();
    playSinceSave = false;
    await files.storeChanges();
    if (report) {
      showEnd('The game stopped with a run-time error (exit status ' + status + '):', report);
    } else {
      showEnd('The game has ended.', '');
    }
  }

  let wasmBinary = null;  // fetched once: a new game needs no network

  async function startGame() {
    document.getElementById('ended').hidden = true;
    term.reset();
    view.reset();
    term.options.disableStdin = false;
    keyboard.reset();
    view.focus();
    running = true;
    playSinceSave = false;
    try {
      if (!wasmBinary) {
        // The storage opens while the game loads (and any refusal is met when the files are read).
        shardkeepStorage.openDatabase(SAVE_DIR).catch(() => {});
        wasmBinary = await (await fetch('shardkeep.wasm')).arrayBuffer();
        keepOfflineCopy();
      }
      const game = {
        wasmBinary,
        screen,
        keyboard,
        prepareFiles: (maxFileBytes) => files.prepare(game, maxFileBytes),
        programEnded,
        printErr: (text) => console.error(text),
        onAbort: (what) => {
          running = false;
          showEnd('The game stopped unexpectedly:', String(what));
        },
      };
      await createShardkeep(game);
    } catch (error) {
      running = false;
      showEnd('The game could not be started in this browser:', String(error));
    }
  }

  document.getElementById('start-again').addEventListener('click', startGame);

  // For the page's own browser test: the text on screen, and when the game
  // has read every key and drawn everything.
  window.shardkeepPage = {
    screenLines() {
      const buffer = term.buffer.active;
      const lines = [];
      for (let row = 0; row < term.rows; row++) {
        lines.push(buffer.getLine(buffer.baseY + row).translateToString(true));
      }
      return lines;
    },
    settled() {
      return pendingWrites === 0 && (!running || (keyboard.idle && keyboard.bytes.length === 0));
    },
    whenStored() { return files.store ? files.store.whenDone() : Promise.resolve(); },
  };

  // Where the browser allows it (a page served over https, or from this
  // machine), a service worker keeps the page's files for starting without a
  // network. It is registered once the page has fetched the game, so that it
  // takes the files from the browser's cache; each visit then asks whether a
  // new version of the page is out.
  // A page that a kept copy served asks for a new version of it; a first
  // visit does not (its worker may be active before the registration is
  // answered, and asking then would fetch the worker's file a second time).
  const servedByKeptCopy = 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null;

  function keepOfflineCopy() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js')
      .then((registration) => servedByKeptCopy && registration.update())
      .catch((error) => console.warn('No offline copy:', error));
  }

  startGame();
})();
