// Keeps the build so the game plays offline. The cache is named after the build
// (web/build.sh writes the game's version and its hash below), so a new build
// replaces the old one.
'use strict';
const CACHE = 'vellura-@BUILD@';
const FILES = ['./', 'index.html', 'page.css', 'page.js', 'vellura.js', 'vellura.wasm', 'vellura.data',
               'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache: the file names stay the same from build to
  // build, and a copy kept there may be the old build's.
  const fresh = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
                      .then(() => self.clients.claim()));
});

// The build's own files from the cache (the page with any ?settings), the rest
// from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(request, { ignoreSearch: true }))
                        .then((hit) => hit || fetch(request)));
});
