// The characters the browser build's label font must hold, for the font subset of
// the page: `node scripts/web_font_text.mjs SOURCE_DIR OUT.txt` writes them, in code
// point order, as one line of UTF-8 (what pyftsubset's --text-file reads).
// The game shows its content's and tutorial's texts from the asset files, labels and
// notices written in its code, and numbers, names and money it formats at run time;
// so the subset holds printable ASCII, every character of every string in the asset
// files, and every character of the string literals in the game's code.
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const codeFolders = ['app', 'game', 'engine'];
const codeFile = /\.(cpp|hpp)$/;
// A C++ string literal, with its escapes; the prefix (u8, L, R) does not matter here.
const stringLiteral = /"(?:[^"\\\n]|\\.)*"/g;

export function printableAscii() {
    return Array.from({ length: 0x7f - 0x20 }, (_, i) => String.fromCharCode(0x20 + i)).join('');
}

// Every string of a JSON document, keys included (the game shows some keys as names).
export function jsonStrings(value, into = []) {
    if (typeof value === 'string') into.push(value);
    else if (Array.isArray(value)) value.forEach((item) => jsonStrings(item, into));
    else if (value && typeof value === 'object')
        for (const [key, item] of Object.entries(value)) { into.push(key); jsonStrings(item, into); }
    return into;
}

export function assetTexts(sourceDir) {
    const folder = join(sourceDir, 'assets');
    return readdirSync(folder).filter((name) => name.endsWith('.json'))
        .flatMap((name) => jsonStrings(JSON.parse(readFileSync(join(folder, name), 'utf8'))));
}

export function codeTexts(sourceDir) {
    const texts = [];
    const visit = (folder) => {
        for (const entry of readdirSync(folder, { withFileTypes: true })) {
            const path = join(folder, entry.name);
            if (entry.isDirectory()) visit(path);
            else if (codeFile.test(entry.name)) texts.push(...(readFileSync(path, 'utf8').match(stringLiteral) || []));
        }
    };
    codeFolders.forEach((folder) => visit(join(sourceDir, folder)));
    return texts.map((literal) => literal.slice(1, -1));
}

// The distinct characters of the texts, in code point order, without line breaks.
export function characters(texts) {
    const points = new Set();
    for (const text of texts) for (const c of text) if (c.codePointAt(0) >= 0x20) points.add(c.codePointAt(0));
    return [...points].sort((a, b) => a - b).map((p) => String.fromCodePoint(p)).join('');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [sourceDir, out] = process.argv.slice(2);
    if (!sourceDir || !out) {
        console.error('usage: node scripts/web_font_text.mjs SOURCE_DIR OUT.txt');
        process.exit(2);
    }
    writeFileSync(out, characters([printableAscii(), ...assetTexts(sourceDir), ...codeTexts(sourceDir)]));
}
