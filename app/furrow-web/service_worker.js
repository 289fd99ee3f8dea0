// Keeps every file of the page in the browser's cache, so the game starts without a
// network. The build writes the list of files and a version taken from their content
// in place of the two names below; a new build is a new worker, which fetches its
// files beside the running one and takes over on the next launch, when no page of
// the old one is open, then drops the old files.
const version = FURROW_VERSION;
const files = FURROW_FILES;
const cacheName = 'furrow-' + version;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('furrow-') && name !== cacheName)
                                          .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));  // the first visit plays offline from here on
});

// The page's own files come from the cache; anything else goes to the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    if (url.origin !== self.location.origin) return;
    const key = event.request.mode === 'navigate' ? 'index.html' : event.request;
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(key, { ignoreSearch: true }))
        .then((cached) => cached || fetch(event.request)));
});
