// A static file server for the browser build: `node scripts/web_server.mjs DIR [PORT]`
// serves DIR on http://localhost:PORT/ (8080 unless given; 0 picks a free port).
// Where the build put a brotli (.br) or gzip (.gz) copy beside a file, a browser that
// takes that encoding gets the copy, sent as it is with its Content-Encoding.
// The browser test starts one of its own through serveFolder.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',  // lets the browser compile while it downloads
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};
// Best first, as the build writes them.
const encodings = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

// Resolves with the listening server; only files inside `folder` are ever sent, each
// with `headers` besides its own.
export function serveFolder(folder, port = 0, headers = {}) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400).end();  // a broken %-escape
            return;
        }
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const info = await stat(file);
            if (!info.isFile()) throw new Error('not a file');
            const sent = await encodedCopy(file, request.headers['accept-encoding']) || { file, size: info.size };
            response.writeHead(200, {
                'Content-Type': types[extname(file)] || 'application/octet-stream',
                'Content-Length': sent.size,
                'Cache-Control': 'no-cache',
                'Vary': 'Accept-Encoding',
                ...(sent.encoding ? { 'Content-Encoding': sent.encoding } : {}),
                ...headers,
            });
            createReadStream(sent.file).pipe(response);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done, failed) => {
        server.once('error', failed);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

// The first copy of `file` in an encoding the request accepts, or null.
async function encodedCopy(file, acceptEncoding = '') {
    const accepted = new Set(acceptEncoding.split(',').map((item) => item.split(';')[0].trim()));
    for (const encoding of encodings) {
        if (!accepted.has(encoding.name)) continue;
        const copy = file + encoding.suffix;
        const info = await stat(copy).catch(() => null);
        if (info?.isFile()) return { file: copy, size: info.size, encoding: encoding.name };
    }
    return null;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port = '8080'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node scripts/web_server.mjs DIR [PORT]');
        process.exit(2);
    }
    const server = await serveFolder(folder, Number(port));
    console.log(`Furrow is served on http://localhost:${server.address().port}/ (Ctrl+C stops)`);
}
