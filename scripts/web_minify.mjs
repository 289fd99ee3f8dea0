// Minifies the page's program, furrow.js, in place: Emscripten's glue code and our own
// script as it links them. Without the Closure compiler, which Debian's Emscripten does
// not ship, Emscripten drops the unused glue, the white space and the long names of the
// program's imports and exports, but keeps every other name; terser (Debian's
// node-terser, found through NODE_PATH=/usr/share/nodejs) shortens the names inside
// functions too and folds the code. The script's own globals keep their names: they
// share one scope with the page's script (a short global name would take one of the
// page's), and the page and the tests reach the game through `Module` and `FS`.
// Usage: node scripts/web_minify.mjs FILE
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const [file] = process.argv.slice(2);
if (!file) {
    console.error('usage: node scripts/web_minify.mjs FILE');
    process.exit(2);
}
let terser;
try {
    terser = createRequire(import.meta.url)('terser');
} catch (error) {
    console.error(`web_minify: no terser (${error.message}); scripts/install-deps.sh installs node-terser, ` +
                  'and NODE_PATH=/usr/share/nodejs finds it');
    process.exit(1);
}
const result = await terser.minify(readFileSync(file, 'utf8'), { toplevel: false });
writeFileSync(file, result.code);
