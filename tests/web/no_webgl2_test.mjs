// A browser without WebGL 2 gets the page's "could not start" screen with the reason,
// not a loading screen that waits for ever.
//   Usage: node tests/web/no_webgl2_test.mjs DIST_DIR
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serveFolder } from '../../scripts/web_server.mjs';
import { launchChromium, PhoneLandscape } from './page_driver.mjs';

const dist = process.argv[2];
const profile = await mkdtemp(join(tmpdir(), 'furrow-chromium-'));
const server = await serveFolder(dist);
const browser = await launchChromium(puppeteer, profile, ['--disable-webgl2']);
let failed = false;
try {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.waitForFunction(() => !document.getElementById('failure').classList.contains('hidden'), { timeout: 30000 })
        .catch(() => { throw new Error('the page still shows its loading screen without WebGL 2'); });
    const shown = await page.evaluate(() => ({
        title: document.querySelector('#failure div').textContent,
        reason: document.getElementById('reason').textContent,
        loading: !document.getElementById('loading').classList.contains('hidden'),
    }));
    assert.equal(shown.title, 'Furrow could not start');
    assert.match(shown.reason, /WebGL 2/, `the reason names what is missing, not "${shown.reason}"`);
    assert.equal(shown.loading, false, 'the loading screen is gone');
    console.log(`no-WebGL 2 test: passed ("${shown.reason}")`);
} catch (error) {
    failed = true;
    console.error(`no-WebGL 2 test: ${error.message}`);
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
