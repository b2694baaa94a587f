'use strict';
// Keeps the page's files in the browser, so that the game starts again
// without a network and a repeat visit loads nothing but this file. Every
// request is answered from the kept copy first; the browser's own check of
// this file on each visit is the version check: a new version of the page
// comes with a new copy of this file, whose worker keeps the new files and
// serves them from the next visit on.

// Filled in when the site is built: a digest of the page's files, and their names.
const SITE = { version: 'unbuilt', files: [] };
const KEPT_PREFIX = 'shardkeep-page';
const KEPT = KEPT_PREFIX + '-' + SITE.version;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // On the first visit the page has just fetched its files, and the
    // browser's HTTP cache hands them over without the network; a new
    // version asks the server, which answers "not modified" for a file that
    // has not changed.
    const firstVisit = !(await caches.keys()).some((name) => name.startsWith(KEPT_PREFIX));
    const cache = await caches.open(KEPT);
    await Promise.all(SITE.files.map(async (file) => {
      const response = await fetch(file, { cache: firstVisit ? 'force-cache' : 'no-cache' });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(KEPT_PREFIX) && name !== KEPT) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(KEPT);
    const options = { ignoreSearch: true, ignoreVary: true };
    const kept = await cache.match(request, options) ||
      (url.pathname.endsWith('/index.html') && await cache.match('./', options));
    return kept || fetch(request);
  })());
});
