'use strict';
// Keeps a copy of the page's files in the browser, so that the game starts
// again without a network once it has been loaded. Every request goes to the
// server first (so a new version of the page is taken at once); the kept
// copy answers when the server cannot be reached.
const KEPT = 'shardkeep-page';
const PAGE_FILES = ['./', 'index.html', 'page.css', 'page.js', 'how-to-play.html',
  'xterm.css', 'xterm.js', 'shardkeep.js', 'shardkeep.wasm'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(PAGE_FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(KEPT);
    try {
      const response = await fetch(event.request);
      if (response.ok) await cache.put(event.request, response.clone());
      return response;
    } catch (error) {
      const kept = await cache.match(event.request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
