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
          files.storeIfChanged();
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
  term.onData((data) => keyboard.push(data));

  // The game's directory lives in IndexedDB: it is read in before the game
  // starts and written back whenever a save or the transcript has changed.
  const files = {
    game: null,
    stored: Promise.resolve(),
    lastSignature: '',
    sync(populate) {
      const FS = this.game.FS;
      this.stored = this.stored.then(() => new Promise((resolve) => {
        FS.syncfs(populate, (error) => {
          if (error) showUploadResult('The browser would not keep the files: ' + error);
          resolve();
        });
      }));
      return this.stored;
    },
    keptNames() {
      return this.game.FS.readdir(SAVE_DIR).filter((name) => KEPT_FILE.test(name)).sort();
    },
    signature() {
      const FS = this.game.FS;
      return FS.readdir(SAVE_DIR).map((name) => {
        const stat = FS.stat(SAVE_DIR + '/' + name);
        return name + ':' + stat.size + ':' + stat.mtime.getTime();
      }).join('|');
    },
    storeIfChanged() {
      if (!this.game) return this.stored;
      const signature = this.signature();
      if (signature === this.lastSignature) return this.stored;
      this.lastSignature = signature;
      listFiles();
      return this.sync(false);
    },
    async prepare(game) {
      this.game = game;
      const FS = game.FS;
      FS.mkdir(SAVE_DIR);
      FS.mount(FS.filesystems.IDBFS, {}, SAVE_DIR);
      await this.sync(true);
      for (const name of FS.readdir(WORLD_DIR)) {
        if (name !== '.' && name !== '..') FS.writeFile(SAVE_DIR + '/' + name, FS.readFile(WORLD_DIR + '/' + name));
      }
      FS.chdir(SAVE_DIR);
      this.lastSignature = '';
      listFiles();
    },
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
    term.focus();
  }

  function listFiles() {
    const list = document.getElementById('file-list');
    const names = files.game ? files.keptNames() : [];
    list.replaceChildren(...names.map((name) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Download ' + name;
      button.dataset.file = name;
      button.addEventListener('click', () => download(name));
      item.append(button);
      return item;
    }));
    document.getElementById('no-files').hidden = names.length > 0;
  }

  function showUploadResult(text) {
    document.getElementById('upload-result').textContent = text;
  }

  // An uploaded save goes into the chosen slot as it is; the game's own
  // loader checks it when it is restored.
  document.getElementById('upload-file').addEventListener('change', async (event) => {
    const input = event.target;
    const file = input.files[0];
    if (!file || !files.game) return;
    const slot = document.getElementById('upload-slot').value;
    const bytes = new Uint8Array(await file.arrayBuffer());
    files.game.FS.writeFile(SAVE_DIR + '/' + files.slotFileName(slot), bytes);
    input.value = '';
    await files.storeIfChanged();
    showUploadResult('"' + file.name + '" is now the save in slot ' + slot + ': type RESTORE and ' + slot + ' to play it.');
    term.focus();
  });

  function showEnd(text, report) {
    document.getElementById('ended-text').textContent = text;
    const reportBox = document.getElementById('error-report');
    reportBox.textContent = report;
    reportBox.hidden = !report;
    document.getElementById('ended').hidden = false;
    document.getElementById('ended').scrollIntoView({ block: 'nearest' });
  }

  let running = false;

  async function programEnded(status, report) {
    running = false;
    term.options.disableStdin = true;
    keyboard.reset();
    await files.storeIfChanged();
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
    term.options.disableStdin = false;
    keyboard.reset();
    term.focus();
    running = true;
    try {
      if (!wasmBinary) wasmBinary = await (await fetch('shardkeep.wasm')).arrayBuffer();
      const game = {
        wasmBinary,
        screen,
        keyboard,
        prepareFiles: () => files.prepare(game),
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
  document.getElementById('screen').addEventListener('click', () => term.focus());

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
    whenStored() { return files.stored; },
  };

  // Where the browser allows it (a page served over https, or from this
  // machine), a service worker keeps the page's files for starting without a
  // network.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy:', error));
  }

  startGame();
})();
