// The browser build in headless chromium: the first frame the game draws, from the
// start of the navigation, over chromium's "Fast 4G" network (the fastest of several
// loads, with the HTTP cache and the service worker bypassed, as a first visit); and
// the time spent inside the game's frame callback in "MainGame" (median and 95th
// percentile over 600 frames run with the display's frame cap lifted).
// Prints one line of JSON, each load's first frame among it.   Usage: node bench/web_bench.mjs DIST_DIR
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveFolder } from '../scripts/web_server.mjs';
import { launchChromium, menuStart, PhoneLandscape, tapAt, waitForFirstFrame, watchForFaults } from '../tests/web/page_driver.mjs';

// puppeteer-core is installed with the browser test, in tests/web.
const { default: puppeteer, PredefinedNetworkConditions } =
    createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');

const loads = 5;
const frames = 600;
const start = menuStart(PhoneLandscape.viewport);
const sorted = (values) => [...values].sort((a, b) => a - b);
const quantile = (values, q) => sorted(values)[Math.min(values.length - 1, Math.floor(values.length * q))];

const dist = process.argv[2];
const profile = await mkdtemp(join(tmpdir(), 'furrow-bench-'));
// A page isolated from other origins reads the clock to 5 us, not 100 us.
const server = await serveFolder(dist, 0, { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' });
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launchChromium(puppeteer, profile, ['--disable-gpu-vsync', '--disable-frame-rate-limit']);
try {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    const faults = watchForFaults(page);
    // Every load downloads the whole page, as a first visit does.
    await page.setCacheEnabled(false);
    await page.setBypassServiceWorker(true);
    await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 4G']);
    const firstFrames = [];
    for (let i = 0; i < loads; i++) {
        await page.goto(url);
        await waitForFirstFrame(page, faults);
        firstFrames.push(await page.evaluate(() => Module.firstFrameAt));  // ms since the navigation began
    }
    await page.emulateNetworkConditions(null);

    await tapAt(page, start);
    await new Promise((done) => setTimeout(done, 3000));  // the fade into the farm
    const spent = await page.evaluate((count) => new Promise((done) => {
        const times = [];
        Module.onFurrowFrame = (begin, end) => {
            times.push(end - begin);
            if (times.length === count) {
                Module.onFurrowFrame = null;
                done(times);
            }
        };
    }), frames);
    faults.check();
    console.log(JSON.stringify({
        firstFrameFast4gMs: Math.min(...firstFrames),
        firstFramesFast4gMs: firstFrames.map(Math.round),
        callbackMedianMs: quantile(spent, 0.5),
        callbackP95Ms: quantile(spent, 0.95),
        frames,
    }));
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
}
