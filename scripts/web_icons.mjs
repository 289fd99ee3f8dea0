// The page's app icons, drawn from the game's own pixel art: one sprite of
// assets/sprites, scaled up by whole pixels and centred on a square of the icon's
// background colour, written as PNG with Node's zlib.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

// A sprite's rows of colours (RRGGBB, null where transparent), read as the game reads
// them: the palettes of every file its index lists, then the sprite's `use` lines, its
// own colours and its rows.
export function readSprite(spriteFolder, file, name) {
    const listed = readFileSync(join(spriteFolder, 'index.txt'), 'utf8').split('\n').map((line) => line.trim())
        .filter((line) => line && !line.startsWith('#'));
    const palettes = Object.assign({}, ...listed.map((other) => readPalettes(readFileSync(join(spriteFolder, other), 'utf8'))));
    const lines = readFileSync(join(spriteFolder, file), 'utf8').split('\n').map((line) => line.trim());
    const start = lines.findIndex((line) => line === `sprite ${name}` || line.startsWith(`sprite ${name} `));
    if (start < 0) throw new Error(`${file} has no sprite ${name}`);
    const colours = { '.': null };
    let at = start + 1;
    for (; lines[at] !== '---'; at++) {
        const [key, value] = lines[at].split(/\s+/);
        if (key === 'use') Object.assign(colours, palettes[value]);
        else if (key && !key.startsWith('#')) colours[key] = value === 'transparent' ? null : value;
    }
    const rows = [];
    for (at++; lines[at] !== 'end'; at++) rows.push([...lines[at]].map((key) => colours[key] ?? null));
    return rows;
}

function readPalettes(text) {
    const palettes = {};
    let current = null;
    for (const line of text.split('\n').map((l) => l.trim())) {
        if (line.startsWith('palette ')) palettes[line.slice(8)] = current = {};
        else if (line === 'end') current = null;
        else if (current && line && !line.startsWith('#')) {
            const [key, value] = line.split(/\s+/);
            current[key] = value === 'transparent' ? null : value;
        }
    }
    return palettes;
}

// A `size`-pixel square PNG: the sprite at `scale` screen pixels an art pixel, in the
// middle, over `background` (RRGGBB) everywhere else.
export function iconPng(sprite, size, scale, background) {
    const height = sprite.length, width = sprite[0].length;
    const left = Math.floor((size - width * scale) / 2), top = Math.floor((size - height * scale) / 2);
    const rgb = (hex) => [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
    const back = rgb(background);
    const raw = Buffer.alloc(size * (1 + size * 3));
    for (let y = 0; y < size; y++) {
        const row = y * (1 + size * 3);  // each row starts with filter type 0
        for (let x = 0; x < size; x++) {
            const art = sprite[Math.floor((y - top) / scale)]?.[Math.floor((x - left) / scale)];
            const inside = x >= left && y >= top;
            raw.set(inside && art ? rgb(art.slice(0, 6)) : back, row + 1 + x * 3);
        }
    }
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB, deflate, no filter set, not interlaced
    return Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n', 'binary'), chunk('IHDR', header),
                          chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

function chunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
