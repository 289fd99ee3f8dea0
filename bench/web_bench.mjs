// The browser build in headless chromium: time from page load to the first drawn frame
// of the title (median of several fresh loads), and the frame time of "MainGame" (median
// over 600 frames, each drawn to its end, run back to back with the display's frame cap
// lifted).
// Prints one line of JSON.   Usage: node bench/web_bench.mjs DIST_DIR
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveFolder } from '../scripts/web_server.mjs';
import { launchChromium, PhoneLandscape, tapLogical, waitForFirstFrame, watchForFaults } from '../tests/web/page_driver.mjs';

// puppeteer-core is installed with the browser test, in tests/web.
const puppeteer = createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');

const loads = 7;
const frames = 600;
const start = { x: 640, y: 512 };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const dist = process.argv[2];
const profile = await mkdtemp(join(tmpdir(), 'furrow-bench-'));
const server = await serveFolder(dist);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launchChromium(puppeteer, profile, ['--disable-gpu-vsync', '--disable-frame-rate-limit']);
try {
    const page = await browser.newPage();
    await page.emulate(PhoneLandscape);
    await page.setCacheEnabled(false);  // every load downloads the whole page, as a first visit does
    const faults = watchForFaults(page);
    const firstFrames = [];
    for (let i = 0; i < loads; i++) {
        await page.goto(url);
        await waitForFirstFrame(page, faults);
        firstFrames.push(await page.evaluate(() => Module.firstFrameAt));
    }

    await tapLogical(page, start);
    await new Promise((done) => setTimeout(done, 3000));  // the fade into the farm
    const times = await page.evaluate((count) => new Promise((done) => {
        const starts = [], spent = [];
        // WebGL draws in another process, after the frame's code returned; waiting for
        // it to finish counts the drawing in, as the desktop's present does.
        const gl = Module.ctx;
        Module.furrowUnpaced = true;  // the game's own frame pacing lifted with the display's
        Module.onFurrowFrame = (begin) => {
            gl.finish();
            starts.push(begin);
            spent.push(performance.now() - begin);
            if (starts.length > count) {
                Module.onFurrowFrame = null;
                Module.furrowUnpaced = false;
                done({ intervals: starts.slice(1).map((t, i) => t - starts[i]), spent: spent.slice(1) });
            }
        };
    }), frames);
    faults.check();
    console.log(JSON.stringify({
        firstFrameMs: median(firstFrames),
        frameMs: median(times.intervals),
        frameCpuMs: median(times.spent),
        frames,
    }));
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
}
