'use strict';
// The game's saves and transcript in the browser's storage (IndexedDB),
// shared by every open tab of the page. The game reads and writes its files
// in a folder in memory; this keeps that folder and the storage in step:
//
// - A tab stores only the files its game changed since they were last in
//   step, and deletes only those its game (or the page's Delete button)
//   removed. Two tabs saving to the same slot: the later save wins.
// - The transcript is only ever added to, so each tab adds the lines its game
//   wrote to the stored transcript, as two programs appending to one file do.
// - After each store a tab tells the others which files it stored
//   (BroadcastChannel), and they read those again: a save made in one tab
//   can be restored in any other.
//
// Each store is one IndexedDB read-write transaction, which the browser runs
// whole and one at a time across tabs, so a tab never overwrites what another
// added in between. The entries keep the layout the page has always used
// (database and object store as Emscripten's IDBFS made them), so saves kept
// by earlier versions of the page are read as they are.
window.shardkeepStorage = (function () {
  const DB_VERSION = 21;
  const STORE = 'FILE_DATA';
  const FILE_MODE = 0o100666;
  const connections = new Map();  // by folder: the open database, or its opening

  // Opens (and on the first visit makes) the folder's database. The page
  // calls it early, so that the opening overlaps the game's loading.
  function openDatabase(folder) {
    if (!connections.has(folder)) {
      const opening = new Promise((resolve, reject) => {
        const request = indexedDB.open(folder, DB_VERSION);
        request.onupgradeneeded = () => {
          const db = request.result;
          const store = db.objectStoreNames.contains(STORE)
            ? request.transaction.objectStore(STORE) : db.createObjectStore(STORE);
          if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = () => {
          const db = request.result;
          // Site data cleared while the tab is open closes the connection:
          // the next store opens the storage afresh.
          db.onclose = () => connections.delete(folder);
          db.onversionchange = () => {
            db.close();
            connections.delete(folder);
          };
          resolve(db);
        };
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error('the storage is held by an older copy of the page'));
      });
      // A refusal is met again at the next attempt.
      opening.catch(() => connections.delete(folder));
      connections.set(folder, opening);
    }
    return connections.get(folder);
  }

  // Drops the folder's connection, so that the next use opens the storage afresh.
  function forgetDatabase(folder) {
    const opening = connections.get(folder);
    connections.delete(folder);
    if (opening) opening.then((db) => db.close(), () => {});
  }

  // What the browser answers when it closed the storage under the tab (site
  // data cleared while the tab is open): a connection that is closing, or an
  // opening or transaction it turned away for that.
  const CLOSED_UNDER_TAB = new Set(['InvalidStateError', 'AbortError']);

  function createFileStore({ FS, folder, kept, isTranscript, onListChanged, onSaved, onTrouble }) {
    const channel = 'BroadcastChannel' in window ? new BroadcastChannel('shardkeep-files') : null;

    // What this tab last had in step with the storage, by file name: the
    // stored entry's time, the file as it was then in the folder (its
    // signature), and for the transcript the length known to be stored.
    const inStep = new Map();
    let queue = Promise.resolve();
    let refused = false;  // the last attempt to store failed
    let closed = false;

    const pathOf = (name) => folder + '/' + name;
    const nameOf = (key) => (typeof key === 'string' && key.startsWith(folder + '/') ? key.slice(folder.length + 1) : '');

    function localNames() {
      return FS.readdir(folder).filter((name) => kept.test(name));
    }

    // Changes whenever the game writes or replaces the file (a save is written
    // under another name and renamed over the slot's file, a new node).
    function signature(name) {
      try {
        const stat = FS.stat(pathOf(name));
        return stat.ino + ':' + stat.size + ':' + stat.mtime.getTime();
      } catch {
        return '';
      }
    }

    function readLocal(name) {
      return signature(name) ? FS.readFile(pathOf(name)) : null;
    }

    // Runs `work(store)` in one transaction; resolves when it has committed.
    // For a moment after site data is cleared the browser may still turn
    // away the next opening or transaction ("The connection was closed."),
    // though the storage takes the one after: so that the game's save is
    // not left unstored until the next key, that is tried once more.
    async function transaction(mode, work) {
      try {
        return await transactionOnce(mode, work);
      } catch (error) {
        if (!CLOSED_UNDER_TAB.has(error && error.name)) throw error;
        forgetDatabase(folder);
        return transactionOnce(mode, work);
      }
    }

    async function transactionOnce(mode, work) {
      const db = await openDatabase(folder);
      return new Promise((resolve, reject) => {
        const tx = db.transaction([STORE], mode);
        let result;
        tx.oncomplete = () => resolve(result);
        tx.onerror = () => reject(tx.error);
        tx.onabort = () => reject(tx.error || new Error('the browser stopped the write'));
        result = work(tx.objectStore(STORE));
      });
    }

    // The stored files by name: all of them, or those of `names`.
    function storedEntries(names) {
      return transaction('readonly', (store) => {
        const entries = new Map();
        const take = (name, entry) => {
          if (kept.test(name) && entry && entry.contents) entries.set(name, entry);
        };
        if (names) {
          for (const name of names) store.get(pathOf(name)).onsuccess = (event) => take(name, event.target.result);
          return entries;
        }
        store.openCursor().onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return;
          take(nameOf(cursor.key), cursor.value);
          cursor.continue();
        };
        return entries;
      });
    }

    function concat(first, second) {
      const joined = new Uint8Array(first.length + second.length);
      joined.set(first);
      joined.set(second, first.length);
      return joined;
    }

    // The length of this tab's transcript that is stored already.
    function storedPart(name) {
      const known = inStep.get(name);
      return known ? known.length : 0;
    }

    // Puts the stored transcript into the folder, followed by what this tab's
    // game has added beyond the first `storedLength` bytes and not yet stored.
    function takeTranscript(name, stored, stamp, storedLength) {
      const local = readLocal(name);
      const added = local && local.length >= storedLength ? local.subarray(storedLength) : new Uint8Array(0);
      FS.writeFile(pathOf(name), concat(stored, added));
      inStep.set(name, { stamp, length: stored.length, signature: added.length ? '' : signature(name) });
    }

    // Brings in what other tabs stored since this tab last looked: every
    // file, or those of `names`.
    async function refresh(names) {
      const stored = await storedEntries(names);
      for (const [name, entry] of stored) {
        const stamp = entry.timestamp.getTime();
        const known = inStep.get(name);
        if (known && known.stamp === stamp) continue;
        if (isTranscript(name)) {
          takeTranscript(name, entry.contents, stamp, storedPart(name));
        } else if (!signature(name) || (known && known.signature === signature(name))) {
          FS.writeFile(pathOf(name), entry.contents);
          inStep.set(name, { stamp, signature: signature(name) });
        }
        // Otherwise this tab's game has saved there too: its save is stored next, and wins.
      }
      for (const [name, known] of inStep) {
        if (stored.has(name) || (names && !names.includes(name))) continue;
        // Deleted in another tab; kept here only if this tab's game changed it since.
        if (signature(name) === known.signature) FS.unlink(pathOf(name));
        inStep.delete(name);
      }
      onListChanged();
    }

    function changesOfThisTab() {
      const changed = localNames().filter((name) => {
        const known = inStep.get(name);
        return !known || known.signature !== signature(name);
      });
      const deleted = [...inStep.keys()].filter((name) => !signature(name));
      return { changed, deleted };
    }

    async function store() {
      const { changed, deleted } = changesOfThisTab();
      if (!changed.length && !deleted.length) return;
      onListChanged();
      const written = new Map(changed.map((name) => [name, { bytes: readLocal(name), signature: signature(name) }]));
      const stamp = Date.now();
      try {
        const transcripts = await transaction('readwrite', (store) => {
          const merged = new Map();
          for (const name of deleted) store.delete(pathOf(name));
          for (const [name, { bytes }] of written) {
            const key = pathOf(name);
            const put = (contents) => store.put({ timestamp: new Date(stamp), mode: FILE_MODE, contents }, key);
            if (!isTranscript(name)) {
              put(bytes);
              continue;
            }
            store.get(key).onsuccess = (event) => {
              const before = event.target.result;
              const added = bytes.subarray(Math.min(storedPart(name), bytes.length));
              const contents = before && before.contents ? concat(before.contents, added) : added;
              merged.set(name, contents);
              put(contents);
            };
          }
          return merged;
        });
        for (const name of deleted) inStep.delete(name);
        for (const [name, { signature: then }] of written) {
          if (isTranscript(name)) {
            takeTranscript(name, transcripts.get(name), stamp, written.get(name).bytes.length);
          } else {
            // Saved again while this was stored: stored again next time.
            inStep.set(name, { stamp, signature: signature(name) === then ? then : '' });
          }
        }
        if (refused) onTrouble('');
        refused = false;
        if (changed.some((name) => !isTranscript(name))) onSaved();
        if (channel) channel.postMessage(changed.concat(deleted));
        onListChanged();
      } catch (error) {
        refused = true;
        const saves = changed.filter((name) => !isTranscript(name));
        onTrouble('The browser refused to store ' + (saves.length ? saves : changed.concat(deleted)).join(', ') +
          ' (' + describe(error) + '): what it has not stored lasts only while this tab is open, so download what you want to keep.');
      }
    }

    function describe(error) {
      return error && error.name && error.name !== 'Error' ? error.name : String(error && error.message || error);
    }

    // One step at a time: a store or a refresh sees the other's result.
    function inTurn(step) {
      queue = queue.then(() => (closed ? undefined : step())).catch((error) => {
        refused = true;
        onTrouble('The browser keeps no files for this page: saves last only while this tab is open. (' + describe(error) + ')');
      });
      return queue;
    }

    if (channel) channel.onmessage = (event) => inTurn(() => refresh(event.data));

    return {
      // Reads the stored files into the folder; resolves even when the
      // browser keeps nothing.
      load: () => inTurn(() => refresh()),
      // Stores what this tab's game changed; resolves when that is done (or refused).
      store: () => inTurn(store),
      // Removes a file here and from the storage.
      remove(name) {
        if (signature(name)) FS.unlink(pathOf(name));
        return inTurn(store);
      },
      whenDone: () => queue,
      // Another game takes over the page: this one stops listening.
      close() {
        closed = true;
        if (channel) channel.close();
      },
      names: () => localNames().sort(),
    };
  }

  return { openDatabase, createFileStore };
})();
