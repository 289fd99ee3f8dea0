// The browser build's label font is cut down to the characters the game shows; this
// finds every text the game can show (the strings of its asset files, as it reads
// them, and the string literals of its code, its labels and notices among them) and
// fails on any character the cut font has no glyph for.
//   Usage: node tests/web/font_subset_test.mjs FONT.ttf SOURCE_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { assetTexts, codeTexts } from '../../scripts/web_font_text.mjs';

const [fontFile, sourceDir] = process.argv.slice(2);
if (!fontFile || !sourceDir) {
    console.error('usage: node tests/web/font_subset_test.mjs FONT.ttf SOURCE_DIR');
    process.exit(2);
}

// The code points a TrueType font maps to glyphs, from its Unicode cmap (format 4 or 12).
function mappedCodePoints(font) {
    const tables = font.readUInt16BE(4);
    let cmap = -1;
    for (let i = 0; i < tables; i++)
        if (font.toString('ascii', 12 + 16 * i, 16 + 16 * i) === 'cmap') cmap = font.readUInt32BE(20 + 16 * i);
    assert.ok(cmap >= 0, 'the font has a cmap table');
    const points = new Set();
    for (let i = 0; i < font.readUInt16BE(cmap + 2); i++) {
        const at = cmap + font.readUInt32BE(cmap + 8 + 8 * i);
        const format = font.readUInt16BE(at);
        if (format === 4) {
            const segments = font.readUInt16BE(at + 6) / 2;
            const ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
            for (let s = 0; s < segments; s++) {
                const end = font.readUInt16BE(ends + 2 * s), start = font.readUInt16BE(starts + 2 * s);
                const delta = font.readUInt16BE(deltas + 2 * s), range = font.readUInt16BE(ranges + 2 * s);
                for (let c = start; c <= end && c !== 0xffff; c++) {
                    const glyph = range === 0 ? (c + delta) & 0xffff
                        : font.readUInt16BE(ranges + 2 * s + range + 2 * (c - start));
                    if (glyph !== 0) points.add(c);
                }
            }
        } else if (format === 12) {
            for (let g = 0; g < font.readUInt32BE(at + 12); g++) {
                const group = at + 16 + 12 * g;
                for (let c = font.readUInt32BE(group); c <= font.readUInt32BE(group + 4); c++) points.add(c);
            }
        }
    }
    return points;
}

// Each character no glyph is there for, with one text that shows it.
function missingCharacters(texts, points) {
    const missing = new Map();
    for (const text of texts)
        for (const c of text) if (c >= ' ' && !points.has(c.codePointAt(0)) && !missing.has(c)) missing.set(c, text);
    return missing;
}

let failed = false;
try {
    const points = mappedCodePoints(readFileSync(fontFile));
    const digitsAndSigns = '0123456789 +-.,:/%$';  // counts, money and times the game formats
    const texts = [digitsAndSigns, ...assetTexts(sourceDir), ...codeTexts(sourceDir)];
    assert.ok(texts.length > 100, `the game's texts were found (${texts.length})`);
    const missing = missingCharacters(texts, points);
    assert.equal(missing.size, 0, 'characters the font lacks: ' +
        [...missing].map(([c, text]) => `U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')} in "${text.slice(0, 60)}"`).join('; '));
    // It is a cut font: a character of no text, which the full font has, is gone.
    assert.equal(missingCharacters(['café'], points).size, 1, 'the font is cut to the game\'s characters');
    console.log(`font subset test: passed (${points.size} characters, ${texts.length} texts)`);
} catch (error) {
    failed = true;
    console.error(`font subset test: ${error.message}`);
}
process.exit(failed ? 1 : 0);
