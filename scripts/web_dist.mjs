// Finishes the browser build's dist/ once the page and the program are there: the app
// icons drawn from the game's pixel art, the web app manifest, the service worker that
// keeps every file for playing offline (its cache named after their content), and a
// gzip and a brotli copy beside every file for servers that send them as they are.
// Usage: node scripts/web_dist.mjs DIST_DIR SOURCE_DIR
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { iconPng, readSprite } from './web_icons.mjs';

const [dist, sourceDir] = process.argv.slice(2);
if (!dist || !sourceDir) {
    console.error('usage: node scripts/web_dist.mjs DIST_DIR SOURCE_DIR');
    process.exit(2);
}
const page = join(sourceDir, 'app/furrow-web');
const worker = 'service_worker.js';
const compressed = /\.(gz|br)$/;

// The turnip on the sky of the title. A maskable icon may be cut to a circle of 80 %
// of its width, so there the turnip's corners stay within that circle.
const turnip = readSprite(join(sourceDir, 'assets/sprites'), 'items_crops.txt', 'item/turnip');
const icons = [
    { file: 'icon-192.png', size: 192, scale: 10 },
    { file: 'icon-512.png', size: 512, scale: 28 },
    { file: 'icon-maskable-512.png', size: 512, scale: 18 },
    { file: 'apple-touch-icon.png', size: 180, scale: 10 },
];
for (const icon of icons) writeFileSync(join(dist, icon.file), iconPng(turnip, icon.size, icon.scale, 'f2b08a'));
writeFileSync(join(dist, 'manifest.webmanifest'), readFileSync(join(page, 'manifest.webmanifest')));

for (const name of readdirSync(dist)) if (compressed.test(name)) rmSync(join(dist, name));
const files = readdirSync(dist).filter((name) => name !== worker).sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(join(dist, name)));
const version = hash.digest('hex').slice(0, 16);
writeFileSync(join(dist, worker), readFileSync(join(page, worker), 'utf8')
    .replace('FURROW_VERSION', JSON.stringify(version))
    .replace('FURROW_FILES', JSON.stringify(files)));

for (const name of [...files, worker]) {
    const bytes = readFileSync(join(dist, name));
    writeFileSync(join(dist, name + '.gz'), gzipSync(bytes, { level: 9 }));
    writeFileSync(join(dist, name + '.br'), brotliCompressSync(bytes, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }));
}
console.log(`dist: ${files.length + 1} files, version ${version}`);
