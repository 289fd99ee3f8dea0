// The browser build in headless chromium at the two frame rates of the pause screen: the
// main thread's busy time per real second of the farm (Chromium's Performance.getMetrics,
// TaskDuration) and the frames the game drew, at 60 and then, switched on the pause
// screen, at 30. Prints one line of JSON.   Usage: node bench/web_frame_rate.mjs DIST_DIR
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveFolder } from '../scripts/web_server.mjs';
import { launchChromium, PhoneLandscape, tapLogical, waitForFirstFrame, watchForFaults } from '../tests/web/page_driver.mjs';

const puppeteer = createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');

const seconds = 6;
// Logical points of the title's Start, the HUD's pause button, and the pause screen's
// frame-rate row and Resume.
const start = { x: 640, y: 512 };
const pause = { x: 924, y: 48 };
const frameRate = { x: 640, y: 521 };
const resume = { x: 640, y: 141 };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Busy seconds of the page's main thread and frames drawn over `seconds` of real time.
async function measure(page, session) {
    const busy = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await page.evaluate(() => {
        window.furrowFrames = 0;
        Module.onFurrowFrame = () => { window.furrowFrames += 1; };
    });
    const before = await busy();
    const began = Date.now();
    await sleep(seconds * 1000);
    const after = await busy();
    const frames = await page.evaluate(() => window.furrowFrames);
    const elapsed = (Date.now() - began) / 1000;
    return { framesPerSecond: frames / elapsed, busyPerSecond: (after - before) / elapsed };
}

const dist = process.argv[2];
const profile = await mkdtemp(join(tmpdir(), 'furrow-bench-rate-'));
const server = await serveFolder(dist);
const browser = await launchChromium(puppeteer, profile);
try {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    const faults = watchForFaults(page);
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await waitForFirstFrame(page, faults);
    await tapLogical(page, start);
    await sleep(3000);  // the fade into the farm
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const at60 = await measure(page, session);
    for (const point of [pause, frameRate, resume]) await tapLogical(page, point);
    await sleep(1000);
    const at30 = await measure(page, session);
    faults.check();
    console.log(JSON.stringify({ fps60: at60.framesPerSecond, busy60: at60.busyPerSecond, fps30: at30.framesPerSecond, busy30: at30.busyPerSecond }));
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
}
