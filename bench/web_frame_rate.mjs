// The browser build in headless chromium at the two frame rates of the pause screen, per
// real second of the farm: the page's main-thread busy time (Chromium's
// Performance.getMetrics, TaskDuration), the processor time of the whole browser (every
// process of it, from /proc: the page, its compositor and the GPU process, which draws in
// software here), and the frames the game drew; at 60 and at 30 by turns, switched on the
// pause screen, the median of five runs of each. Prints one line of JSON.
// Usage: node bench/web_frame_rate.mjs DIST_DIR FURROW
// (FURROW is the native game, which says where the widgets are on the phone's screen)
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveFolder } from '../scripts/web_server.mjs';
import { launchChromium, phonePoints, tapAt, waitForFirstFrame, watchForFaults } from '../tests/web/page_driver.mjs';

const puppeteer = createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');

const seconds = 4;
const rounds = 5;
const ticksPerSecond = 100;  // the kernel's clock ticks in /proc/PID/stat
// A phone's page held sideways, at one device pixel to a CSS pixel: software WebGL
// (SwiftShader) keeps up with 60 frames a second at this size, so the display's rate is
// not what limits the run at 60.
const phone = { viewport: { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true },
                userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36' };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Processor seconds (user and system) of the process `root` and all its descendants.
async function treeCpuSeconds(root) {
    const stats = [];
    for (const entry of await readdir('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        const text = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => null);
        if (!text) continue;
        const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');  // from field 3, the state
        stats.push({ pid: Number(entry), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    }
    const inTree = new Set([root]);
    for (let grew = true; grew;) {
        grew = false;
        for (const s of stats) if (!inTree.has(s.pid) && inTree.has(s.ppid)) { inTree.add(s.pid); grew = true; }
    }
    return stats.filter((s) => inTree.has(s.pid)).reduce((sum, s) => sum + s.ticks, 0) / ticksPerSecond;
}

// Busy seconds of the page's main thread and of the whole browser, and frames drawn, over
// `seconds` of real time.
async function measure(page, session, browserPid) {
    const busy = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await page.evaluate(() => {
        window.furrowFrames = 0;
        Module.onFurrowFrame = () => { window.furrowFrames += 1; };
    });
    const before = await busy();
    const cpuBefore = await treeCpuSeconds(browserPid);
    const began = Date.now();
    await sleep(seconds * 1000);
    const after = await busy();
    const cpuAfter = await treeCpuSeconds(browserPid);
    const frames = await page.evaluate(() => window.furrowFrames);
    const elapsed = (Date.now() - began) / 1000;
    return { framesPerSecond: frames / elapsed, busyPerSecond: (after - before) / elapsed, cpuPerSecond: (cpuAfter - cpuBefore) / elapsed };
}

const [dist, furrow] = process.argv.slice(2);
// The title's Start, the tutorial's buttons, the HUD's pause button and the pause screen's
// frame-rate row and Resume, where the game lays them out on this screen.
const at = phonePoints(furrow, phone.viewport);
const profile = await mkdtemp(join(tmpdir(), 'furrow-bench-rate-'));
const server = await serveFolder(dist);
const browser = await launchChromium(puppeteer, profile);
try {
    const page = await browser.newPage();
    await page.emulate(phone);
    const faults = watchForFaults(page);
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await waitForFirstFrame(page, faults);
    await tapAt(page, at.start);
    await sleep(3000);  // the fade into the farm
    await tapAt(page, at.tutorialNext);
    await tapAt(page, at.tutorialClose);
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const runs = { 60: [], 30: [] };
    for (let i = 0; i < 2 * rounds; i++) {
        runs[i % 2 ? 30 : 60].push(await measure(page, session, browser.process().pid));
        for (const point of [at.pause, at.frameRate, at.resume]) await tapAt(page, point);
        await sleep(1000);
    }
    faults.check();
    const median = (rate, key) => runs[rate].map((run) => run[key]).sort((a, b) => a - b)[Math.floor(rounds / 2)];
    const report = {};
    for (const rate of [60, 30]) {
        report[`fps${rate}`] = median(rate, 'framesPerSecond');
        report[`busy${rate}`] = median(rate, 'busyPerSecond');
        report[`cpu${rate}`] = median(rate, 'cpuPerSecond');
    }
    console.log(JSON.stringify(report));
} finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
}
